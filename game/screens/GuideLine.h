#pragma once
// GuideLine — where the level-1 guide draws one step: the dotted line from
// a ready plate to its board cell, the turn of its dots and arrow, and where
// the hand starts. Positions are in the guide screen's plane.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Proj_vemt::UI::MainMenu {

class GuideLine {
public:
    static constexpr float dotSpacing = 72;
    static constexpr float firstDotOffset = 48;

    // The world point the line starts from: half a unit from the ready slot
    // towards the cell, along the ground (height left out).
    static glm::vec3 StartWorldPoint(glm::vec3 slotWorld, glm::vec3 cellWorld);

    GuideLine(glm::vec2 start, glm::vec2 target);

    glm::vec2 start() const { return start_; }
    glm::vec2 target() const { return target_; }
    // Unit direction from start to target; zero for a line of no length.
    glm::vec2 direction() const { return direction_; }
    // Angle in degrees (0 to 180) between the line seen from the target and
    // the screen's up axis.
    float Angle() const;
    // One dot every 72 units from 48 units past the start; a line of 72
    // units or less has none.
    std::vector<glm::vec2> Dots() const;

private:
    glm::vec2 start_;
    glm::vec2 target_;
    glm::vec2 direction_{0, 0};
};

} // namespace Proj_vemt::UI::MainMenu
