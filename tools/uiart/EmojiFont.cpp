/*
 * Looks up one emoji in a colour bitmap font through FreeType and returns its pixels as floats.
 * The constructor opens the first usable font from a fixed list and keeps it in face_, which
 * Render then uses for each request. Without a font, Render returns nullopt, and the caller has to
 * draw something else.
 */
#include "tools/uiart/EmojiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>
#include <iostream>

namespace UiArt {

namespace {

constexpr std::array<const char*, 2> kFontPaths = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
};

// Decodes only the first UTF-8 character, so joined emoji or a trailing variation selector are
// reduced to their first part. Empty or cut-off text gives 0.
char32_t FirstCodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    if (s[0] < 0x80) return s[0];
    int extra = s[0] >= 0xF0 ? 3 : s[0] >= 0xE0 ? 2 : 1;
    if (text.size() < static_cast<std::size_t>(extra) + 1) return 0;
    // The mask drops the length bits of the lead byte, and each following byte adds six bits: F0
    // 9F 98 80 becomes 0x1F600.
    char32_t cp = s[0] & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (s[i] & 0x3F);
    return cp;
}

} // namespace

struct EmojiFont::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

EmojiFont::EmojiFont() : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->handle) != 0) return;
    for (const char* path : kFontPaths) {
        if (!std::filesystem::exists(path)) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library_->handle, path, 0, &face) != 0) continue;
        // A bitmap font cannot be scaled to any size, so one of its fixed sizes must be selected
        // before glyphs load. The first is taken, and a face without one is released.
        if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0) {
            face_ = face;
            return;
        }
        FT_Done_Face(face);
    }
    std::cerr << "uiart: warning: Noto Color Emoji not found (Debian package fonts-noto-color-emoji); "
                 "emoji shapes draw as grey discs\n";
}

// The face goes first, while library_ still exists. The member is destroyed after this body and
// closes FreeType.
EmojiFont::~EmojiFont() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

std::optional<GlyphImage> EmojiFont::Render(const std::string& utf8) const {
    if (!face_) return std::nullopt;
    auto* face = static_cast<FT_Face>(face_);
    const FT_UInt index = FT_Get_Char_Index(face, FirstCodePoint(utf8));
    // Index 0 means that the font has no glyph for this character.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // Only four-byte colour pixels match the copy below. Other modes and empty glyphs, such as a
    // space, are refused.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return std::nullopt;
    // The bitmap belongs to the face and is replaced by the next glyph load, so its pixels are
    // copied out.
    GlyphImage image;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Rows are stepped by pitch, not by width * 4, because FreeType may pad them.
            const unsigned char* px = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x * 4;
            float* out = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
            out[0] = px[2] / 255.0f; // BGRA, already premultiplied
            out[1] = px[1] / 255.0f;
            out[2] = px[0] / 255.0f;
            out[3] = px[3] / 255.0f;
        }
    return image;
}

} // namespace UiArt
