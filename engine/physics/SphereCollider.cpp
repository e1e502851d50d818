/*
 * Casts against a sphere in world space: the transform places the centre and scales the radius,
 * then the sweep test finds the contact.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/physics/SweepTests.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

std::optional<RaycastHit> SphereCollider::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::vec3 worldCentre = glm::vec3(m * glm::vec4(center, 1));
    // Matrix column lengths are the axis scales; the largest keeps the shape round. Scales 1, 2, 3
    // turn radius 0.5 into 1.5.
    const float scale =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    const auto contact = SweepTests::SweepSphereSphere(ray.origin, ray.direction, castRadius, worldCentre,
                                                       std::abs(radius) * scale);
    if (!contact || contact->distance > maxDistance) return std::nullopt;
    return RaycastHit{const_cast<SphereCollider*>(this), contact->point, contact->normal, contact->distance};
}

} // namespace Kelvo
