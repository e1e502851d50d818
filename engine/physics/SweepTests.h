#pragma once
// Ray and moving-sphere tests against the two solid shapes colliders are made
// of. A zero radius makes a sweep a plain ray test. Shapes the ray starts
// inside (or the sphere starts overlapping) are not hit.
#include <optional>

#include <glm/vec3.hpp>

namespace Kelvo::SweepTests {

struct Contact {
    float distance; // along the unit direction
    glm::vec3 point;  // on the shape's surface
    glm::vec3 normal; // of the surface, unit
};

// Box centred on the origin, axis-aligned, half extents >= 0 (a zero extent is
// a two-sided rectangle).
std::optional<Contact> SweepSphereBox(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 half);

std::optional<Contact> SweepSphereSphere(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 centre,
                                         float sphereRadius);

} // namespace Kelvo::SweepTests
