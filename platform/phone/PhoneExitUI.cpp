#include "platform/phone/PhoneExitUI.h"

#include "app/framework/module/GameFrameEntry.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/UIExtension.h"

namespace Platform::UI::Phone {

bool PhoneExitUI::Ask(Answer answer) {
    auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>();
    if (!ui || !ui->UIRoot()) return false;
    auto screen = ui->Show<PhoneExitUI>();
    if (!screen) return false;
    screen->answer_ = std::move(answer);
    return true;
}

PhoneExitUI::PhoneExitUI() {
    // A window of its own: its canvas sorts above every window open before it.
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::FadeIn;
    CloseAnim = Framework::EUIAnim::None;
}

void PhoneExitUI::SetUp() {
    if (auto* quit = Get<Kelvo::Button>("btnQuit")) Framework::UIExtension::AddClick(quit, [this] { Choose(true); });
    if (auto* stay = Get<Kelvo::Button>("btnStay")) Framework::UIExtension::AddClick(stay, [this] { Choose(false); });
}

void PhoneExitUI::Refresh() {
    Caption("content", ContentKey);
    Caption("txtQuit", QuitKey);
    Caption("txtStay", StayKey);
}

void PhoneExitUI::Caption(const char* outlet, const char* key) {
    auto* text = Get<Kelvo::Text>(outlet);
    auto* lang = Framework::GameFrameEntry::HaveModule<Framework::LangModule>();
    if (!text || !lang) return;
    text->text = lang->Get(key);
    text->language = Framework::LangTypeTag(lang->LangType());
}

void PhoneExitUI::Choose(bool quit) {
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    CloseSelf();
    if (answer) answer(quit);
}

} // namespace Platform::UI::Phone
