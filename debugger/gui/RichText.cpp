/*
 * Turns tagged text into styled runs in one left-to-right pass. Parse offers each '<' to ApplyTag,
 * which either updates the open style and returns the tag's length, or returns 0 so that the
 * character stays in the text. Text gathered so far is flushed under the old style before the new
 * one is taken. Strip joins the text of the same runs, so both agree on what counts as a tag.
 */
#include "debugger/gui/RichText.h"

#include <array>
#include <utility>

namespace Debugger {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs at least two characters, since both are read unchecked; ParseColor's length test ensures
// that. "80" gives 8 * 16 + 0 = 128, and out is untouched when a digit is bad.
bool HexByte(std::string_view two, std::uint8_t& out) {
    const int high = Hex(two[0]), low = Hex(two[1]);
    if (high < 0 || low < 0) return false;
    out = static_cast<std::uint8_t>(high * 16 + low);
    return true;
}

// Bold and italic are depths, so after "<b><b>x</b>" the text that follows is still bold. Parse
// puts the base colour at the bottom of colors, which must not become empty.
struct Style {
    std::vector<RichColor> colors;
    int bold = 0;
    int italic = 0;
};

// Applies the tag at the start of `text`; its length, or 0 when none is there.
std::size_t ApplyTag(std::string_view text, Style& style) {
    static constexpr std::array<std::string_view, 5> fixed = {"<b>", "</b>", "<i>", "</i>", "</color>"};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        if (!text.starts_with(fixed[i])) continue;
        switch (i) {
        case 0: ++style.bold; break;
        case 1: style.bold = std::max(0, style.bold - 1); break;
        case 2: ++style.italic; break;
        case 3: style.italic = std::max(0, style.italic - 1); break;
        default:
            // The base colour stays on the stack, so back() in Parse is valid even after a surplus
            // closing tag.
            if (style.colors.size() > 1) style.colors.pop_back();
            break;
        }
        return fixed[i].size();
    }
    constexpr std::string_view open = "<color=";
    if (!text.starts_with(open)) return 0;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    RichColor color;
    if (!RichText::ParseColor(text.substr(open.size(), end - open.size()), color)) return 0;
    style.colors.push_back(color);
    return end + 1;
}

} // namespace

bool RichText::ParseColor(std::string_view value, RichColor& color) {
    if (value.starts_with('#')) {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Parsed into a local so that a bad later digit leaves the caller's colour alone; six
        // digits keep the default alpha of 255.
        RichColor parsed;
        if (!HexByte(hex.substr(0, 2), parsed.r) || !HexByte(hex.substr(2, 2), parsed.g) ||
            !HexByte(hex.substr(4, 2), parsed.b))
            return false;
        if (hex.size() == 8 && !HexByte(hex.substr(6, 2), parsed.a)) return false;
        color = parsed;
        return true;
    }
    static constexpr std::pair<std::string_view, RichColor> named[] = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},    {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},   {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},    {"grey", {128, 128, 128, 255}}, {"orange", {255, 165, 0, 255}}};
    for (const auto& [name, rgba] : named) {
        if (value == name) {
            color = rgba;
            return true;
        }
    }
    return false;
}

std::vector<RichRun> RichText::Parse(std::string_view text, RichColor base) {
    std::vector<RichRun> runs;
    Style style;
    style.colors.push_back(base);
    RichRun current{{}, base, false, false};
    auto flush = [&] {
        if (current.text.empty()) return;
        // "a<b></b>b" comes out as one run: no text lies between the tags, so "b" joins "a".
        if (!runs.empty() && runs.back().color == current.color && runs.back().bold == current.bold &&
            runs.back().italic == current.italic)
            runs.back().text += current.text;
        else
            runs.push_back(current);
        current.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const std::size_t length = ApplyTag(text.substr(i), style)) {
                flush();
                current.color = style.colors.back();
                current.bold = style.bold > 0;
                current.italic = style.italic > 0;
                i += length;
                continue;
            }
        }
        current.text += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const RichRun& run : Parse(text)) plain += run.text;
    return plain;
}

} // namespace Debugger
