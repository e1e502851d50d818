#pragma once
// Kelvo::BoxCollider — a box of the given size around a local centre.
#include "engine/io/Record.h"
#include "engine/physics/Collider.h"

namespace Kelvo {

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const override;

    KELVO_FIELDS(BoxCollider, center, size)
};

} // namespace Kelvo
