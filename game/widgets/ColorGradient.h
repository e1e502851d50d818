#pragma once
// ColorGradient — colour keys over 0..1, blended linearly between keys and
// held at the end keys outside them. Templates write the keys as
// {"time": t, "color": [r, g, b, a]}; an empty gradient is white.
#include <vector>

#include "engine/io/Record.h"
#include "engine/render/Color.h"

namespace Proj_vemt {

struct GradientKey {
    float time = 0;
    Kelvo::Color color{1, 1, 1, 1};
};

struct ColorGradient {
    std::vector<GradientKey> keys;

    Kelvo::Color Evaluate(float t) const;
    // The first key's colour (white for no key).
    Kelvo::Color First() const;
};

KELVO_RECORD(GradientKey, time, color)
KELVO_RECORD(ColorGradient, keys)

} // namespace Proj_vemt
