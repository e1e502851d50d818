/*
 * Checks easing curves against values worked out by hand, and then checks the end points and the
 * name of each curve in the enum's range. Both tests call plain functions and share no state.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace Kelvo {
namespace {

TEST(Ease, CurvesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out curves are sampled on both sides of the middle because each half has its own formula:
    // InOutQuad gives 2 * 0.25² = 0.125 at 0.25 and 1 - 2 * 0.25² = 0.875 at 0.75. InBounce
    // mirrors OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        // Back overshoots by about 8.8 % at the middle, below 0 going in, above 1 going out.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // Outside 0..1 the time is clamped.
        {Ease::OutBack, 1.5f, 1.0f},
        {Ease::InQuad, -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsName) {
    // Relies on the enumerators being consecutive with InOutElastic last; a curve added after it
    // would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // Lookup is case-sensitive, and an unknown or empty name gives no value rather than a default
    // curve.
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

} // namespace
} // namespace Kelvo
