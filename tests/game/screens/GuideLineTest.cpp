/*
 * Checks the plain geometry behind the guide's dotted line: where its dots fall, how far its arrow
 * is turned and where it leaves the plate. The results depend on the two points alone, so no scene
 * or screen is needed.
 */
#include "game/screens/GuideLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::GuideLine;

// There is one dot for each multiple of 72 strictly below the length. A line of 144 gets one and
// 145 gets two; the diagonal is 300 long and gets four, at 48, 120, 192 and 264 from the start.
TEST(GuideLineTest, DotsStartAfter48UnitsAndFollowEvery72) {
    struct Case {
        const char* name;
        glm::vec2 start, target;
        std::vector<glm::vec2> dots;
    };
    const std::vector<Case> cases = {
        {"no length", {10, 10}, {10, 10}, {}},
        {"72 units: none", {0, 0}, {0, 72}, {}},
        {"144 units: one, 48 from the start", {0, 0}, {0, 144}, {{0, 48}}},
        {"145 units: two", {0, 0}, {145, 0}, {{48, 0}, {120, 0}}},
        {"diagonal", {0, 0}, {-180, -240}, {{-28.8f, -38.4f}, {-72, -96}, {-115.2f, -153.6f}, {-158.4f, -211.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dots = GuideLine(c.start, c.target).Dots();
        ASSERT_EQ(dots.size(), c.dots.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(dots[i].x, c.dots[i].x, 1e-3f);
            EXPECT_NEAR(dots[i].y, c.dots[i].y, 1e-3f);
        }
    }
}

// The angle carries no sign and stays between 0 and 180: a start to the right gives 90 and one to
// the lower left gives 135, both positive.
TEST(GuideLineTest, AngleIsMeasuredFromTheTargetAgainstUp) {
    struct Case {
        glm::vec2 start, target;
        float angle;
    };
    const std::vector<Case> cases = {
        {{0, 100}, {0, 0}, 0},   // start straight above the target
        {{0, -100}, {0, 0}, 180}, // straight below
        {{100, 0}, {0, 0}, 90},
        {{-100, -100}, {0, 0}, 135},
        {{5, 5}, {5, 5}, 0},     // no line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(GuideLine(c.start, c.target).Angle(), c.angle, 1e-3f);
    }
}

TEST(GuideLineTest, StartPointLeansHalfAUnitTowardTheCellAlongTheGround) {
    const glm::vec3 start = GuideLine::StartWorldPoint({1, 2, 1}, {1, -3, 5});
    EXPECT_NEAR(start.x, 1, 1e-5f);
    EXPECT_NEAR(start.y, 2, 1e-5f); // the height difference is left out
    EXPECT_NEAR(start.z, 1.5f, 1e-5f);
    // With the cell directly above there is no direction along the ground to lean in, so the point
    // stays where it is.
    const glm::vec3 same = GuideLine::StartWorldPoint({1, 2, 1}, {1, 9, 1});
    EXPECT_EQ(same, glm::vec3(1, 2, 1));
}

} // namespace
