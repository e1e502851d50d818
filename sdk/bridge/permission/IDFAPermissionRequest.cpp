/*
 * Decides whether to ask for ad tracking and raises the request. The constructor fixes the
 * thresholds once, from the online parameter or the defaults; IsNeedRequest then compares them
 * with the counters PermissionMgr passes in, and RequestPermission hands over to AppInfoManager.
 */
#include "sdk/bridge/permission/IDFAPermissionRequest.h"

#include "framework/log/CLog.h"
#include "data/userdata/GlobalData.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKExtension.h"

namespace ZelSDK::Permission {

using Framework::CLog;

namespace {
std::string Number(float value) {
    // std::to_string writes six decimals, so 120.5 arrives as "120.500000" and leaves as "120.5",
    // while 60 loses its zeros and then its point.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
} // namespace

IDFAPermissionRequest::IDFAPermissionRequest() {
    if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) {
        isNeedRequestPermission = true;
        return;
    }
    AppInfoManager* info = AppInfoManager::Instance();
    const std::string text = info ? info->GetOnlineConfigParams("IDFA_touchtime") : std::string();
    // With DesignMode open, a missing or unreadable parameter turns the request off instead of
    // falling back to the defaults.
    if (!text.empty() && ParsingParams(text)) {
        isNeedRequestPermission = true;
        Framework::GlobalData::SetIDFATouchtime(std::to_string(needOpenUICount) + "_" + Number(needGameTimes));
        return;
    }
    isNeedRequestPermission = false;
}

bool IDFAPermissionRequest::IsNeedRequest(int openHomeUITimes, float gameTimes) {
    CLog::SDKLog("IDFA:触发检查权限OpenHomeUITimes=[" + std::to_string(openHomeUITimes) + "] GameTimes=[" + Number(gameTimes) +
                 "] isNeedRequestPermission=[" + (isNeedRequestPermission ? "True" : "False") + "]");
    if (!isNeedRequestPermission) return false;
    AppInfoManager* info = AppInfoManager::Instance();
    // Without DesignMode or the manager the state stays -1, so the thresholds alone decide; any
    // other state means no request.
    const int state = SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false) && info ? info->GetATTrackStateStatic() : -1;
    CLog::SDKLog("IDFA:当前IDFA的状态" + std::to_string(state));
    CLog::SDKLog("IDFA:needOpenUICount=" + std::to_string(needOpenUICount) + " OpenUICount=" + std::to_string(openHomeUITimes) +
                 " needGameTimes=" + Number(needGameTimes) + " GameTimes=" + Number(gameTimes) + " ");
    return state == -1 && openHomeUITimes >= needOpenUICount && gameTimes >= needGameTimes;
}

void IDFAPermissionRequest::RequestPermission() {
    CLog::SDKLog("IDFA:申请IDFA权限");
    if (AppInfoManager* info = AppInfoManager::Instance()) info->ShowAllowedUserATTrackStatic();
}

} // namespace ZelSDK::Permission
