#pragma once
// UiArt::Raster — a picture being drawn: premultiplied float RGBA, origin at
// the top-left, y down. Shapes blend into it with a coverage per pixel.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/uiart/Paint.h"

namespace UiArt {

class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over of a straight-alpha colour scaled by coverage (0..1).
    void Blend(int x, int y, const Color& color, float coverage);
    // Copies another raster in at (x, y), rows kept top down.
    void Place(const Raster& other, int x, int y);
    // Repeats the edge pixels of the w x h block at (x, y) outwards by
    // margin pixels, so filtering at the block's edge reads no clear pixel.
    void Extrude(int x, int y, int w, int h, int margin);
    // Every pixel is fully covered once stored as 8 bits.
    bool Opaque() const;
    // The largest block of fully covered pixels, each side moved in by inset
    // pixels (filtering at its edge reads the neighbours); none when nothing
    // is left of it.
    struct Block {
        int x = 0, y = 0, w = 0, h = 0; // top-left origin, y down
    };
    std::optional<Block> OpaqueBlock(int inset) const;
    // Straight-alpha 8-bit RGBA, bottom row first (the texture's row order).
    std::vector<std::uint8_t> ToTextureRows() const;

private:
    int width_;
    int height_;
    std::vector<float> pixels_; // r, g, b, a premultiplied
};

} // namespace UiArt
