#pragma once
// Kelvo::RotationTweener — a tween of Euler angles (degrees) that turns the
// short way round or by the full difference, see RotateMode.
#include "engine/tween/Tween.h"

namespace Kelvo {

class RotationTweener final : public Tweener<glm::vec3> {
public:
    RotationTweener(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, glm::vec3 end, float duration,
                    RotateMode mode);

    RotateMode Mode() const { return mode_; }

protected:
    void Resolve() override;

private:
    RotateMode mode_;
};

} // namespace Kelvo
