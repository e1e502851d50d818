#pragma once
// ScreenText — captions of the screens from the language table.
#include "framework/core/AnyValue.h"

#include <string>

namespace Kelvo {
class Text;
}

namespace Proj_vemt::UI::MainMenu {

class ScreenText {
public:
    // The text of key in the current language with {0} filled by value; a
    // text whose placeholders do not fit is logged and shown unformatted.
    static std::string Format(const std::string& key, int value);
    static std::string Format(const std::string& key, const Framework::EventArgs& values);
    // Writes a caption made by code; a missing text component is left
    // alone. Like every text without a language of its own, it is shaped in
    // the language shown.
    static void Set(Kelvo::Text* caption, const std::string& value);
};

} // namespace Proj_vemt::UI::MainMenu
