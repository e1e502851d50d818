/*
 * Computes a rotation from the cross and dot products of two directions, answering separately
 * where they give no axis.
 */
#include "ui/effects/EffectGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Framework::EffectGeometry {

glm::quat UpTo(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Negated so that a NaN length fails too.
    if (!(length > 1e-6f) || !std::isfinite(length)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 to = direction / length;
    const glm::vec3 up{0, 1, 0};
    const glm::vec3 axis = glm::cross(up, to);
    const float sine = glm::length(axis);
    const float cosine = std::clamp(glm::dot(up, to), -1.0f, 1.0f);
    if (sine < 1e-6f) // along the axis already, or straight down
        return cosine > 0 ? glm::quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    // For direction (1, 0, 0) the axis is (0, 0, -1), sine 1 and cosine 0, a quarter turn.
    return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
}

} // namespace Framework::EffectGeometry
