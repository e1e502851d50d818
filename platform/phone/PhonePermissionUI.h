#pragma once
// PhonePermissionUI — the phone's system prompt for a permission: may the
// game send notifications ("showAllowedUserNotificationStatic"), may it
// track the player across apps ("showAllowedUserATTrackStatic"). A question
// and two buttons; the answer goes to the platform exactly once, and a
// prompt closed by another road counts as "Don't allow".
#include "platform/phone/PhoneAnswer.h"
#include "platform/phone/PhoneScreen.h"
#include "platform/phone/IPlatformOverlay.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>

namespace Platform::UI::Phone {

class PhonePermissionUI : public PhoneScreen {
    VEMT_UI_CLASS("Platform.UI.Phone", PhonePermissionUI)

    using Answer = std::function<void(bool allowed)>;

    static constexpr const char* NotificationsKey = "PhonePermission_Notifications";
    static constexpr const char* TrackingKey = "PhonePermission_Tracking";
    static constexpr const char* AllowKey = "PhonePermission_Allow";
    static constexpr const char* DenyKey = "PhonePermission_Deny";

    PhonePermissionUI();
    // False (and no answer) while the UI is not up.
    static bool Ask(PermissionPrompt kind, Answer answer);

    void Choose(bool allowed);

protected:
    void SetUp() override;

public:
    void Refresh() override;

private:
    PermissionPrompt kind_ = PermissionPrompt::Notifications;
    PhoneAnswer answer_;
};

inline const bool kPhonePermissionUIRegistered = Framework::UIScreenTable::Register<PhonePermissionUI>();

} // namespace Platform::UI::Phone
