/*
 * Evaluate picks the segment holding t and blends its end values and tangents; Linear builds a
 * two-key curve whose tangents equal its slope.
 */
#include "game/widgets/FloatCurve.h"

namespace Proj_vemt {

float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t > b.time) continue;
        const float dt = b.time - a.time;
        if (dt <= 0) return b.value;
        const float s = (t - a.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        // Tangents are slopes per unit of time, hence the factor dt. Linear(0, 0, 2, 4) at t = 0.5
        // has s = 0.25 and yields 0.625 + 0.5625 - 0.1875 = 1.
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
    }
    return keys.back().value;
}

FloatCurve FloatCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return FloatCurve{{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

} // namespace Proj_vemt
