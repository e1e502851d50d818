#pragma once
// ToColor32 — a float colour as 8 bits per channel: clamped to 0..1, times
// 255, rounded to the nearest integer with halves to even. The text effects
// write vertex colours through it.
#include <algorithm>
#include <cmath>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Color.h"

namespace Framework {

inline glm::u8vec4 ToColor32(const Kelvo::Color& c) {
    glm::u8vec4 out;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::nearbyint(std::clamp(c[i], 0.0f, 1.0f) * 255));
    return out;
}

} // namespace Framework

// 8-bit colours in templates: four integers 0..255.
namespace glm {
template <class J> void to_json(J& j, const u8vec4& v) { j = J::array({int(v.x), int(v.y), int(v.z), int(v.w)}); }
template <class J> void from_json(const J& j, u8vec4& v) {
    for (int i = 0; i < 4; ++i) v[i] = static_cast<std::uint8_t>(j.at(i).template get<int>());
}
} // namespace glm
