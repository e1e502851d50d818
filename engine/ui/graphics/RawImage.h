#pragma once
// Kelvo::RawImage — draws a whole texture, or the uvRect part of it, over
// the rectangle (no sprite, no slicing).
#include <memory>

#include "engine/io/Record.h"
#include "engine/render/Rect.h"
#include "engine/ui/core/UIJson.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kelvo {

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Texture> mainTexture() const override;
    // Sizes the rectangle to the texture's pixels times the uv rect.
    void SetNativeSize();

    KELVO_FIELDS(RawImage, color, raycastTarget, maskable, material, texture, uvRect)

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;
    bool NeedsRebuild() const override { return uvRect != builtUv_; }

private:
    Rect builtUv_;
};

} // namespace Kelvo
