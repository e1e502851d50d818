#pragma once
// Kelvo::SphereCollider — a sphere around a local centre; its world radius
// grows with the largest axis of the object's world scale.
#include "engine/io/Record.h"
#include "engine/physics/Collider.h"

namespace Kelvo {

class SphereCollider final : public Collider {
public:
    glm::vec3 center{0};
    float radius = 0.5f;

    std::optional<RaycastHit> Cast(const Ray& ray, float castRadius, float maxDistance) const override;

    KELVO_FIELDS(SphereCollider, center, radius)
};

} // namespace Kelvo
