#pragma once
// ZelSDK::Permission::PermissionMgr — asks for a system permission at a
// moment chosen by thresholds. The game defines the permissions it wants;
// every home-screen entry then asks for the due one of highest priority.
#include "sdk/bridge/permission/PermissionRequestBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace ZelSDK::Permission {

class PermissionMgr {
public:
    static void DefineRequestPermission(PermissionType type);
    // At each home-screen entry: the entries in this run (1 for the first) and the game seconds.
    static void TriggerRequestPermission(int openHomeUITimes, float gameTimes);
    static void ActivelyRequestPermission(PermissionType type);
    static void ClearPermissions();
    static bool IDFAPermission();
    static bool UserNotificationPermission();
    static bool hasDefinedPermission();

private:
    // In the order of definition.
    static std::vector<std::pair<PermissionType, std::unique_ptr<PermissionRequestBase>>>& definedPermissions();
};

} // namespace ZelSDK::Permission
