/*
 * Evaluate finds the first key at or after t and blends from the key before it, which needs keys
 * in rising time. Between keys at 0.2 and 0.6, t = 0.3 gives a quarter of the way.
 */
#include "game/widgets/ColorGradient.h"

namespace Proj_vemt {

Kelvo::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Kelvo::Colors::White;
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float s = span > 0 ? (t - a.time) / span : 1.0f;
            return a.color + (b.color - a.color) * s;
        }
    }
    return keys.back().color;
}

Kelvo::Color ColorGradient::First() const { return keys.empty() ? Kelvo::Colors::White : keys.front().color; }

} // namespace Proj_vemt
