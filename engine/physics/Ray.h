#pragma once
// Kelvo::Ray — an origin and a unit direction.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Kelvo {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero (hits nothing).
    Ray(glm::vec3 origin, glm::vec3 direction)
        : origin(origin), direction(glm::length(direction) > 0 ? glm::normalize(direction) : direction) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

} // namespace Kelvo
