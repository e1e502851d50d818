/*
 * Offers a new version and reports update or later. Ask stores the version and redraws, and Choose
 * gives the answer before closing.
 */
#include "platform/phone/PhoneUpdateUI.h"

namespace Platform::UI::Phone {

PhoneUpdateUI::PhoneUpdateUI() {
    CloseAction = [this] { Choose(false); };
}

bool PhoneUpdateUI::Ask(const std::string& version, Answer answer) {
    auto dialog = Open<PhoneUpdateUI>();
    if (!dialog) return false;
    // A dialog still open from an earlier Ask has its old question answered false here, before the
    // new version is stored.
    dialog->answer_.Replace(std::move(answer));
    dialog->version_ = version;
    dialog->Refresh();
    return true;
}

void PhoneUpdateUI::SetUp() {
    OnClick("btnUpdate", [this] { Choose(true); });
    OnClick("btnLater", [this] { Choose(false); });
}

void PhoneUpdateUI::Refresh() {
    if (!gameObject) return;
    Caption("txtTitle", Text(TitleKey));
    // Filled replaces the first "{0}" only; a text without one is shown unchanged.
    Caption("txtContent", Filled(Text(ContentKey), version_));
    Caption("txtUpdate", Text(UpdateKey));
    Caption("txtLater", Text(LaterKey));
}

void PhoneUpdateUI::Choose(bool update) {
    answer_.Give(update);
    CloseOnce();
}

} // namespace Platform::UI::Phone
