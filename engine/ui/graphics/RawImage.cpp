/*
 * Draws one textured quad over the rectangle, with uvRect choosing the part shown, and remembers
 * the uvRect last built so that a change triggers a rebuild.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

std::shared_ptr<Texture> RawImage::mainTexture() const { return texture ? texture : Texture::White(); }

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!texture || !rect) return;
    rect->setAnchorMax(rect->anchorMin());
    // A 256 pixel wide texture with a uv width of 0.5 becomes 128 wide.
    rect->setSizeDelta({static_cast<float>(texture->width()) * uvRect.width,
                        static_cast<float>(texture->height()) * uvRect.height});
}

void RawImage::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    // Stored before the early return, so NeedsRebuild settles even without a rectangle.
    builtUv_ = uvRect;
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect r = rect->rect();
    AddQuad(vertices, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {uvRect.x, uvRect.y},
            {uvRect.x + uvRect.width, uvRect.y + uvRect.height}, ToBytes(color));
}

} // namespace Kelvo
