#pragma once
// Kelvo::FontFace — one face of a font file, opened twice: by FreeType for
// coverage and rasterising, by HarfBuzz for shaping. HarfBuzz works in font
// units (its scale is the em size), so shaping does not depend on the text size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace Kelvo {

// An 8-bit coverage image of one glyph; left/top place it from the pen
// position on the baseline (top is up from the baseline), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels; // width × height, row 0 at the top
};

class FontFace {
public:
    // Nothing when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Open(FT_Library library, const std::filesystem::path& path, int faceIndex,
                                          int id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Number of faces in the file (a .ttc holds several); 0 when unreadable.
    static int CountFaces(FT_Library library, const std::filesystem::path& path);

    int Id() const { return id_; }
    const std::filesystem::path& Path() const { return path_; }
    int FaceIndex() const { return faceIndex_; }
    const std::string& FamilyName() const { return family_; }
    bool IsBold() const { return bold_; }
    bool IsItalic() const { return italic_; }

    bool HasGlyph(char32_t codepoint) const;

    // Vertical metrics in font units; descender is positive (below the baseline).
    int UnitsPerEm() const { return unitsPerEm_; }
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    float LineGap() const { return lineGap_; }

    hb_font_t* HbFont() const { return hbFont_; }

    // Renders a glyph at `pixelSize` pixels per em; embolden and slant fake the
    // bold and italic styles for families without such files.
    bool Rasterize(uint32_t glyph, int pixelSize, bool embolden, bool slant, GlyphBitmap& out) const;

private:
    FontFace() = default;

    int id_ = 0;
    std::filesystem::path path_;
    int faceIndex_ = 0;
    std::string family_;
    bool bold_ = false;
    bool italic_ = false;
    int unitsPerEm_ = 1000;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    float lineGap_ = 0.0f;
    FT_Face ftFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
};

} // namespace Kelvo
