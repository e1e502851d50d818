#pragma once
// EffectGeometry — small placement maths the effects share.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Framework::EffectGeometry {

// The rotation that turns the up axis (0, 1, 0) onto direction; none (the
// identity) for a zero or non-finite direction.
glm::quat UpTo(const glm::vec3& direction);

} // namespace Framework::EffectGeometry
