// The prop counters: starting counts, grants and uses, their events and
// reports, and the limits of the counters.
#include "tests/game/level/LevelTestSupport.h"

#include "game/level/PropControl.h"
#include "tests/support/ErrorLines.h"

#include <limits>

using namespace Proj_vemt;

namespace {

// Tests the prop counters on top of the level fixture's loaded settings, counting each PropChanged
// event in one number that the tests compare with what a grant or use should send. The counters
// belong to a shared control, so they are disposed after each test, before the base fixture drops
// the tables. A test that runs several cases sets the counters and zeroes the event count for each
// of them.
class PropTest : public LevelTesting::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Added after the base SetUp, which clears all event listeners while loading the tables.
        Framework::MsgDispatcher::AddEventListener(GlobalEventType::PropChanged,
                                                   [this](const Framework::EventArgs*) { ++changes; });
    }
    void TearDown() override {
        props.OnDispose();
        LevelFixture::TearDown();
    }
    PropControl& props = PropControl::I();
    int changes = 0;
};

TEST_F(PropTest, ANewPlayerStartsWithTheConfiguredCounts) {
    // Compared with the loaded table, so a change to the configured counts does not break the
    // test.
    const SettingConfig& setting = ConfigMgr::Instance().settingConfig;
    EXPECT_EQ(props.MatchPropNum(), setting.InitMatchPropCount);
    EXPECT_EQ(props.ResortPropNum(), setting.InitResortPropCount);
    PropManager manager;
    manager.UpdateDataCallBack(R"({"resortPropNum":7,"matchPropNum":2})");
    EXPECT_EQ(manager.saveData.resortPropNum, 7);
    // Compares the whole text, so the field names and their order in the saved record are fixed
    // too. The two values differ, so swapped fields would show.
    EXPECT_EQ(Framework::Tools::Json::ToJson(manager.saveData), R"({"resortPropNum":7,"matchPropNum":2})");
}

TEST_F(PropTest, AUseSpendsOneOrNothing) {
    struct Case {
        ItemType type;
        int held;
        bool spent;
        int left;
    };
    // A coin has no counter here: its use is refused and the match counter, set to 5, stays at 5.
    const Case cases[] = {
        {ItemType::MatchProp, 2, true, 1}, {ItemType::MatchProp, 1, true, 0}, {ItemType::MatchProp, 0, false, 0},
        {ItemType::ResortProp, 1, true, 0}, {ItemType::ResortProp, 0, false, 0}, {ItemType::Coin, 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " holding " + std::to_string(c.held));
        // The counter not in use gets 9, so spending from the wrong one shows: a match prop at 0
        // would then be reported as spent.
        props.SetMatchPropNum(c.type == ItemType::ResortProp ? 9 : c.held);
        props.SetResortPropNum(c.type == ItemType::ResortProp ? c.held : 9);
        // Zeroed for each case, or the events of earlier cases would add up.
        changes = 0;
        EXPECT_EQ(props.UseProp(c.type), c.spent);
        const int left = c.type == ItemType::ResortProp ? props.ResortPropNum() : props.MatchPropNum();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(changes, c.spent ? 1 : 0); // "PropChanged" only for a spent prop
    }
}

TEST_F(PropTest, GrantsAnnounceEveryTimeAndCountersStayWithinTheirLimits) {
    Testing::ErrorLines errors;
    struct Case {
        ItemType type;
        int held, n, after;
        bool logged;
    };
    const int max = std::numeric_limits<int>::max();
    // The sum is held between 0 and the largest int, and a cut sum is logged: max - 1 plus 5 gives
    // max, 2 minus 5 gives 0. A coin grant changes no counter and logs nothing.
    const Case cases[] = {
        {ItemType::MatchProp, 3, 1, 4, false},     {ItemType::ResortProp, 3, 2, 5, false},
        {ItemType::MatchProp, max - 1, 5, max, true}, {ItemType::MatchProp, 2, -5, 0, true},
        {ItemType::Coin, 3, 10, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " +" + std::to_string(c.n));
        props.SetMatchPropNum(c.held);
        props.SetResortPropNum(c.held);
        errors.lines.clear();
        changes = 0;
        props.AddProp(c.type, c.n);
        EXPECT_EQ(c.type == ItemType::ResortProp ? props.ResortPropNum() : props.MatchPropNum(), c.after);
        // One event even when the sum was cut or the type has no counter, unlike a refused use,
        // which sends none.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(errors.Contains("PropControl.AddProp"), c.logged);
    }
}

TEST_F(PropTest, AVideoGrantThenUseLeavesTheCountAsItWas) {
    props.SetMatchPropNum(0);
    props.AddProp(ItemType::MatchProp, 1);
    EXPECT_TRUE(props.UseProp(ItemType::MatchProp));
    EXPECT_EQ(props.MatchPropNum(), 0);
    // One event from the grant and one from the use; setting the counter to 0 above adds none.
    EXPECT_EQ(changes, 2);
}

} // namespace
