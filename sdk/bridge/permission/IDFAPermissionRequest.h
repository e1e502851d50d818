#pragma once
// ZelSDK::Permission::IDFAPermissionRequest — asks for ad tracking while the
// player has not decided, at thresholds from the online parameter
// "IDFA_touchtime" (in review mode always, with the defaults).
#include "sdk/bridge/permission/PermissionRequestBase.h"

namespace ZelSDK::Permission {

class IDFAPermissionRequest final : public PermissionRequestBase {
public:
    IDFAPermissionRequest();
    int Priority() const override { return PermissionPriority::IDFAPriority; }
    bool IsNeedRequest(int openHomeUITimes, float gameTimes) override;
    void RequestPermission() override;
};

} // namespace ZelSDK::Permission
