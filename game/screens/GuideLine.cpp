/*
 * Works out the geometry of one guide step with plain vector arithmetic. The constructor fixes the
 * unit direction once, and Dots spaces its points along it.
 */
#include "game/screens/GuideLine.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Proj_vemt::UI::MainMenu {

namespace {
constexpr float minLength = 0.00001f;
}

glm::vec3 GuideLine::StartWorldPoint(glm::vec3 slotWorld, glm::vec3 cellWorld) {
    glm::vec3 along(cellWorld.x - slotWorld.x, 0, cellWorld.z - slotWorld.z);
    const float length = glm::length(along);
    // A cell straight above or below the slot gives no direction, so the start is the slot itself.
    along = length > minLength ? along / length : glm::vec3(0);
    return slotWorld + 0.5f * along;
}

GuideLine::GuideLine(glm::vec2 start, glm::vec2 target) : start_(start), target_(target) {
    const float length = glm::distance(start, target);
    if (length > minLength) direction_ = (target - start) / length;
}

float GuideLine::Angle() const {
    const glm::vec2 fromTarget = start_ - target_;
    const float length = glm::length(fromTarget);
    if (length < 1e-15f) return 0;
    // Rounding could push the ratio just past 1, where acos gives NaN.
    const float cosine = std::clamp(fromTarget.y / length, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

std::vector<glm::vec2> GuideLine::Dots() const {
    const float length = glm::distance(start_, target_);
    // A length of 200 gives 3 - 1 = 2 dots, at 48 and 120; length 0 gives -1 and no dots.
    const int count = static_cast<int>(std::ceil(length / dotSpacing)) - 1;
    std::vector<glm::vec2> dots;
    for (int k = 0; k < count; ++k)
        dots.push_back(start_ + dotSpacing * static_cast<float>(k) * direction_ + firstDotOffset * direction_);
    return dots;
}

} // namespace Proj_vemt::UI::MainMenu
