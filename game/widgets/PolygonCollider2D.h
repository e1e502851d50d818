#pragma once
// PolygonCollider2D — a closed polygon in its object's local plane (the
// points of its outline in order, convex or not), for hit tests that need
// no physics world: whether a point lies inside by the even-odd rule.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"

namespace Proj_vemt {

class PolygonCollider2D final : public Kelvo::Component {
public:
    std::vector<glm::vec2> points;

    // A point of the object's local plane; fewer than three points hold nothing.
    bool OverlapLocalPoint(glm::vec2 point) const;

    KELVO_FIELDS(PolygonCollider2D, points)
};

} // namespace Proj_vemt
