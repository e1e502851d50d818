#pragma once
// ZelSDK::Permission::PushPermissionRequest — asks once per install to send
// notifications, at thresholds from the online parameter "Notice_touchtime",
// the stored copy, or at the first home-screen entry.
#include "sdk/bridge/permission/PermissionRequestBase.h"

namespace ZelSDK::Permission {

class PushPermissionRequest final : public PermissionRequestBase {
public:
    PushPermissionRequest();
    int Priority() const override { return PermissionPriority::PushPriority; }
    bool IsNeedRequest(int openHomeUITimes, float gameTimes) override;
    void RequestPermission() override;
    void ActivelyRequestPermission() override;
};

} // namespace ZelSDK::Permission
