#pragma once
// RichText — the tags debugger texts carry, read into runs of one style:
// <color=#RRGGBB[AA]> or <color=NAME> ... </color> (nested colours stack),
// <b> ... </b> and <i> ... </i>. A tag that does not parse is kept as text,
// and an unclosed tag styles the rest of the text only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Debugger {

struct RichColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const RichColor&) const = default;
};

struct RichRun {
    std::string text;
    RichColor color;
    bool bold = false;
    bool italic = false;
    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    // Runs in order; neighbours of one style are merged, empty runs dropped.
    static std::vector<RichRun> Parse(std::string_view text, RichColor base = {});
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow", ...).
    static bool ParseColor(std::string_view value, RichColor& color);
};

} // namespace Debugger
