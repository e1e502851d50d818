/*
 * Walks a line once, looks for a tag at each '<', and either drops it or puts a terminal sequence
 * in its place. Strip and ToAnsi share that walk, so they agree on what counts as a tag. Tags are
 * not paired: a lone closing tag is taken out as well.
 */
#include "engine/core/LogMarkup.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace Kelvo::LogMarkup {

namespace {

struct Tag {
    std::size_t length = 0;
    std::string ansi; // what it becomes on a terminal
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for a negative char, which UTF-8 bytes can be.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "<color=#RRGGBB>" (an optional alpha pair and a missing '#' are accepted).
std::optional<Tag> ColorTag(std::string_view text) {
    constexpr std::string_view open = "<color=";
    if (text.substr(0, open.size()) != open) return std::nullopt;
    std::size_t at = open.size();
    if (at < text.size() && text[at] == '#') ++at;
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    // For "<color=#FF8000>", at is 8 and end is 14, leaving six digits: channels 255, 128 and 0,
    // and a tag length of 15.
    const std::string_view hex = text.substr(at, end - at);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int channel[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channel[i] = high * 16 + low;
    }
    // The alpha pair must be valid hex but is then dropped.
    if (hex.size() == 8 && (HexDigit(hex[6]) < 0 || HexDigit(hex[7]) < 0)) return std::nullopt;
    char ansi[32];
    std::snprintf(ansi, sizeof ansi, "\x1b[38;2;%d;%d;%dm", channel[0], channel[1], channel[2]);
    return Tag{end + 1, ansi};
}

std::optional<Tag> TagAt(std::string_view text) {
    struct Fixed {
        std::string_view tag;
        const char* ansi;
    };
    // Each closing sequence undoes only its own style: 39 restores the default text colour, 22
    // ends bold.
    static constexpr Fixed fixed[] = {{"</color>", "\x1b[39m"}, {"<b>", "\x1b[1m"}, {"</b>", "\x1b[22m"}};
    for (const Fixed& f : fixed)
        if (text.substr(0, f.tag.size()) == f.tag) return Tag{f.tag.size(), f.ansi};
    return ColorTag(text);
}

std::string Convert(std::string_view line, bool ansi) {
    std::string out;
    out.reserve(line.size());
    bool styled = false;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '<') {
            if (auto tag = TagAt(line.substr(i))) {
                if (ansi) out += tag->ansi;
                styled = true;
                i += tag->length;
                continue;
            }
        }
        // A '<' that opens no known tag is copied like any other character.
        out += line[i++];
    }
    if (ansi && styled) out += "\x1b[0m";
    return out;
}

} // namespace

std::string Strip(std::string_view line) { return Convert(line, false); }
std::string ToAnsi(std::string_view line) { return Convert(line, true); }

} // namespace Kelvo::LogMarkup
