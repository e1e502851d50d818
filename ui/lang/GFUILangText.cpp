#include "ui/lang/GFUILangText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/FrameWorkLang.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(GFUILangText, "GFUILangText")

namespace {
const std::string kEmpty;
}

Kelvo::Text* GFUILangText::TextComp() {
    if (!textComp) textComp = GetComponent<Kelvo::Text>();
    return textComp.get();
}

void GFUILangText::Start() {
    textComp = GetComponent<Kelvo::Text>();
    SetValue(FrameWorkLang::Get(key));
}

void GFUILangText::SetKey(const std::string& value) {
    if (value == key) return;
    key = value;
    SetValue(FrameWorkLang::Get(key));
}

const std::string& GFUILangText::Value() const { return textComp ? textComp->text : kEmpty; }

void GFUILangText::SetValue(const std::string& value) {
    if (Kelvo::Text* text = TextComp()) text->text = value;
}

void GFUILangText::Refresh() { SetValue(FrameWorkLang::Get(key)); }

} // namespace Framework
