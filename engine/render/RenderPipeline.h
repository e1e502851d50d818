#pragma once
// Kelvo::RenderPipeline — the render pass the frame loop calls once a frame:
// every enabled camera in depth order clears its viewport as its flags say,
// draws the mesh renderers its culling mask lets through (depth tested,
// Lambert + ambient from the first light), then the sprites in sorting order
// blended on top. A screenshot asked for during the frame is saved at the end.
// Under a software rasteriser the fill is most of a frame, so: plain-colour
// copies of a mesh draw nearest first (hidden pixels fail the depth test
// before they are shaded), and a depth-only clear is made only once a later
// draw tests depth (a camera that carries nothing but the UI clears nothing).
// A camera that clears colour and draws only such copies keeps its picture
// (PassPicture): a frame that would submit the same bytes again copies it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"

namespace Kelvo {

class Camera;
class SpriteRenderer;

class RenderPipeline {
public:
    // Draws into the current framebuffer, which is Screen::width() x height().
    static void Render();
    static void RenderCamera(Camera& camera);

    // The sprites a camera draws, in drawing order.
    static std::vector<SpriteRenderer*> SortedSprites(const Camera& camera);

    // Extra passes of other layers (the UI): cameraPass fires at the end of
    // each camera's pass with its viewport still set; overlayPass once after
    // every camera, over the whole screen, before the frame is captured.
    static Event<Camera&>& cameraPass();
    static Event<>& overlayPass();

    // Draw calls of the last Render for meshes and sprites (the copies of an
    // instanced draw count once).
    static int lastDrawCount();
    // Triangles those draws submitted (each copy's); a pass copied from its
    // last picture submits none.
    static std::size_t lastTriangleCount();
    // Counts the Render calls: passes hooked in tell one frame from the next by it.
    static std::uint64_t renderCount();
};

} // namespace Kelvo
