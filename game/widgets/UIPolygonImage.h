#pragma once
// UIPolygonImage — an image that draws nothing and takes pointer hits only
// inside the polygon (PolygonCollider2D) on its object: a hit area of any
// shape over a screen. Without a polygon every point misses.
#include "engine/scene/ObjectRef.h"
#include "engine/ui/graphics/Image.h"

namespace Proj_vemt {

class PolygonCollider2D;

class UIPolygonImage final : public Kelvo::Image {
public:
    PolygonCollider2D* Polygon() const;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Kelvo::Camera* eventCamera) const override;

    KELVO_FIELDS(UIPolygonImage, color, raycastTarget, maskable)

protected:
    void OnPopulateMesh(std::vector<Kelvo::UIVertex>& vertices) override { vertices.clear(); }

private:
    mutable Kelvo::ObjectRef<PolygonCollider2D> polygon; // found on first use
};

} // namespace Proj_vemt
