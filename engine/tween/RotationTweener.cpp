/*
 * Picks the end angles of a rotation tween, axis by axis, so that each turns at most 180 degrees
 * unless the full difference was asked for.
 */
#include "engine/tween/RotationTweener.h"

#include <cmath>

namespace Kelvo {
namespace {

// The same turn brought into (-180, 180].
float ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

} // namespace

RotationTweener::RotationTweener(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 end,
                                 float duration, RotateMode mode)
    : Tweener<glm::vec3>(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

void RotationTweener::Resolve() {
    if (relative_ || mode_ == RotateMode::Beyond360) {
        Tweener<glm::vec3>::Resolve();
        return;
    }
    const glm::vec3 delta = givenEnd_ - start_;
    // From 350 to 10 the difference is -340, which becomes 20, so the end is 370 and the tween
    // passes through 360.
    end_ = start_ + glm::vec3(ShortestTurn(delta.x), ShortestTurn(delta.y), ShortestTurn(delta.z));
}

} // namespace Kelvo
