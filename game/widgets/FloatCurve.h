#pragma once
// FloatCurve — a curve of cubic Hermite segments between keys (time, value,
// in- and out-tangent), holding its end values outside the first and last
// key. Bends text along a profile (FontOutline, TMProWarpText).
#include <vector>

#include "engine/io/Record.h"

namespace Proj_vemt {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

struct FloatCurve {
    std::vector<CurveKey> keys; // by rising time

    float Evaluate(float t) const;
    // A straight line from (t0, v0) to (t1, v1).
    static FloatCurve Linear(float t0, float v0, float t1, float v1);
};

KELVO_RECORD(CurveKey, time, value, inTangent, outTangent)
KELVO_RECORD(FloatCurve, keys)

} // namespace Proj_vemt
