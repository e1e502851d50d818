#include "engine/text/EdgeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Kelvo {

namespace {

// Where a covered texel puts the edge: its coverage c lies on the side the
// coverage grows towards (its gradient), so the edge crosses the texel
// c - 0.5 out from its centre, the other way. A texel without a gradient
// (inside, or alone) counts as a disc around its centre instead.
struct EdgePoint {
    float x = 0;
    float y = 0;
    float offset = 0; // added to the way to (x, y)
};

// Each texel keeps the edge point nearest to it found so far (dead
// reckoning: sweeps down and back up pass the nearest one on from neighbour
// to neighbour).
struct Nearest {
    int seed = -1; // in seeds_
    float distance = std::numeric_limits<float>::infinity();
};

class Sweeper {
public:
    Sweeper(const GlyphBitmap& bitmap, int padding)
        : bitmap_(bitmap), padding_(padding), width_(bitmap.width + 2 * padding), height_(bitmap.height + 2 * padding),
          nearest_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        for (int y = padding; y < bitmap.height + padding; ++y)
            for (int x = padding; x < bitmap.width + padding; ++x) {
                const float coverage = Coverage(x, y);
                if (coverage <= 0) continue;
                seeds_.push_back(PointOf(x, y, coverage));
                // Inside from half covered on, whatever the edge point says.
                At(x, y) = {static_cast<int>(seeds_.size()) - 1, std::min(Way(x, y, seeds_.back()), 0.5f - coverage)};
            }
    }

    // Down the rows and back up, each row swept both ways: a texel hears
    // from the row before it and from both sides, which keeps the error
    // round curves to about a tenth of a texel.
    void Sweep() {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Offer(x, y, x - 1, y);
                Offer(x, y, x - 1, y - 1);
                Offer(x, y, x, y - 1);
                Offer(x, y, x + 1, y - 1);
            }
            for (int x = width_ - 1; x >= 0; --x) Offer(x, y, x + 1, y);
        }
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = width_ - 1; x >= 0; --x) {
                Offer(x, y, x + 1, y);
                Offer(x, y, x - 1, y + 1);
                Offer(x, y, x, y + 1);
                Offer(x, y, x + 1, y + 1);
            }
            for (int x = 0; x < width_; ++x) Offer(x, y, x - 1, y);
        }
    }

    void Write(std::uint8_t* out, std::size_t stride) const {
        constexpr float kReach = static_cast<float>(EdgeDistance::kReach);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float distance = std::clamp(nearest_[Index(x, y)].distance, 0.0f, kReach);
                out[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(255.0f * (1.0f - distance / kReach) + 0.5f);
            }
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    Nearest& At(int x, int y) { return nearest_[Index(x, y)]; }

    // Coverage in padded coordinates, 0 in the padding.
    float Coverage(int x, int y) const {
        const int bx = x - padding_, by = y - padding_;
        if (bx < 0 || by < 0 || bx >= bitmap_.width || by >= bitmap_.height) return 0;
        return static_cast<float>(bitmap_.pixels[static_cast<std::size_t>(by * bitmap_.width + bx)]) / 255.0f;
    }

    EdgePoint PointOf(int x, int y, float coverage) const {
        // Sobel: the coverage grows along (gx, gy).
        const auto c = [&](int dx, int dy) { return Coverage(x + dx, y + dy); };
        const float gx = (c(1, -1) + 2 * c(1, 0) + c(1, 1)) - (c(-1, -1) + 2 * c(-1, 0) + c(-1, 1));
        const float gy = (c(-1, 1) + 2 * c(0, 1) + c(1, 1)) - (c(-1, -1) + 2 * c(0, -1) + c(1, -1));
        const float length = std::sqrt(gx * gx + gy * gy);
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        if (length < 1e-4f) return {cx, cy, 0.5f - coverage};
        const float along = (0.5f - coverage) / length; // towards the coverage: back inside
        return {cx + gx * along, cy + gy * along, 0};
    }

    // std::sqrt, not std::hypot: this runs a few dozen times a texel, and the
    // lengths are small.
    static float Way(int x, int y, const EdgePoint& point) {
        const float dx = static_cast<float>(x) + 0.5f - point.x, dy = static_cast<float>(y) + 0.5f - point.y;
        return std::sqrt(dx * dx + dy * dy) + point.offset;
    }

    // The neighbour's nearest edge point, measured from (x, y).
    void Offer(int x, int y, int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) return;
        const int seed = nearest_[Index(nx, ny)].seed;
        Nearest& here = At(x, y);
        if (seed < 0 || seed == here.seed) return;
        const float distance = Way(x, y, seeds_[static_cast<size_t>(seed)]);
        if (distance < here.distance) here = {seed, distance};
    }

    const GlyphBitmap& bitmap_;
    int padding_;
    int width_;
    int height_;
    std::vector<Nearest> nearest_;
    std::vector<EdgePoint> seeds_;
};

} // namespace

void EdgeDistance::Fill(const GlyphBitmap& bitmap, int padding, std::uint8_t* out, std::size_t stride) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    Sweeper sweeper(bitmap, std::max(0, padding));
    sweeper.Sweep();
    sweeper.Write(out, stride);
}

} // namespace Kelvo
