#pragma once
// UiArt::EmojiFont — colour glyphs of Noto Color Emoji through FreeType, for
// icons. The font is a fixed-size bitmap font; glyphs are scaled into their
// box with box filtering.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UiArt {

struct GlyphImage {
    int width = 0, height = 0;
    std::vector<float> rgba; // premultiplied, top row first
};

class EmojiFont {
public:
    EmojiFont();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool available() const { return face_ != nullptr; }
    // The glyph of the first code point of a UTF-8 text; nullopt when the
    // font or the glyph is missing.
    std::optional<GlyphImage> Render(const std::string& utf8) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
    void* face_ = nullptr; // FT_Face
};

} // namespace UiArt
