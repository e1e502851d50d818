/*
 * Feeds a speed counter byte counts and made-up frame times, so the results depend on neither a
 * clock nor a network. Bytes are recorded first and Update then moves time on, the order the
 * expected speeds are worked out for. The tests cover steady rates, the pace of recomputation, the
 * return to zero after silence and the refusal of intervals that are not positive.
 */
#include "framework/core/FrameworkException.h"
#include "resources/download/DownloadSpeedCounter.h"

#include <gtest/gtest.h>

namespace Framework::Download {
namespace {

// Feeds `bytesPerSecond` at `fps` for `seconds`, recording before each update
// as the manager does.
float SteadySpeed(DownloadSpeedCounter& counter, int bytesPerSecond, int fps, float seconds) {
    const float step = 1.0f / static_cast<float>(fps);
    // Both divisions drop fractions, so rates should be multiples of fps. 60000 bytes at 60 fps
    // for 3.5 s makes 210 frames of 1000 bytes.
    for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(fps)); ++frame) {
        counter.RecordDownloadedLength(bytesPerSecond / fps);
        counter.Update(step, step);
    }
    return counter.CurrentSpeed();
}

TEST(DownloadSpeedCounterTest, ASteadyRateReadsAsThatRateBeforeAndAfterTheWindowFills) {
    struct Case {
        const char* name;
        int bytesPerSecond, fps;
        float seconds;
    } cases[] = {
        {"first seconds", 60000, 60, 3.5f},
        {"window full", 60000, 60, 15.0f},
        {"long run, 30 fps", 300000, 30, 40.0f},
        {"slow link", 600, 60, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadSpeedCounter counter(1, 10);
        const float speed = SteadySpeed(counter, c.bytesPerSecond, c.fps, c.seconds);
        // Two percent leaves room for samples at the window's edge: 1200 either way at 60000.
        EXPECT_NEAR(speed, static_cast<float>(c.bytesPerSecond), c.bytesPerSecond * 0.02f);
    }
}

TEST(DownloadSpeedCounterTest, TheSpeedIsRecomputedOncePerUpdateInterval) {
    DownloadSpeedCounter counter(1, 10);
    counter.RecordDownloadedLength(500);
    counter.Update(0.5f, 0.5f); // first update after data: computed at once
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 1000);
    counter.RecordDownloadedLength(4500);
    counter.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 1000); // not yet
    // Together with the 0.25 s before, a full second has passed since the last computation. The
    // 5000 bytes so far over 1.5 s give about 3333.
    counter.Update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 5000.0f / 1.5f);
}

TEST(DownloadSpeedCounterTest, SilenceAgesEverySampleOutAndReadsZero) {
    DownloadSpeedCounter counter(1, 10);
    SteadySpeed(counter, 6000, 60, 5);
    EXPECT_GT(counter.CurrentSpeed(), 0);
    // 660 frames are 11 s, one more than the 10 s window, so no sample of the traffic can remain.
    for (int frame = 0; frame < 60 * 11; ++frame) counter.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(counter.CurrentSpeed(), 0);
    // Zero and negative lengths must leave the speed at zero even after an update long enough to
    // recompute it.
    counter.RecordDownloadedLength(0);
    counter.RecordDownloadedLength(-5);
    counter.Update(1, 1);
    EXPECT_EQ(counter.CurrentSpeed(), 0);
}

TEST(DownloadSpeedCounterTest, IntervalsMustBePositive) {
    EXPECT_THROW(DownloadSpeedCounter(0, 10), FrameworkException);
    EXPECT_THROW(DownloadSpeedCounter(1, -1), FrameworkException);
    DownloadSpeedCounter counter(1, 10);
    // The setter applies the same rule as the constructor.
    EXPECT_THROW(counter.SetRecordInterval(0), FrameworkException);
    counter.SetUpdateInterval(0.5f);
    EXPECT_FLOAT_EQ(counter.UpdateInterval(), 0.5f);
}

} // namespace
} // namespace Framework::Download
