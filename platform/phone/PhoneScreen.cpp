#include "platform/phone/PhoneScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/UIUtils.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/UIExtension.h"

namespace Platform::UI::Phone {

PhoneScreen::PhoneScreen() {
    // Not one of the game's windows: those renumber their canvases as they
    // open, and a game window opened later must not cover the phone.
    UINode = Framework::EUINode::UIAlert;
    // The phone's screens show at once and work while the game is paused.
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
    EnableLoading = false;
}

void PhoneScreen::InitializeComponent() { Framework::UIUtils::SortAboveWindows(*gameObject); }

std::string PhoneScreen::Text(const char* key) {
    auto* lang = Framework::GameFrameEntry::HaveModule<Framework::LangModule>();
    return lang ? lang->Get(key) : std::string(key);
}

std::string PhoneScreen::Filled(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void PhoneScreen::Caption(const char* outlet, const std::string& value) {
    auto* text = Get<Kelvo::Text>(outlet);
    if (!text) return;
    text->text = value;
    if (auto* lang = Framework::GameFrameEntry::HaveModule<Framework::LangModule>())
        text->language = Framework::LangTypeTag(lang->LangType());
}

void PhoneScreen::OnClick(const char* button, std::function<void()> action) {
    if (auto* found = Get<Kelvo::Button>(button)) Framework::UIExtension::AddClick(found, std::move(action));
}

void PhoneScreen::Run(Kelvo::Routine routine) {
    if (!gameObject) return;
    if (auto* rect = gameObject->GetComponent<Kelvo::RectTransform>()) rect->StartRoutine(std::move(routine));
}

void PhoneScreen::CloseOnce() {
    const auto state = State();
    if (state != Framework::UIState::Closing && state != Framework::UIState::Disposed && state != Framework::UIState::Closed)
        CloseSelf();
}

} // namespace Platform::UI::Phone
