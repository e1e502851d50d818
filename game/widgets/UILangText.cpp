#include "game/widgets/UILangText.h"

#include "app/framework/module/GameFrameEntry.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/LangModule.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(UILangText, "UILangText")

namespace {
const std::string kEmpty;

Framework::LangModule& Lang() { return Framework::GameFrameEntry::GetModule<Framework::LangModule>(); }
} // namespace

Kelvo::Text* UILangText::TextComp() {
    if (!textComp) textComp = GetComponent<Kelvo::Text>();
    return textComp.get();
}

void UILangText::Start() {
    textComp = GetComponent<Kelvo::Text>();
    Refresh();
}

void UILangText::SetKey(const std::string& value) {
    if (value == key) return;
    key = value;
    Refresh();
}

const std::string& UILangText::Value() const { return textComp ? textComp->text : kEmpty; }

void UILangText::SetValue(const std::string& value) {
    Kelvo::Text* text = TextComp();
    if (!text) return;
    text->text = value;
    // Han characters and shaping follow the language shown.
    text->language = Framework::LangTypeTag(Lang().LangType());
}

void UILangText::Refresh() { SetValue(Lang().Get(key)); }

} // namespace Proj_vemt
