#pragma once
// Kelvo::Sprite — a rectangle of a texture drawn as a quad: its pixel rect,
// a pivot (0..1 within the rect; the point placed at the renderer's
// position), how many texture pixels make one world unit, and a border (pixels
// kept unscaled at the left, bottom, right and top edges when a UI image
// slices it).
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect.h"

namespace Kelvo {

class Texture;

class Sprite {
public:
    // The rect is clamped to the texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          glm::vec4 border = glm::vec4(0));
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top in texture pixels.
    glm::vec4 border() const { return border_; }
    // Every pixel of the rect is fully covered (known when the atlas was built).
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // A part of the rect (its pixels, from its bottom-left corner) fully
    // covered wherever filtering samples it; empty: none known.
    const Rect& opaqueRect() const { return opaqueRect_; }
    void setOpaqueRect(Rect rect) { opaqueRect_ = rect; }

    // Size in world units and the rect in 0..1 texture coordinates.
    glm::vec2 worldSize() const { return rect_.size() / pixelsPerUnit_; }
    Rect uvRect() const;

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100;
    glm::vec4 border_{0.0f};
    bool opaque_ = false;
    Rect opaqueRect_;
};

} // namespace Kelvo
