/*
 * Answers casts against a box by passing its centre and size to CastLocalBox.
 */
#include "engine/physics/BoxCollider.h"


namespace Kelvo {

std::optional<RaycastHit> BoxCollider::Cast(const Ray& ray, float radius, float maxDistance) const {
    return CastLocalBox(ray, radius, maxDistance, center, size);
}

} // namespace Kelvo
