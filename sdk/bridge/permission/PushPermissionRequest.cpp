/*
 * Decides when to ask for notifications and records that the question was put. The stored notice
 * count links the parts: while it is 0 the system request may be raised, and RequestPermission
 * sets it to 1, after which an active request opens the app settings instead.
 */
#include "sdk/bridge/permission/PushPermissionRequest.h"

#include "framework/log/CLog.h"
#include "data/userdata/GlobalData.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/SDKToolManager.h"

namespace ZelSDK::Permission {

using Framework::GlobalData;

PushPermissionRequest::PushPermissionRequest() {
    SDKToolManager* tools = SDKToolManager::Instance();
    if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false) || !tools || tools->IsAllowedUserNotificationStatic() != 0 ||
        GlobalData::NoticeCount() != 0) {
        isNeedRequestPermission = false;
        return;
    }
    isNeedRequestPermission = true;
    AppInfoManager* info = AppInfoManager::Instance();
    const std::string text = info ? info->GetOnlineConfigParams("Notice_touchtime") : std::string();
    if (!text.empty()) {
        if (ParsingParams(text)) {
            GlobalData::SetNoticeTouchtime(text);
            return;
        }
        // The copy stored by an earlier successful parse stands in for an online value that cannot
        // be read. A stored copy that fails as well is emptied, so it is not tried again.
        const std::string stored = GlobalData::NoticeTouchtime();
        if (!stored.empty()) {
            if (ParsingParams(stored)) return;
            GlobalData::SetNoticeTouchtime("");
        }
    }
    // Reached with no online text or no usable one. Both fields are set, which also overwrites a
    // count left behind by a half-finished parse.
    needOpenUICount = 1;
    needGameTimes = 0;
}

bool PushPermissionRequest::IsNeedRequest(int openHomeUITimes, float gameTimes) {
    return isNeedRequestPermission && openHomeUITimes >= needOpenUICount && gameTimes >= needGameTimes;
}

void PushPermissionRequest::RequestPermission() {
    // Set before the dialog is raised, so a later ActivelyRequestPermission takes the settings
    // route.
    GlobalData::SetNoticeCount(1);
    if (SDKToolManager* tools = SDKToolManager::Instance()) tools->ShowAllowedUserNotificationStatic();
}

void PushPermissionRequest::ActivelyRequestPermission() {
    if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) {
        Framework::CLog::SDKLog("审核开，不进行推送权限申请！！！！");
        return;
    }
    if (GlobalData::NoticeCount() != 0) {
        if (AppInfoManager* info = AppInfoManager::Instance()) info->JumpToAppSetting();
        return;
    }
    Framework::CLog::SDKLog("系统申请还没有弹出，调用系统申请");
    RequestPermission();
}

} // namespace ZelSDK::Permission
