/*
 * Keeps four floats per pixel, with pixel (x, y) starting at (y * width + x) * 4. Blend composites
 * colours in, while Place and Extrude copy pixels as they are. Extrude reads what the raster
 * already holds, so a block has to be placed before its edges are repeated. Opaque and OpaqueBlock
 * judge alpha after rounding to 8 bits, the same rounding ToTextureRows applies when it writes the
 * bytes.
 */
#include "tools/uiart/Raster.h"

#include <algorithm>
#include <cmath>

namespace UiArt {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

void Raster::Blend(int x, int y, const Color& color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    const float keep = 1 - a;
    p[0] = color.r * a + p[0] * keep;
    p[1] = color.g * a + p[1] * keep;
    p[2] = color.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

// Overwrites instead of blending, so clear pixels of the other raster erase what was here. Parts
// that fall outside are dropped.
void Raster::Place(const Raster& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        for (int col = 0; col < other.width_; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            const float* from = &other.pixels_[(static_cast<std::size_t>(row) * static_cast<std::size_t>(other.width_) + static_cast<std::size_t>(col)) * 4];
            float* to = &pixels_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

void Raster::Extrude(int x, int y, int w, int h, int margin) {
    if (w <= 0 || h <= 0) return;
    for (int ty = y - margin; ty < y + h + margin; ++ty) {
        if (ty < 0 || ty >= height_) continue;
        // Clamping finds the nearest pixel of the block. With x = 10 and w = 4, column 8 reads
        // column 10 and column 15 reads column 13; the margin's corners repeat the block's corner
        // pixels.
        const int sy = std::clamp(ty, y, y + h - 1);
        for (int tx = x - margin; tx < x + w + margin; ++tx) {
            if (tx < 0 || tx >= width_) continue;
            const int sx = std::clamp(tx, x, x + w - 1);
            // Pixels of the block are sources and stay unwritten, so the order in which the margin
            // is filled does not matter.
            if (sx == tx && sy == ty) continue;
            const float* from = &pixels_[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(sx)) * 4];
            float* to = &pixels_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(tx)) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

bool Raster::Opaque() const {
    for (std::size_t i = 3; i < pixels_.size(); i += 4) {
        // Rounding forgives small float errors from blending: 0.999 becomes 255 and passes, 0.998
        // becomes 254 and fails.
        if (std::lround(std::clamp(pixels_[i], 0.0f, 1.0f) * 255.0f) < 255) return false;
    }
    return true;
}

// The largest rectangle under each row's histogram of covered run heights.
std::optional<Raster::Block> Raster::OpaqueBlock(int inset) const {
    std::vector<int> heights(static_cast<std::size_t>(width_) + 1, 0); // one 0 ends every row
    Block best;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float alpha = pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3];
            // Carried from row to row: the number of fully covered pixels in this column that end
            // at row y. One lesser pixel starts the count again.
            heights[x] = std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) == 255 ? heights[x] + 1 : 0;
        }
        std::vector<int> open; // columns of rising heights
        for (int x = 0; x <= width_; ++x) {
            // A column no taller than the last open one ends that one's rectangle, which spans
            // from just after the next open column to x - 1. For heights 2, 3, 1 the third column
            // closes 1 x 3 and then 2 x 2, and the closing 0 yields 3 x 1, so the 2 x 2 block wins
            // with area 4.
            while (!open.empty() && heights[open.back()] >= heights[x]) {
                const int h = heights[open.back()];
                open.pop_back();
                const int left = open.empty() ? 0 : open.back() + 1;
                if (h * (x - left) > best.w * best.h) best = {left, y - h + 1, x - left, h};
            }
            open.push_back(x);
        }
    }
    // The inset is taken off after the largest block is chosen; a 10 x 6 block with inset 3 has no
    // height left and gives nullopt.
    best = {best.x + inset, best.y + inset, best.w - 2 * inset, best.h - 2 * inset};
    if (best.w <= 0 || best.h <= 0) return std::nullopt;
    return best;
}

std::vector<std::uint8_t> Raster::ToTextureRows() const {
    std::vector<std::uint8_t> out(pixels_.size());
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height_; ++y) {
        const int flipped = height_ - 1 - y;
        for (int x = 0; x < width_; ++x) {
            const float* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
            std::uint8_t* o = &out[(static_cast<std::size_t>(flipped) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
            const float a = p[3];
            o[3] = byte(a);
            if (a > 0) {
                // Dividing by alpha turns the premultiplied colour back into a straight one: 0.25
                // at alpha 0.5 is stored as 128.
                for (int c = 0; c < 3; ++c) o[c] = byte(p[c] / a);
                continue;
            }
            // A clear pixel takes its drawn neighbours' colour, so filtering
            // at a sprite's edge does not pull in black.
            float sum[3] = {0, 0, 0};
            float weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const float* n = &pixels_[(static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(nx)) * 4];
                    // The neighbours are premultiplied, so plain sums already weight them by
                    // alpha. Opaque red beside blue at alpha 0.25 gives (1, 0, 0.25) / 1.25, or r
                    // 0.8 and b 0.2. The pixel's own alpha stays 0.
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    weight += n[3];
                }
            for (int c = 0; c < 3; ++c) o[c] = weight > 0 ? byte(sum[c] / weight) : 0;
        }
    }
    return out;
}

} // namespace UiArt
