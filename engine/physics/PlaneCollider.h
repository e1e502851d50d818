#pragma once
// Kelvo::PlaneCollider — a flat rectangle in the object's XZ plane, hit from
// either side; the size matches Mesh::Plane's default.
#include <glm/vec2.hpp>

#include "engine/io/Record.h"
#include "engine/physics/Collider.h"

namespace Kelvo {

class PlaneCollider final : public Collider {
public:
    glm::vec3 center{0};
    glm::vec2 size{10}; // along local X and Z

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const override;

    KELVO_FIELDS(PlaneCollider, center, size)
};

} // namespace Kelvo
