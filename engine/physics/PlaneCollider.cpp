/*
 * Casts the plane as a box of zero height; size.y runs along local Z.
 */
#include "engine/physics/PlaneCollider.h"


namespace Kelvo {

std::optional<RaycastHit> PlaneCollider::Cast(const Ray& ray, float radius, float maxDistance) const {
    return CastLocalBox(ray, radius, maxDistance, center, {size.x, 0, size.y});
}

} // namespace Kelvo
