#include "platform/phone/PhoneUpdateUI.h"

namespace Platform::UI::Phone {
namespace {

std::string WithVersion(std::string text, const std::string& version) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, version);
    return text;
}

} // namespace

PhoneUpdateUI::PhoneUpdateUI() {
    CloseAction = [this] { Choose(false); };
}

bool PhoneUpdateUI::Ask(const std::string& version, Answer answer) {
    auto dialog = Open<PhoneUpdateUI>();
    if (!dialog) return false;
    if (auto earlier = std::move(dialog->answer_)) earlier(false);
    dialog->version_ = version;
    dialog->answer_ = std::move(answer);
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
    Caption("txtContent", WithVersion(Text(ContentKey), version_));
    Caption("txtUpdate", Text(UpdateKey));
    Caption("txtLater", Text(LaterKey));
}

void PhoneUpdateUI::Choose(bool update) {
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(update);
    CloseOnce();
}

} // namespace Platform::UI::Phone
