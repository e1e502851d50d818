/*
 * Looks captions up in the language table, fills in their placeholders and writes them to text
 * components; the int overload only wraps its number for the general one.
 */
#include "game/screens/ScreenText.h"

#include "framework/log/CLog.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/CompositeFormat.h"
#include "ui/lang/Lang.h"

namespace Proj_vemt::UI::MainMenu {

std::string ScreenText::Format(const std::string& key, int value) { return Format(key, Framework::EventArgs{value}); }

std::string ScreenText::Format(const std::string& key, const Framework::EventArgs& values) {
    const std::string text = Framework::Lang(key).Value();
    std::string error;
    // With the text "Day {0}" and the value 3 this returns "Day 3".
    if (auto formatted = Framework::CompositeFormat(text, values, error)) return *formatted;
    Framework::CLog::Error("ScreenText: cannot format " + key + ": " + error);
    return text;
}

void ScreenText::Set(Kelvo::Text* caption, const std::string& value) {
    if (!caption) return;
    caption->text = value;
}

} // namespace Proj_vemt::UI::MainMenu
