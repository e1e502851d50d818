#pragma once
// Kelvo::UIRenderer — draws the canvases inside the render pipeline: camera
// canvases at the end of their camera's pass, overlay canvases over the whole
// screen after every camera. Lays the canvases out once per frame first.
// Blended, no depth test; stencil state comes from the material (masks).
// Graphics that can touch no pixel (faded out wholly, scaled to nothing, off
// screen, outside their rect mask) cost no draw and keep no other graphic
// apart. Opaque graphics (Graphic::opaque) draw unblended; what a pass
// draws before an opaque graphic over the whole screen is not drawn, nor
// what lies wholly under a later graphic's opaque part (Graphic::opaqueArea).
// Each graphic carries its own rect mask, so masks do not part draws. A pass
// clears the stencil only when it draws masks, and a draw without outlined
// vertices uses its program's variant without the outline (UIShaders).
#include <vector>

#include <glm/mat4x4.hpp>

namespace Kelvo {

struct UIDrawItem;

class UIRenderer {
public:
    // Hooks into RenderPipeline; later calls do nothing.
    static void Install();
    // Draws the items with the given view-projection into the current target.
    static void Draw(const std::vector<UIDrawItem>& items, const glm::mat4& viewProjection);
    // Draw calls made by the UI in the last RenderPipeline::Render.
    static int lastDrawCount();
};

} // namespace Kelvo
