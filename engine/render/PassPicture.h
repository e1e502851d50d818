#pragma once
// Kelvo::PassPicture — a picture of a camera's pass, kept offscreen (colour
// and depth-stencil at the screen's size) with the bytes it was drawn from:
// a frame whose pass would submit those bytes again copies the picture to
// the screen instead of drawing them. In a sorting game the board stands
// still most frames, or one piece of it moves, and under a software
// rasteriser the calling thread pays for every triangle's vertex work and
// setup. The pass keeps its still copies here and draws the moving ones
// over the copied picture, depth-tested against its depth.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kelvo {

class PassPicture {
public:
    // A rectangle of the screen in pixels.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    PassPicture() = default;
    ~PassPicture();
    PassPicture(const PassPicture&) = delete;
    PassPicture& operator=(const PassPicture&) = delete;

    // Whether the picture shows what `inputs` would draw: every byte they
    // submit, the screen's size among them. When it does not, it is to show
    // them: their storage is taken, and they are drawn into it between
    // BeginKeeping and EndKeeping.
    bool Shows(std::vector<std::byte>& inputs);

    // ---- keeping ------------------------------------------------------------
    // Binds the picture for drawing, made or resized to width x height, and
    // rasterizes even in a frame that discards its rasterizing; false
    // (logged, and the picture forgotten) when it cannot be made, the pass
    // then drawing to the screen.
    bool BeginKeeping(int width, int height);
    // The framebuffer bound before BeginKeeping is bound again.
    void EndKeeping();

    // ---- copying to the framebuffer bound now ------------------------------
    void CopyColor(const Area& area) const;
    // Depth and stencil are copied only when a later draw tests them.
    void CopyDepthStencil(const Area& area) const;

    // Video memory the picture holds.
    std::size_t bytes() const;

private:
    void Make(int width, int height);
    void Release();
    void Blit(const Area& area, unsigned mask) const;

    std::vector<std::byte> kept_; // what the picture shows; empty when it shows nothing
    unsigned framebuffer_ = 0;
    unsigned color_ = 0, depthStencil_ = 0; // renderbuffers
    int width_ = 0, height_ = 0;
    int screen_ = 0; // the framebuffer bound when keeping began
    bool discarding_ = false; // the frame's rasterizing was discarded when keeping began
    std::uint32_t generation_ = 0;
};

} // namespace Kelvo
