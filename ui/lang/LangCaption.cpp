/*
 * Writes the text looked up for a key into the Text component of the same object. Awake, Start and
 * a changed key go through Refresh to SetValue, which finds the component on first need and then
 * reuses it.
 */
#include "ui/lang/LangCaption.h"

#include "engine/ui/graphics/Text.h"

namespace Framework {

namespace {
// Value returns a reference, so its empty case needs a string that outlives the call.
const std::string kEmpty;
}

Kelvo::Text* LangCaption::TextComp() {
    if (!textComp) textComp = GetComponent<Kelvo::Text>();
    return textComp.get();
}

void LangCaption::Awake() { Refresh(); }

void LangCaption::Start() {
    textComp = GetComponent<Kelvo::Text>();
    Refresh();
}

void LangCaption::SetKey(const std::string& value) {
    if (value == key) return;
    key = value;
    Refresh();
}

// Reads only the cached component and does not search for it, so the result is empty until a write
// or Start has found one.
const std::string& LangCaption::Value() const { return textComp ? textComp->text : kEmpty; }

void LangCaption::SetValue(const std::string& value) {
    Kelvo::Text* text = TextComp();
    if (!text) return;
    text->text = value;
}

void LangCaption::Refresh() { SetValue(Lookup(key)); }

} // namespace Framework
