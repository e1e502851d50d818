#pragma once
// Kelvo::Collider — base of the shapes physics queries hit. A collider takes
// its layer and tag from its object and follows the object's world placement
// (position, rotation and scale). Rays that start inside a shape, and spheres
// that start overlapping it, do not hit it.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class Collider : public Component {
public:
    // This collider alone: the first point a sphere of the radius (0: the ray
    // itself) touches, within maxDistance along the ray.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const = 0;

    int layer() const;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The cast against a box of the given local centre and size, placed by the
    // object's transform; shared by the box and the plane.
    std::optional<RaycastHit> CastLocalBox(const Ray& ray, float radius, float maxDistance, glm::vec3 localCentre,
                                           glm::vec3 localSize) const;
};

} // namespace Kelvo
