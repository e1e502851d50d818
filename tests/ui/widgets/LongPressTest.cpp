// Long-press triggers on a fixed 0.25 s game clock.
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Framework;

namespace {

// Puts a plain trigger and a long-press-or-click trigger on one object and feeds them the same
// events. Both write to calls, so a test can compare what fired and in which order.
class LongPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // 0.25 has an exact binary form, so the sums 0.5 and 0.75 carry no rounding error into the
        // threshold checks.
        Kelvo::Time::setFixedStep(0.25);
        auto* object = Kelvo::SceneObject::Create("btn_hold");
        plain = object->AddComponent<LongPressEventTrigger>();
        both = object->AddComponent<LongPressOrClickEventTrigger>();
        plain->onLongPress.AddListener([this] { calls.push_back("plain:long"); });
        both->onLongPress.AddListener([this] { calls.push_back("both:long"); });
        both->onClick.AddListener([this] { calls.push_back("both:click"); });
        Kelvo::Engine::RunFrame();
    }
    void TearDown() override { Kelvo::Engine::Reset(); }

    // One pointer event to both triggers, or "frame" for one engine frame.
    void Do(const std::string& step, float delta = 0) {
        Kelvo::PointerEventData data;
        data.delta = {delta, 0};
        // Events go straight to the handlers, without a raycast. The cast gives both entries the
        // same pointer type, which the braced list needs.
        for (LongPressEventTrigger* trigger : {plain, static_cast<LongPressEventTrigger*>(both)}) {
            if (step == "down") trigger->OnPointerDown(data);
            if (step == "up") trigger->OnPointerUp(data);
            if (step == "exit") trigger->OnPointerExit(data);
            if (step == "click") trigger->OnPointerClick(data);
        }
        // Outside the loop, so that a "frame" step advances the clock once and not once per
        // trigger.
        if (step == "frame") Kelvo::Engine::RunFrame();
    }

    LongPressEventTrigger* plain = nullptr;
    LongPressOrClickEventTrigger* both = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LongPressTest, Table) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> steps;
        std::vector<std::string> expected;
    };
    // With 0.25 s frames the 0.7 s threshold is passed in the third frame, at 0.75 s. Holding for
    // a fourth adds no second call. A release that moved 11 px ends the press, while one of
    // exactly 10 px does not: without a click after it, the long press still fires.
    const Case cases[] = {
        {"held 1 s fires once after 0.7 s, release swallowed",
         {{"down", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}, {"up", 0}, {"click", 0}},
         {"plain:long", "both:long"}},
        {"short tap clicks, no long press later",
         {{"down", 0}, {"frame", 0}, {"up", 0}, {"click", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}},
         {"both:click"}},
        {"slide off before the threshold",
         {{"down", 0}, {"frame", 0}, {"exit", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}},
         {}},
        {"fast release (11 px) cancels at once",
         {{"down", 0}, {"up", 11}, {"frame", 0}, {"frame", 0}, {"frame", 0}, {"frame", 0}},
         {}},
        {"release of exactly 10 px keeps the press",
         {{"down", 0}, {"up", 10}, {"frame", 0}, {"frame", 0}, {"frame", 0}},
         {"plain:long", "both:long"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        for (const auto& [step, delta] : c.steps) Do(step, delta);
        EXPECT_EQ(calls, c.expected);
        // Ends a press that is still open, such as one released without a click, so that it cannot
        // fire in the next row.
        Do("exit");
    }
}

TEST_F(LongPressTest, FiresInTheFirstFrameAfterTheThreshold) {
    Do("down");
    Do("frame"); // 0.25
    Do("frame"); // 0.5
    EXPECT_TRUE(calls.empty());
    Do("frame"); // 0.75
    // One call from each trigger. 0.5 s is still below the threshold and 0.75 s is the first frame
    // time above it.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LongPressTest, PausedClockHoldsThePress) {
    Kelvo::Time::setTimeScale(0);
    Do("down");
    // Six frames would be 1.5 s on a running clock, well past the threshold.
    for (int i = 0; i < 6; ++i) Do("frame");
    EXPECT_TRUE(calls.empty());
    Kelvo::Time::setTimeScale(1);
    // The press survives the pause with nothing counted, so it needs the full three frames
    // afterwards.
    for (int i = 0; i < 3; ++i) Do("frame");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain:long", "both:long"}));
}

TEST_F(LongPressTest, ZeroThresholdFiresNextFrame) {
    // The threshold belongs to each trigger. The other one keeps its own and cannot fire after a
    // single frame of 0.25 s.
    plain->durationThreshold = 0;
    Do("down");
    Do("frame");
    // front() on an empty list is undefined, so the test stops here if nothing fired.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "plain:long");
}

} // namespace
