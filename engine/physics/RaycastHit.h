#pragma once
// Kelvo::RaycastHit — where a ray or a swept sphere met a collider. The
// collider pointer is for use in the current frame (destroys are deferred to
// its end); keep an ObjectRef to hold on to it longer.
#include <glm/vec3.hpp>

namespace Kelvo {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};  // on the collider's surface
    glm::vec3 normal{0}; // of that surface, unit, facing the caster
    float distance = 0;  // how far the ray (or the sphere's centre) travelled

    Transform* transform() const;
};

} // namespace Kelvo
