/*
 * Keeps one set of callbacks for the whole process and tests each before use, since calling an
 * empty std::function throws std::bad_function_call.
 */
#include "sdk/bridge/ReportHooks.h"

namespace ZelSDK {

ReportHooks& ReportHooks::Current() {
    static ReportHooks hooks;
    return hooks;
}

void ReportHooks::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    if (Current().eventOnlyOnce) Current().eventOnlyOnce(event_id, label);
}

void ReportHooks::ReportGMLogOpen() {
    if (Current().gmLogOpen) Current().gmLogOpen();
}

void ReportHooks::ReportGetDType() {
    if (Current().getDType) Current().getDType();
}

} // namespace ZelSDK
