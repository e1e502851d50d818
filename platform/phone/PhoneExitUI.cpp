/*
 * Asks whether to quit, keeping the caller's answer until one of the two buttons passes through
 * Choose.
 */
#include "platform/phone/PhoneExitUI.h"

namespace Platform::UI::Phone {

bool PhoneExitUI::Ask(Answer answer) {
    auto screen = Open<PhoneExitUI>();
    if (!screen) return false;
    screen->answer_ = std::move(answer);
    return true;
}

void PhoneExitUI::SetUp() {
    OnClick("btnQuit", [this] { Choose(true); });
    OnClick("btnStay", [this] { Choose(false); });
}

void PhoneExitUI::Refresh() {
    Caption("content", Text(ContentKey));
    Caption("txtQuit", Text(QuitKey));
    Caption("txtStay", Text(StayKey));
}

void PhoneExitUI::Choose(bool quit) {
    // Taken out before closing: a second tap finds nothing to call, and the callback runs from a
    // local after CloseSelf.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    CloseSelf();
    if (answer) answer(quit);
}

} // namespace Platform::UI::Phone
