/*
 * Puts a permission question and turns the buttons, or a close, into one yes or no. Ask stores the
 * kind and redraws, and Choose answers before it closes.
 */
#include "platform/phone/PhonePermissionUI.h"

namespace Platform::UI::Phone {

PhonePermissionUI::PhonePermissionUI() {
    CloseAction = [this] { Choose(false); };
}

bool PhonePermissionUI::Ask(PermissionPrompt kind, Answer answer) {
    auto prompt = Open<PhonePermissionUI>();
    if (!prompt) return false;
    // One system prompt at a time: a question still open is declined.
    prompt->answer_.Replace(std::move(answer));
    prompt->kind_ = kind;
    // A reused prompt may still show the other kind's question, so the captions are set again.
    prompt->Refresh();
    return true;
}

void PhonePermissionUI::SetUp() {
    OnClick("btnAllow", [this] { Choose(true); });
    OnClick("btnDeny", [this] { Choose(false); });
}

void PhonePermissionUI::Refresh() {
    // The kind is already stored, so nothing is lost when the screen has no object yet.
    if (!gameObject) return;
    Caption("txtQuestion", Text(kind_ == PermissionPrompt::Tracking ? TrackingKey : NotificationsKey));
    Caption("txtAllow", Text(AllowKey));
    Caption("txtDeny", Text(DenyKey));
}

void PhonePermissionUI::Choose(bool allowed) {
    answer_.Give(allowed);
    CloseOnce();
}

} // namespace Platform::UI::Phone
