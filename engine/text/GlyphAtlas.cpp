/*
 * Packs glyph bitmaps into a coverage image and keeps a nearness image of equal size in step with
 * it. Add returns a known glyph at once; otherwise it asks Place for room, calls Grow until there
 * is some, and at the size limit empties the atlas with Clear. Any Add may therefore move texture
 * coordinates or drop earlier glyphs, which callers notice by a changed Generation().
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/text/EdgeDistance.h"

#include <algorithm>

namespace Kelvo {

GlyphAtlas::GlyphAtlas(int width, int height, int maxSize)
    : width_(std::max(16, width)), height_(std::max(16, height)), maxSize_(std::max({maxSize, width, height})),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0), nearness_(pixels_.size(), 0) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

void GlyphAtlas::Clear() {
    // Add writes no coverage into a glyph's padding, so old pixels left here would show around new
    // glyphs.
    std::fill(pixels_.begin(), pixels_.end(), 0);
    std::fill(nearness_.begin(), nearness_.end(), 0);
    shelves_.clear();
    nextShelfY_ = 0;
    glyphs_.clear();
    MarkDirty(0, 0, width_, height_);
    ++generation_;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // The lowest shelf that fits without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (auto& shelf : shelves_) {
        // A glyph 20 high accepts shelves from 20 to 28 (20 + 6 + 2) and takes the lowest.
        if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= width_ &&
            (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        if (nextShelfY_ + h > height_ || w > width_) return false;
        shelves_.push_back({nextShelfY_, h, 0});
        nextShelfY_ += h;
        best = &shelves_.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

bool GlyphAtlas::Grow() {
    if (height_ >= maxSize_ && width_ >= maxSize_) return false;
    // The shorter side doubles, height first on a tie: 512x512 becomes 512x1024, then 1024x1024.
    const int newWidth = height_ > width_ ? std::min(maxSize_, width_ * 2) : width_;
    const int newHeight = height_ > width_ ? height_ : std::min(maxSize_, height_ * 2);
    const auto grow = [&](std::vector<uint8_t>& image) {
        std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), 0);
        // Copied row by row because the row length may change; glyphs keep their pixel positions,
        // so the shelves stay valid.
        for (int row = 0; row < height_; ++row) {
            std::copy_n(image.begin() + static_cast<ptrdiff_t>(row) * width_, width_,
                        grown.begin() + static_cast<ptrdiff_t>(row) * newWidth);
        }
        image = std::move(grown);
    };
    grow(pixels_);
    grow(nearness_);
    width_ = newWidth;
    height_ = newHeight;
    dirty_ = {0, 0, width_, height_};
    ++generation_;
    return true;
}

void GlyphAtlas::MarkDirty(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (!IsDirty()) {
        dirty_ = {x, y, w, h};
        return;
    }
    // The far edges are taken before dirty_.x and dirty_.y move, since they depend on the old
    // values.
    const int x1 = std::max(dirty_.x + dirty_.width, x + w);
    const int y1 = std::max(dirty_.y + dirty_.height, y + h);
    dirty_.x = std::min(dirty_.x, x);
    dirty_.y = std::min(dirty_.y, y);
    dirty_.width = x1 - dirty_.x;
    dirty_.height = y1 - dirty_.y;
}

const AtlasGlyph* GlyphAtlas::Add(const GlyphKey& key, const GlyphBitmap& bitmap) {
    if (const AtlasGlyph* found = Find(key)) return found;
    AtlasGlyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    // An empty glyph, such as a space, takes no room but is still stored, so Find knows it next
    // time.
    if (bitmap.width > 0 && bitmap.height > 0) {
        const int w = bitmap.width + 2 * kPadding;
        const int h = bitmap.height + 2 * kPadding;
        // Checked before the loop, or a glyph that can never fit would grow and clear the atlas
        // for nothing.
        if (w > maxSize_ || h > maxSize_) {
            Log::Warning("Text: glyph too large for the atlas");
            return nullptr;
        }
        int x = 0, y = 0;
        while (!Place(w, h, x, y)) {
            if (!Grow()) {
                Log::Info("Text: glyph atlas full, starting it again");
                Clear();
                if (!Place(w, h, x, y)) return nullptr;
                break;
            }
        }
        glyph.x = x + kPadding;
        glyph.y = y + kPadding;
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.pixels.begin() + static_cast<ptrdiff_t>(row) * bitmap.width, bitmap.width,
                        pixels_.begin() + static_cast<ptrdiff_t>(glyph.y + row) * width_ + glyph.x);
        }
        // Fill starts at the padded corner (x, y), not at glyph.x and glyph.y, because it writes
        // the padding as well.
        EdgeDistance::Fill(bitmap, kPadding, nearness_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) + x,
                           static_cast<size_t>(width_));
        MarkDirty(x, y, w, h);
    }
    // unordered_map keeps element addresses when it rehashes, so the pointer holds until Clear.
    return &glyphs_.emplace(key, glyph).first->second;
}

} // namespace Kelvo
