// The pop-in of a panel: half size to full in 0.2 s, a second call restarts
// it and drops the first one's completion, an inactive panel is switched on;
// gaps in whole seconds and date ranges against the local clock; the cached
// waits; the swap across lists; the reset hooks of single instances.
#include "game/utility/UtilityHelper.h"
#include "game/utility/UtilityWays.h"

#include "framework/time/TimeModule.h"
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using UtilityMono::UtilityWays;

class UtilityWaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // At 0.05 s a frame, the 0.2 s pop-in spans four frames.
        Kelvo::Time::setFixedStep(0.05);
        panel = Kelvo::SceneObject::Create("obj");
    }
    void TearDown() override {
        UtilityWays::ResetForTests();
        Kelvo::Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Kelvo::Engine::RunFrame();
    }
    float Scale() const { return panel->transform()->localScale().x; }

    Kelvo::SceneObject* panel = nullptr;
};

TEST_F(UtilityWaysTest, APopInRestartsFromHalfSizeAndOnlyTheLastCallCompletes) {
    // Starts switched off, so that the check two frames later proves the call switched it on.
    panel->SetActive(false);
    int first = 0, second = 0;
    UtilityWays::Instance().UI_scaleShow(panel, [&] { ++first; });
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    // 0.1 s, half of the pop-in: the second call below arrives while the first is still running.
    Frames(2);
    EXPECT_TRUE(panel->activeSelf()) << "switched on as the tween starts";
    EXPECT_GT(Scale(), 0.5f);
    UtilityWays::Instance().UI_scaleShow(panel, [&] { ++second; });
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    // 0.3 s is longer than the whole tween, so the first call's completion would also have come by
    // now if it had been kept.
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

Framework::LocalDateTime At(int y, unsigned m, unsigned d, int h, int min, int sec, int ms = 0) {
    using namespace std::chrono;
    return Framework::LocalDateTime{local_days{year{y} / m / d}} + hours{h} + minutes{min} + seconds{sec} + milliseconds{ms};
}

TEST(UtilityWaysGaps, WholeSecondsEitherWayAndNeverNegative) {
    struct Case {
        const char* name;
        Framework::LocalDateTime a, b;
        int seconds;
    };
    // The last row spans 59 days, or 5097600 s, but the result stops at 2147483, the whole seconds
    // in the largest 32-bit count of milliseconds (2147483647).
    const Case cases[] = {
        {"a part second is dropped", At(2026, 3, 4, 10, 0, 0), At(2026, 3, 4, 10, 0, 1, 999), 1},
        {"five hours and a millisecond", At(2026, 3, 4, 0, 0, 0), At(2026, 3, 4, 5, 0, 0, 1), 18000},
        {"across a year end", At(2026, 12, 31, 23, 59, 0), At(2027, 1, 1, 0, 1, 0), 120},
        {"beyond the range of milliseconds", At(2026, 1, 1, 0, 0, 0), At(2026, 3, 1, 0, 0, 0), 2147483},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UtilityWays::GetGapTimeSec(c.a, c.b), c.seconds);
        EXPECT_EQ(UtilityWays::GetGapTimeSec(c.b, c.a), c.seconds) << "symmetric";
    }
    // The overload taking date parts: from 9:59:30 to 10:00:00 is 30 s, with the later time given
    // first.
    EXPECT_EQ(UtilityWays::GetGapTimeSec(At(2026, 3, 4, 10, 0, 0), 2026, 3, 4, 9, 59, 30), 30);
}

class UtilityWaysClock : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::TimeModule::ResetClassState();
        // The clock reads the now member at the time of the call, so a test moves the time by
        // assigning to it.
        Framework::TimeModule::SetLocalClock([this] { return (now - Framework::LocalDateTime{}).count(); });
    }
    void TearDown() override { Framework::TimeModule::ResetClassState(); }
    Framework::LocalDateTime now = At(2026, 2, 1, 12, 0, 0);
};

