#include "engine/physics/Collider.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SweepTests.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

// Every collider type registers here, not in its own file: this one is linked
// whenever any physics code is, so a collider named only by a template or
// scene is still known.
KELVO_REGISTER_COMPONENT(BoxCollider)
KELVO_REGISTER_COMPONENT(PlaneCollider)
KELVO_REGISTER_COMPONENT(SphereCollider)

namespace {

std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

} // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

const std::vector<Collider*>& Collider::enabledColliders() { return Registry(); }

void Collider::OnEnable() { Registry().push_back(this); }

void Collider::OnDisable() { std::erase(Registry(), this); }

int Collider::layer() const { return sceneObject()->layer(); }

std::optional<RaycastHit> Collider::CastLocalBox(const Ray& ray, float radius, float maxDistance,
                                                 glm::vec3 localCentre, glm::vec3 localSize) const {
    // The box in world space is oriented: its centre, three unit axes and
    // half extents come from the world matrix (shear from rotated non-uniform
    // parents is ignored). In that frame a sphere stays a sphere.
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::vec3 centre = glm::vec3(m * glm::vec4(localCentre, 1));
    glm::vec3 axes[3];
    glm::vec3 half;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        const float length = glm::length(column);
        axes[i] = length > 0 ? column / length : glm::vec3(0);
        half[i] = std::abs(localSize[i] * length) / 2;
    }
    for (int i = 0; i < 3; ++i) { // a zero scale flattens the box; rebuild its axis
        if (axes[i] == glm::vec3(0)) axes[i] = glm::normalize(glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
        if (std::isnan(axes[i].x)) return std::nullopt; // flattened along two axes: nothing to hit
    }

    const glm::vec3 offset = ray.origin - centre;
    const glm::vec3 origin{glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};
    const glm::vec3 direction{glm::dot(ray.direction, axes[0]), glm::dot(ray.direction, axes[1]),
                              glm::dot(ray.direction, axes[2])};
    const auto contact = SweepTests::SweepSphereBox(origin, direction, radius, half);
    if (!contact || contact->distance > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = contact->distance;
    hit.point = centre + axes[0] * contact->point.x + axes[1] * contact->point.y + axes[2] * contact->point.z;
    hit.normal =
        glm::normalize(axes[0] * contact->normal.x + axes[1] * contact->normal.y + axes[2] * contact->normal.z);
    return hit;
}

} // namespace Kelvo
