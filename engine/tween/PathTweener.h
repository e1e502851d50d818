#pragma once
// Kelvo::PathTweener — moves a position from where it stands when the tween
// starts through a list of points on straight segments. Progress is measured
// along the length, so the speed is even over segments of different length.
#include "engine/tween/Tween.h"

#include <vector>

namespace Kelvo {

class PathTweener final : public Tween {
public:
    PathTweener(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, std::vector<glm::vec3> points,
                float duration);

    // The point at fraction t (0..1) of the length; the whole path includes the
    // start point once the tween has started.
    glm::vec3 PointAt(float t) const;
    const std::vector<glm::vec3>& Points() const { return path_; }

protected:
    void Startup() override;
    void ApplyTime(float localTime, int loop) override;

private:
    void Measure();

    TweenGetter<glm::vec3> getter_;
    TweenSetter<glm::vec3> setter_;
    std::vector<glm::vec3> path_;
    std::vector<float> lengths_; // running length at each point
};

} // namespace Kelvo
