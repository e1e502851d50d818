/*
 * Routes a finished Java call line to the log channel its tag selects; a None tag writes nothing.
 */
#include "sdk/bridge/AndroidCall.h"

#include "framework/log/CLog.h"

namespace ZelSDK {

void WriteJavaCallLog(JavaLogTag tag, const std::string& line) {
    switch (tag) {
    case JavaLogTag::Sdk: Framework::CLog::SDKLog(line); break;
    case JavaLogTag::Ads: Framework::CLog::AdsLog(line); break;
    case JavaLogTag::Report: Framework::CLog::ReportLog(line); break;
    case JavaLogTag::None: break;
    }
}

} // namespace ZelSDK
