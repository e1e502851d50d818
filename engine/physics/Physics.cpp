/*
 * Answers ray and sphere queries by asking each enabled collider to cast against itself. The four
 * public methods forward to two loops, one collecting hits and one keeping the nearest; a ray is a
 * sphere of radius 0. Both loops skip masked-out layers and find nothing for a zero direction or
 * negative radius.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Kelvo {

namespace {

std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (ray.direction == glm::vec3(0) || radius < 0) return hits;
    for (Collider* collider : Collider::enabledColliders()) {
        // Layers must lie in 0 to 31, since shifting a 32-bit mask further is undefined.
        if (!((layerMask >> collider->layer()) & 1u)) continue;
        if (auto hit = collider->Cast(ray, radius, maxDistance)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distance keep the order their colliders were enabled in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool CastNearest(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, std::uint32_t layerMask) {
    if (ray.direction == glm::vec3(0) || radius < 0) return false;
    bool found = false;
    for (Collider* collider : Collider::enabledColliders()) {
        if (!((layerMask >> collider->layer()) & 1u)) continue;
        // The best distance so far caps later casts: after a hit at 5, the next collider is
        // searched only up to 5. A cast accepts a hit exactly at its limit, so the strict
        // comparison lets the earlier collider win ties.
        if (auto hit = collider->Cast(ray, radius, found ? hitInfo.distance : maxDistance);
            hit && (!found || hit->distance < hitInfo.distance)) {
            hitInfo = *hit;
            found = true;
        }
    }
    return found;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, std::uint32_t layerMask) {
    return CastNearest(ray, 0, hitInfo, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return CastAll(ray, 0, maxDistance, layerMask);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance,
                         std::uint32_t layerMask) {
    return CastNearest(ray, radius, hitInfo, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               std::uint32_t layerMask) {
    return CastAll(ray, radius, maxDistance, layerMask);
}

} // namespace Kelvo
