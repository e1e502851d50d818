/*
 * Checks that a fixed step replaces the value given to BeginFrame, and that the time scale changes
 * time() but leaves unscaledTime() alone.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

TEST(Time, FixedStepAdvancesScaledAndUnscaled) {
    Kelvo::Time::Reset();
    Kelvo::Time::setFixedStep(0.5);
    Kelvo::Time::setTimeScale(0);
    Kelvo::Time::BeginFrame(10);
    EXPECT_DOUBLE_EQ(Kelvo::Time::unscaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(Kelvo::Time::time(), 0);
    Kelvo::Time::setTimeScale(2);
    Kelvo::Time::BeginFrame(10);
    // The first frame adds 0.5 * 0 and the second 0.5 * 2.
    EXPECT_DOUBLE_EQ(Kelvo::Time::time(), 1.0);
    EXPECT_EQ(Kelvo::Time::frameCount(), 2);
    Kelvo::Time::Reset();
}
