#include "game/widgets/PolygonCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(PolygonCollider2D, "PolygonCollider2D")

bool PolygonCollider2D::OverlapLocalPoint(glm::vec2 point) const {
    if (points.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[i], b = points[j];
        // Each edge crossing a ray to the right of the point flips the side.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace Proj_vemt
