/*
 * Loads one face through FreeType and HarfBuzz side by side and turns its glyphs into coverage
 * images. Open hands back a face only once it has both handles, so the other methods use them
 * unchecked, and the destructor releases both. Rasterize works in the FT_Face's single glyph slot,
 * which the next load overwrites, so it copies the pixels out before returning.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>
#include <hb-ot.h>

#include <algorithm>
#include <cmath>

namespace Kelvo {

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::filesystem::path& path, int faceIndex,
                                         int id) {
    FT_Face ft = nullptr;
    if (FT_New_Face(library, path.c_str(), faceIndex, &ft) != 0) return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        FT_Done_Face(ft);
        return nullptr;
    }
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so dropping the local references leaves hbFont holding them all.
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_blob_destroy(blob);
    hb_font_t* hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);

    std::unique_ptr<FontFace> face(new FontFace());
    face->id_ = id;
    face->path_ = path;
    face->faceIndex_ = faceIndex;
    face->family_ = ft->family_name ? ft->family_name : "";
    face->bold_ = (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    face->italic_ = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    face->unitsPerEm_ = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
    face->ascender_ = static_cast<float>(ft->ascender);
    face->descender_ = static_cast<float>(-ft->descender);
    // FreeType's height runs from baseline to baseline and its descender is negative: ascender
    // 1000, descender -300 and height 1350 leave a gap of 50, while a height under 1300 gives 0.
    face->lineGap_ = std::max(0.0f, static_cast<float>(ft->height - (ft->ascender - ft->descender)));
    face->ftFace_ = ft;
    face->hbFont_ = hbFont;
    hb_font_set_scale(hbFont, face->unitsPerEm_, face->unitsPerEm_);
    return face;
}

int FontFace::CountFaces(FT_Library library, const std::filesystem::path& path) {
    FT_Face ft = nullptr;
    // Index -1 asks FreeType only for the face count, yet the handle still has to be released.
    if (FT_New_Face(library, path.c_str(), -1, &ft) != 0) return 0;
    const int count = static_cast<int>(ft->num_faces);
    FT_Done_Face(ft);
    return count;
}

FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (ftFace_) FT_Done_Face(ftFace_);
}

bool FontFace::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(ftFace_, codepoint) != 0; }

bool FontFace::Rasterize(uint32_t glyph, int pixelSize, bool embolden, bool slant, GlyphBitmap& out) const {
    out = {};
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Embedded bitmaps are skipped because the shear and the emboldening below need an outline.
    if (FT_Load_Glyph(ftFace_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = ftFace_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (slant) {
            // About 12 degrees, the usual fake oblique.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (embolden) {
            // The em in 1/64 pixels over 24: at 48 pixels per em, 3072 / 24 = 128, or 2 pixels.
            const FT_Pos strength = FT_MulFix(ftFace_->units_per_EM, ftFace_->size->metrics.y_scale) / 24;
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            // Eight pixels share a byte, the leftmost in the top bit: x = 10 reads byte 1 with
            // mask 0x20.
            for (int x = 0; x < out.width; ++x)
                out.pixels[static_cast<size_t>(y * out.width + x)] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
            std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
        }
    }
    return true;
}

} // namespace Kelvo
