/*
 * Turns eased progress into a point on a polyline. Measure keeps a running length for each point
 * and must run again whenever path_ changes; Startup does so after putting the current position in
 * front, and ApplyTime hands PointAt's result to the setter.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Kelvo {

PathTweener::PathTweener(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, std::vector<glm::vec3> points,
                         float duration)
    : Tween(duration, kDefaultEase), getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(points)) {
    Measure();
}

void PathTweener::Startup() {
    if (getter_) path_.insert(path_.begin(), getter_());
    Measure();
}

void PathTweener::Measure() {
    lengths_.assign(path_.size(), 0.0f);
    for (size_t i = 1; i < path_.size(); ++i) lengths_[i] = lengths_[i - 1] + glm::distance(path_[i - 1], path_[i]);
}

glm::vec3 PathTweener::PointAt(float t) const {
    if (path_.empty()) return {};
    const float total = lengths_.back();
    if (total <= 0.0f) return path_.back();
    const float at = std::clamp(t, 0.0f, 1.0f) * total;
    // The first running length beyond `at` ends the segment; lengths_[0] is 0, so i is at least 1.
    // With lengths 0, 3, 4 and t = 0.5, `at` is 2, i is 1 and f is 2/3.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), at);
    if (next == lengths_.end()) return path_.back();
    const size_t i = static_cast<size_t>(next - lengths_.begin());
    const float segment = lengths_[i] - lengths_[i - 1];
    const float f = segment > 0.0f ? (at - lengths_[i - 1]) / segment : 1.0f;
    return path_[i - 1] + (path_[i] - path_[i - 1]) * f;
}

void PathTweener::ApplyTime(float localTime, int loop) {
    if (setter_ && !path_.empty()) setter_(PointAt(EasedFraction(localTime, loop)));
}

} // namespace Kelvo
