/*
 * Keeps one request object per permission type in a function-local static list and chooses among
 * them when triggered. Defining a type builds its request, whose constructor reads the
 * configuration at that moment, so the SDK managers should be up first. A trigger asks for at most
 * one permission, while an active request goes straight to the named type.
 */
#include "sdk/bridge/permission/PermissionMgr.h"

#include "framework/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/permission/IDFAPermissionRequest.h"
#include "sdk/bridge/permission/PushPermissionRequest.h"

#include <algorithm>
#include <cstdio>

namespace ZelSDK::Permission {

using Framework::CLog;

std::vector<std::pair<PermissionType, std::unique_ptr<PermissionRequestBase>>>& PermissionMgr::definedPermissions() {
    static std::vector<std::pair<PermissionType, std::unique_ptr<PermissionRequestBase>>> defined;
    return defined;
}

bool PermissionMgr::hasDefinedPermission() { return !definedPermissions().empty(); }

void PermissionMgr::DefineRequestPermission(PermissionType type) {
    auto& defined = definedPermissions();
    // A second definition keeps the first object and the thresholds it read; ClearPermissions must
    // run before a type can be built afresh.
    if (std::any_of(defined.begin(), defined.end(), [type](const auto& entry) { return entry.first == type; })) {
        CLog::SDKLog("权限申请错误---重复的权限申请=[" + ToString(type) + "]");
        return;
    }
    std::unique_ptr<PermissionRequestBase> request;
    if (type == PermissionType::IDFA) request = std::make_unique<IDFAPermissionRequest>();
    else if (type == PermissionType::Push) request = std::make_unique<PushPermissionRequest>();
    else return;
    defined.emplace_back(type, std::move(request));
}

void PermissionMgr::TriggerRequestPermission(int openHomeUITimes, float gameTimes) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(gameTimes));
    CLog::SDKLog("IDFA:触发申请权限OpenHomeUITimes=[" + std::to_string(openHomeUITimes) + "] GameTimes=[" + seconds + "]");
    if (!hasDefinedPermission()) return;
    CLog::SDKLog("IDFA:寻找定义的权限");
    PermissionRequestBase* chosen = nullptr;
    for (auto& [type, request] : definedPermissions()) {
        if (!request->IsNeedRequest(openHomeUITimes, gameTimes)) continue;
        // The strict comparison lets the earlier definition win a tie. With Push (10) and IDFA
        // (20) both due, IDFA is asked now and Push has to wait for a later trigger.
        if (!chosen || request->Priority() > chosen->Priority()) chosen = request.get();
    }
    if (chosen) chosen->RequestPermission();
}

void PermissionMgr::ActivelyRequestPermission(PermissionType type) {
    for (auto& [defined, request] : definedPermissions()) {
        if (defined != type) continue;
        // No thresholds or priorities apply here. A request that does not override the method,
        // such as IDFA, does nothing.
        request->ActivelyRequestPermission();
        return;
    }
    CLog::SDKLog("没有定义[" + ToString(type) + "]权限");
}

void PermissionMgr::ClearPermissions() { definedPermissions().clear(); }

bool PermissionMgr::IDFAPermission() {
    AppInfoManager* info = AppInfoManager::Instance();
    return info && info->GetATTrackStateStatic() == 1;
}

bool PermissionMgr::UserNotificationPermission() {
    SDKToolManager* tools = SDKToolManager::Instance();
    return tools && tools->IsAllowedUserNotificationStatic() == 1;
}

} // namespace ZelSDK::Permission