TEST_F(UtilityWaysClock, RangesOfDaysHoldTheirFirstAndLastDayWhole) {
    struct Case {
        const char* name;
        Framework::LocalDateTime now;
        bool inside, over;
    };
    // 2026-01-28 to 2026-02-03.
    const Case cases[] = {
        {"before", At(2026, 1, 27, 23, 59, 59), false, false},
        {"the first second", At(2026, 1, 28, 0, 0, 0), true, false},
        {"the last day's last second", At(2026, 2, 3, 23, 59, 59), true, false},
        {"after", At(2026, 2, 4, 0, 0, 0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.now;
        // Starts as the opposite of the expected value, so the check fails if the call leaves it
        // unwritten.
        bool over = !c.over;
        EXPECT_EQ(UtilityWays::CheckCurDayInDuring_newYear(2026, 1, 28, 2026, 2, 3, over), c.inside);
        EXPECT_EQ(over, c.over);
    }
}

TEST_F(UtilityWaysClock, GapsFromNow) {
    EXPECT_EQ(UtilityWays::GetCurGapTimeSec(At(2026, 2, 1, 12, 1, 5)), 65);
    // An hour in the past still gives a positive gap, as in the two-sided form.
    EXPECT_EQ(UtilityWays::GetCurGapTimeSec(2026, 2, 1, 11, 0, 0), 3600);
}

// An empty component, needed only as the owner on which a routine can be started.
struct Runner : Kelvo::Component {};

TEST_F(UtilityWaysTest, CachedWaitsAreMadeOnceAndWaitEachTime) {
    UtilityWays& ways = UtilityWays::Instance();
    // Equal addresses mean that both calls return the one cached object.
    EXPECT_EQ(&ways.CachedShortWait(), &ways.CachedShortWait());
    EXPECT_EQ(&ways.CachedFrameEndWait(), &ways.CachedFrameEndWait());
    int waited = 0;
    // The routine reaches waited through this lambda object, which must therefore outlive it;
    // calling an unnamed lambda would leave the captures dangling after the first wait.
    const auto twice = [&]() -> Kelvo::Routine {
        co_await UtilityWays::Instance().CachedShortWait();
        ++waited;
        co_await UtilityWays::Instance().CachedShortWait();
        ++waited;
    };
    panel->AddComponent<Runner>()->StartRoutine(twice());
    Frames(3); // 0.15 s
    // The second wait uses the same object as the first. If it stayed finished after its first
    // use, both counts would have been reached by now.
    EXPECT_EQ(waited, 1);
    Frames(3);
    EXPECT_EQ(waited, 2);
}

TEST(UtilityHelper, ExchangeTwoListElementSwapsOnlyWithinBothLists) {
    struct Case {
        const char* name;
        std::size_t i, j;
        std::vector<int> a, b;
    };
    // i indexes a and j indexes b. In the first row a[0] = 1 and b[2] = 30 change places. The
    // other rows use an index equal to the list's size, the first one out of range, and leave both
    // lists as they were.
    const Case cases[] = {
        {"both inside", 0, 2, {30, 2}, {10, 20, 1}},
        {"i past a", 2, 0, {1, 2}, {10, 20, 30}},
        {"j past b", 0, 3, {1, 2}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> a{1, 2}, b{10, 20, 30};
        Proj_vemt::UtilityHelper::ExchangeTwoListElement(a, b, c.i, c.j);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
    // The same list passed twice turns the call into a swap within it.
    std::vector<int> one{1, 2, 3};
    Proj_vemt::UtilityHelper::ExchangeTwoListElement(one, one, 0, 2);
    EXPECT_EQ(one, (std::vector<int>{3, 2, 1}));
}

// Counts its constructions, which shows whether the holder built a new instance or kept the old
// one.
struct Counted {
    Counted() { ++made; }
    static inline int made = 0;
};

TEST(SingleClass, TheExitHooksDropTheInstanceSoTheNextUseMakesANewOne) {
    using Single = UtilityMono::SingleClass<Counted>;
    // Drops an instance that may be left from before, so that the first use below really makes one
    // and adds its hook.
    Single::ResetForTests();
    Counted::made = 0;
    // The hook list is shared by the single instances, so the test compares with its present size
    // instead of expecting an empty list.
    const std::size_t hooks = UtilityMono::ExitGameActions().size();
    Counted* first = &Single::Instance();
    EXPECT_EQ(&Single::Instance(), first);
    ASSERT_EQ(UtilityMono::ExitGameActions().size(), hooks + 1) << "one hook per instance made";
    // The newest hook belongs to Counted, because no other instance was made since the size was
    // taken. Running it drops the instance, and the next use takes the count from 1 to 2.
    UtilityMono::ExitGameActions().back()();
    Single::Instance();
    EXPECT_EQ(Counted::made, 2);
    Single::ResetForTests();
}

} // namespace
