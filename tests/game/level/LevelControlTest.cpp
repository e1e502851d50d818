// The level flow: targets and their counting, the pass and its screens, the
// revive hold, refused levels and the loop past the last configured level.
#include "tests/game/level/LevelTestSupport.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/pool/NormalPool.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/PooledSceneObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/config/LevelConfig.h"

#include <functional>
#include <limits>

using namespace Proj_vemt;
using LevelTesting::LevelFixture;
using LevelTesting::LevelRow;
using LevelTesting::LevelTables;

namespace {

// Stands in the food position of a target pair and is also the key of that target's progress.
constexpr int Any = LevelControl::AnyFoodTarget;

class LevelFlowTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Level 1 needs five of food 1001 and ten of any food, 15 in total. Most tests below play
        // it, and several of their numbers follow from that sum. The last argument is the level
        // the loop returns to.
        UseTables(LevelTables({{1, {{1001, 5}, {Any, 10}}}, {2, {{1002, 1}}}, {3, {{1003, 2}}}}, 2));
    }
};

// ---- targets ----------------------------------------------------------------------

TEST_F(LevelFlowTest, StartSetsTheTargetsInRuleOrderAndAnnouncesTheLevel) {
    ASSERT_TRUE(level.Level_Start());
    EXPECT_EQ(level.targets, (std::vector<LevelControl::Target>{{1001, 5}, {Any, 10}}));
    EXPECT_EQ(level.TargetSum, 15);
    EXPECT_EQ(level.TargetCount, 0);
    // The whole list is compared, so an extra event or a swapped order fails as well.
    EXPECT_EQ(events, (std::vector<std::string>{"LevelChange", "RefreshTarget"}));
    EXPECT_EQ(sdk.Count("上报关卡开始：1"), 1);
    EXPECT_EQ(screens.Count(LevelScreens::GuideUI), 1); // level 1, tutorial not finished
    // With the tutorial marked as finished, starting level 1 again must not open the guide a
    // second time; the count stays at 1.
    level.isGuideEnd = true;
    level.Level_Start();
    EXPECT_EQ(screens.Count(LevelScreens::GuideUI), 1);
}

TEST_F(LevelFlowTest, ClearsCountTowardTheirFoodAndTheAnyFoodTarget) {
    level.isGuideEnd = true;
    ASSERT_TRUE(level.Level_Start());
    struct Step {
        int food;
        int foodProgress, anyProgress, count;
        bool passed;
    };
    // A clear of 1001 counts toward its own target and toward any food, so the total rises by 2.
    // Food without a target of its own adds 1. After five of 1001 and one of 1002 the total is 5 +
    // 6 = 11; four more clears that count only toward any food bring it to 15 and pass the level.
    const Step steps[] = {
        {1001, 1, 1, 2, false}, {1001, 2, 2, 4, false}, {1002, 2, 3, 5, false}, {1001, 3, 4, 7, false},
        {1001, 4, 5, 9, false}, {1001, 5, 6, 11, false},
        {1001, 5, 7, 12, false}, // the sixth counts only toward any food
        {1003, 5, 8, 13, false}, {1002, 5, 9, 14, false}, {1002, 5, 10, 15, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("after " + std::to_string(step.food) + ", count " + std::to_string(step.count));
        Clear(step.food);
        EXPECT_EQ(level.TargetProgress[1001], step.foodProgress);
        EXPECT_EQ(level.TargetProgress[Any], step.anyProgress);
        EXPECT_EQ(level.TargetCount, step.count);
        EXPECT_EQ(level.EndGame, step.passed);
    }
    // One refresh from the start of the level and one for each of the ten clears, including those
    // that touch only the any-food target.
    EXPECT_EQ(EventsNamed("RefreshTarget"), 1 + 10);
}

TEST_F(LevelFlowTest, RestTargetsListWhatIsMissingInTargetOrder) {
    level.Level_Start();
    Clear(1001, 2);
    // Two clears of 1001 leave 5 - 2 = 3 of that food and 10 - 2 = 8 of any food.
    EXPECT_EQ(level.GetRestTarget(), (std::vector<LevelControl::Target>{{1001, 3}, {Any, 8}}));
    Clear(1001, 3);
    Clear(1002, 4);
    // Five of 1001 and four of 1002 make nine for any food, so one is missing. The finished 1001
    // target is left out of the list and not shown with 0.
    EXPECT_EQ(level.GetRestTarget(), (std::vector<LevelControl::Target>{{Any, 1}}));
    Clear(1002);
    // With nothing missing the result holds no list at all, which callers must test before reading
    // it.
    EXPECT_FALSE(level.GetRestTarget());
}

TEST_F(LevelFlowTest, RestartKeepsTheLevelAndStarsAndCountsAfresh) {
    level.Level_Start();
    level.AddStar(2);
    // Three of five leaves the level open, so the restart happens in the middle of play and has
    // real progress to drop.
    Clear(1001, 3);
    level.Level_ReStart();
    EXPECT_EQ(level.CurLevel(), 1);
    EXPECT_EQ(level.configLevel(), 1);
    EXPECT_EQ(level.curLevelGetStarNum, 2);
    EXPECT_EQ(level.TargetProgress[1001], 0);
    EXPECT_EQ(level.TargetCount, 0);
}

// ---- the pass ----------------------------------------------------------------------

TEST_F(LevelFlowTest, PassAdvancesTheCountersAndOpensTheTipThenTheSettleScreenOnce) {
    level.Level_Start();
    // Five of 1001 finish that target and bring any food to 5; the five of 1002 bring it to 10,
    // which meets the total of 15.
    Clear(1001, 5);
    Clear(1002, 5);
    ASSERT_TRUE(level.EndGame);
    EXPECT_EQ(sdk.Count("上报关卡结束：1"), 1);
    // The counters move on at the pass itself, before the player has closed any screen.
    EXPECT_EQ(level.CurLevel(), 2);
    EXPECT_EQ(level.configLevel(), 2);
    EXPECT_EQ(level.TodayPassLevel(), 1);
    EXPECT_EQ(level.PlayedLevel(), 1);
    // The current level is already 2 here, so whatever describes the finished level must read the
    // played level's row instead.
    ASSERT_EQ(level.GetPlayedLevelConfig()->id, 1);

    const auto* tip = screens.Last(LevelScreens::TipUI);
    ASSERT_TRUE(tip && tip->closeAction);
    ASSERT_EQ(tip->args.size(), 1u);
    EXPECT_TRUE(tip->args[0].Is<std::string>());
    EXPECT_EQ(screens.Count(LevelScreens::SettleUI), 0);
    // Copied before it runs: the action opens another screen, and the recorded entry that tip
    // points to may move when the list grows.
    const auto close = tip->closeAction;
    close();
    // A second close of the same tip must not open a second settle screen.
    close();
    EXPECT_EQ(screens.Count(LevelScreens::SettleUI), 1);
}

TEST_F(LevelFlowTest, NothingCountsOrPassesAgainAfterThePass) {
    level.Level_Start();
    Clear(1001, 5);
    Clear(1002, 5);
    ASSERT_TRUE(level.EndGame);
    // Baseline taken after the pass, so that refreshes caused by late clears can be told from
    // those before it.
    const int refreshes = EventsNamed("RefreshTarget");
    // Removals still playing on the won board, and a board that fills after.
    Clear(1001, 3);
    // A board that fills after the win neither opens the revive screen nor undoes the pass.
    level.OnBoardFull();
    EXPECT_EQ(level.TargetCount, 15);
    EXPECT_EQ(EventsNamed("RefreshTarget"), refreshes);
    EXPECT_EQ(screens.Count(LevelScreens::TipUI), 1);
    EXPECT_EQ(screens.Count(LevelScreens::ReviveUI), 0);
    EXPECT_EQ(level.CurLevel(), 2);
    // The text has no level number, so a second end report for the next level would be counted
    // too.
    EXPECT_EQ(sdk.Count("上报关卡结束："), 1);
}

TEST_F(LevelFlowTest, APassCountsOncePerLevelWhateverCallsIt) {
    struct Case {
        const char* name;
        std::function<void(LevelControl&)> before;
        int expectedLevel;
    };
    // Each case brings the level to a state in which one more pass must change nothing. The first
    // calls LevelPass right after the start, which shows that the call passes without looking at
    // the targets. The last two end the run without a pass, so the level stays at 1.
    const Case cases[] = {
        {"a second pass", [](LevelControl& l) { l.Level_Start(); l.LevelPass(); }, 2},
        {"a pass after the board's own", [this](LevelControl& l) { l.Level_Start(); Clear(1001, 5); Clear(1002, 5); }, 2},
        {"a pass after the give-up", [](LevelControl& l) { l.Level_Start(); l.OnBoardFull(); l.LevelGiveUp(); }, 1},
        {"a pass on the home screen", [](LevelControl& l) { l.Level_Start(); l.Level_BackToHome(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one level control, and some of them advance it, so each begins again
        // from level 1.
        level.SetCurLevel(1);
        level.SetConfigLevel(1);
        c.before(level);
        // Read after the case's own steps, so only the effect of the extra LevelPass is measured.
        const int tips = screens.Count(LevelScreens::TipUI);
        const int passed = level.TodayPassLevel();
        level.LevelPass();
        EXPECT_EQ(level.CurLevel(), c.expectedLevel);
        EXPECT_EQ(level.TodayPassLevel(), passed);
        EXPECT_EQ(screens.Count(LevelScreens::TipUI), tips);
        // Leaves the level, so the next case does not begin inside this one's run.
        level.Level_BackToHome();
    }
}

// ---- the revive hold ----------------------------------------------------------------------

TEST_F(LevelFlowTest, AFullBoardHoldsTheLevelUntilTheReviveOrTheGiveUp) {
    struct Case {
        const char* name;
        bool revive;
        bool clearsMeetTheTargets; // clears still on their way when the board filled
        bool passes;
    };
    const Case cases[] = {
        {"revived, targets met under the screen", true, true, true},
        {"revived, targets still open", true, false, false},
        // Met targets win over the full board: giving up cannot lose them.
        {"given up, targets met under the screen", false, true, true},
        {"given up, targets still open", false, false, false},
    };
    int passes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Screens and the revive count are cleared for each case, which lets the checks below use
        // plain numbers.
        screens.opened.clear();
        level.reviveTime = 0;
        level.Level_Start();
        // Four clears of 1001 count 4 for that food and 4 for any food, so 8 of 15 are done when
        // the board fills.
        Clear(1001, 4);
        level.OnBoardFull();
        level.OnBoardFull(); // the double's second check
        EXPECT_EQ(screens.Count(LevelScreens::ReviveUI), 1);
        // A full board opens the revive screen without arguments, unlike LevelFail, which passes
        // one.
        EXPECT_TRUE(screens.Last(LevelScreens::ReviveUI)->args.empty());
        // The fifth 1001 makes 5 and 5, and five of 1002 bring any food to 10, so the total is 15.
        // Clears still count while the level is on hold.
        if (c.clearsMeetTheTargets) {
            Clear(1001);
            Clear(1002, 5);
            EXPECT_EQ(level.TargetCount, 15);
        }
        // Meeting the targets does not pass the level during the hold; the pass waits for the
        // revive or the give-up.
        EXPECT_FALSE(level.EndGame);
        EXPECT_TRUE(level.IsWaitingRevive());
        if (c.revive) {
            EXPECT_TRUE(level.LevelRevive());
            EXPECT_EQ(level.reviveTime, 1);
            EXPECT_FALSE(level.LevelRevive()); // not on hold any more
        } else {
            level.LevelGiveUp();
            // Giving up fails the level only if targets are still open; with all of them met it
            // ends as a pass.
            EXPECT_EQ(level.IsFailed(), !c.passes);
            // A clear that arrives after the give-up must not revive or pass the level; the checks
            // below the branch would show it.
            Clear(1001);
            EXPECT_FALSE(level.LevelRevive());
        }
        EXPECT_EQ(level.EndGame, c.passes);
        EXPECT_EQ(level.CurLevel(), c.passes ? 2 : 1);
        // The bool adds 0 or 1, giving 2 over the four cases. The end report is expected for
        // passes only, so a failed run sends none.
        passes += c.passes;
        // Reset for the next case: back to level 1.
        level.SetCurLevel(1);
        level.SetConfigLevel(1);
    }
    EXPECT_EQ(sdk.Count("上报关卡结束："), passes);
}

// The placement that meets the last target may also leave no room (for a
// waiting double plate): the level passes, no revive screen opens.
TEST_F(LevelFlowTest, MetTargetsWinBeforeTheBoardFullCheck) {
    level.Level_Start();
    // Five of 1001 and four of 1002 make 5 + 9 = 14, one short of the 15 needed.
    Clear(1001, 5);
    Clear(1002, 4);
    ASSERT_FALSE(level.EndGame);
    // The last clear lands, and the board-full check runs before the pass check.
    level.Clean(1002);
    // OnBoardFull has to look at the targets before it opens the revive screen. The pass is
    // expected from this call, as CheckPass is called only later.
    level.OnBoardFull();
    EXPECT_TRUE(level.EndGame);
    EXPECT_FALSE(level.IsWaitingRevive());
    EXPECT_EQ(screens.Count(LevelScreens::ReviveUI), 0);
    EXPECT_EQ(screens.Count(LevelScreens::TipUI), 1);
    EXPECT_EQ(level.CurLevel(), 2);
    level.CheckPass();
    EXPECT_EQ(level.CurLevel(), 2) << "passed once";
}

TEST_F(LevelFlowTest, LevelFailTellsTheReviveScreenWhetherThisIsAChallengeRun) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "challenge" : "level");
        // Started anew for each value. The events of the start are cleared afterwards, so the list
        // below holds only what LevelFail sends.
        level.Level_Start();
        level.isChallengeRun = challenge;
        events.clear();
        level.LevelFail(LevelFailType::NoEnoughLocation);
        EXPECT_EQ(events, (std::vector<std::string>{"LevelStateChange:4"}));
        const auto* revive = screens.Last(LevelScreens::ReviveUI);
        ASSERT_TRUE(revive);
        ASSERT_EQ(revive->args.size(), 1u);
        // The revive screen gets an int, 1 for a challenge run and 0 for a normal level, so it has
        // to be read as an int and not as a bool.
        EXPECT_EQ(revive->args[0].Get<int>(), challenge ? 1 : 0);
    }
}

// ---- refused levels ----------------------------------------------------------------------

TEST_F(LevelFixture, ALevelWithBadTablesIsRefusedWholeWithAnErrorLine) {
    // Row 1 names food 1001 twice. The two counts are neither added up nor cut to the first one;
    // the row as a whole cannot be played.
    UseTables(LevelTables({{1, {{1001, 2}, {1002, 1}, {1001, 3}}}, {2, {{1002, 1}}}}, 1));
    EXPECT_GE(bundle->ErrorsWith("names target food 1001 twice"), 1);
    // Drops the errors from loading, so the exact count below covers only the refused start.
    bundle->errors.clear();
    EXPECT_FALSE(level.Level_Start());
    EXPECT_EQ(bundle->ErrorsWith("level 1 (row 1) has no playable configuration"), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sdk.Count("上报关卡开始："), 0);
    EXPECT_TRUE(level.targets.empty());
    // No level is running, so clears do not count, a full board opens nothing, and the empty
    // target list must not be taken as met.
    Clear(1001, 6);
    level.OnBoardFull();
    EXPECT_FALSE(level.EndGame);
    EXPECT_EQ(level.TargetCount, 0);
    EXPECT_TRUE(screens.opened.empty());
    // A level missing its row is refused the same way.
    level.SetConfigLevel(7);
    EXPECT_FALSE(level.Level_Start());
    // Looking up an id without a row gives nothing, not a neighbouring or first row.
    EXPECT_FALSE(level.GetLevelConfigById(7));
}

// ---- the loop past the last level ----------------------------------------------------------------------

TEST(LevelLoopRule, ConfigIdOfLevel) {
    struct Case {
        int level, rows, loop, id;
    };
    // Levels up to the row count play their own row. Above it the id is loop + (level - rows - 1)
    // % (rows - loop + 1). With 5 rows and loop 3, level 8 gives 3 + 2 % 3 = 5 and level 9 gives 3
    // + 3 % 3 = 3. With loop 5 the span is a single row, so row 5 repeats.
    const Case cases[] = {
        {1, 5, 3, 1}, {5, 5, 3, 5}, {6, 5, 3, 3}, {7, 5, 3, 4}, {8, 5, 3, 5}, {9, 5, 3, 3}, {300, 5, 3, 3 + (300 - 6) % 3},
        {6, 5, 5, 5}, {100, 5, 5, 5}, {6, 5, 1, 1}, {10, 5, 1, 5}, {11, 5, 1, 1},
        {6, 5, 0, 0}, {6, 5, 6, 0}, // a loop level outside the rows plays no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.rows) + ", loop " + std::to_string(c.loop));
        EXPECT_EQ(LevelControl::ConfigIdOfLevel(c.level, c.rows, c.loop), c.id);
    }
}

TEST_F(LevelFixture, PassesPastTheLastLevelLoopAndEveryRowMatchesTheLoopRule) {
    std::vector<LevelRow> rows;
    // Each row has a single target of one clear, so the loop below can finish a level by clearing
    // the food of its first target.
    for (int id = 1; id <= 5; ++id) rows.push_back({id, {{1000 + id % 3 + 1, 1}}});
    UseTables(LevelTables(rows, 3));
    level.isGuideEnd = true;
    // Forty passes play rows 1 to 5 once and then go round 3, 4, 5 many times, while the level
    // number keeps growing by one.
    for (int pass = 1; pass <= 40; ++pass) {
        SCOPED_TRACE("level " + std::to_string(level.CurLevel()));
        // Read before the pass, which advances configLevel.
        const int played = level.configLevel();
        ASSERT_EQ(level.GetCurLevelConfig()->Interface_id(), played);
        ASSERT_TRUE(level.Level_Start());
        Clear(level.targets.front().first);
        ASSERT_TRUE(level.EndGame);
        EXPECT_EQ(level.GetPlayedLevelConfig()->id, played);
        EXPECT_EQ(level.CurLevel(), pass + 1);
        // After row 5 the next row is 3, the loop level, not 1.
        EXPECT_EQ(level.configLevel(), played == 5 ? 3 : played + 1);
    }
}

TEST_F(LevelFixture, ALoopLevelOutsideTheRowsFallsBackToTheFirstAtLoad) {
    UseTables(LevelTables({{1, {{1001, 1}}}, {2, {{1002, 1}}}}, 9));
    EXPECT_EQ(bundle->ErrorsWith("LoopLevel 9 is outside 1..2"), 1);
    level.isGuideEnd = true;
    // Placed on the last of the two rows, so the next pass has to use the loop level.
    level.SetCurLevel(2);
    level.SetConfigLevel(2);
    level.Level_Start();
    Clear(1002);
    // The loop level 9 was replaced at load by 1, so the pass leads to row 1, and the level after
    // it can start.
    EXPECT_EQ(level.configLevel(), 1);
    EXPECT_TRUE(level.Level_Start());
}

// ---- gold ------------------------------------------------------------------------------

TEST_F(LevelFixture, GoldChangesGoThroughTheItemsAndACostAboveTheHoldingIsRefused) {
    ItemModule::GlobalItemManager::Instance().Init("", nullptr);
    EXPECT_TRUE(level.ChangeGold(50));
    // A cost of 80 against a holding of 50 is refused whole; the holding stays at 50 and does not
    // drop to 0.
    EXPECT_FALSE(level.ChangeGold(-80));
    EXPECT_EQ(ItemModule::GlobalItemManager::Instance().GetItemCount(1000), 50);
    // The most negative amount has no positive twin: refused even from the
    // largest holding, which it would otherwise leave at -1.
    auto& items = ItemModule::GlobalItemManager::Instance();
    items.SetItem(1000, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(items.ChangeGold(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(items.GetItemCount(1000), std::numeric_limits<std::int64_t>::max());
    items.SetItem(1000, 50);
    // The level's gold number is compared with a baseline, so the check does not depend on the
    // amount the record began with: 7 added and 2 spent make 5 more.
    const int record = level.CurGoldNum();
    level.AddGold(7);
    level.CostGold(2);
    EXPECT_EQ(level.CurGoldNum(), record + 5);
}

} // namespace

namespace {

// ---- the object pools ------------------------------------------------------------------

class LevelPoolsTest : public LevelFixture {
protected:
    // The level is torn down first, while the pool module still exists; only then are the modules
    // reset. The pools reference below must not be used after that.
    void TearDown() override {
        LevelFixture::TearDown();
        Framework::GameFrameEntry::ResetForTests();
    }
    // Gives null for a name without a pool, which the check after OnDispose relies on.
    Framework::ObjectPool<Framework::PooledSceneObject>* Pool(const char* name) const {
        return pools.GetObjectPool<Framework::PooledSceneObject>(name);
    }
    Framework::ObjectPoolManager& pools = Framework::GameFrameEntry::GetModule<Framework::ObjectPoolManager>();
};

TEST_F(LevelPoolsTest, InitialisingMakesBothPoolsAfreshEachUnderARootOfItsOwn) {
    for (int init = 1; init <= 2; ++init) { // a second start finds the names free again
        SCOPED_TRACE(init);
        // Called a second time without an OnDispose in between, so it must let go of the earlier
        // pools before it creates others under the same names.
        level.OnInit();
        ASSERT_TRUE(level.normalPool && level.cubePool);
        for (const char* name : {"normalPool", "cubePool"}) {
            SCOPED_TRACE(name);
            const auto* pool = Pool(name);
            ASSERT_TRUE(pool);
            EXPECT_EQ(pool->Capacity, 100);
            EXPECT_EQ(pool->ExpireTime, 180.0f);
            EXPECT_EQ(pool->AutoReleaseInterval, 180.0f);
        }
        EXPECT_EQ(level.PoolTrans()->sceneObject()->name(), "ObjectPool");
        EXPECT_EQ(level.CubePoolTrans()->sceneObject()->name(), "cubePool");
        EXPECT_EQ(level.PoolTrans(), level.PoolTrans()); // made once
        EXPECT_EQ(level.m_loaderGroup, nullptr);         // nothing to preload through without a resources module
    }
    level.OnDispose();
    // Each check joins both pools with an or, so it fails if even one remains. The level's own
    // pointers and the manager's named pools have to go together.
    EXPECT_FALSE(level.normalPool || level.cubePool);
    EXPECT_FALSE(Pool("normalPool") || Pool("cubePool"));
}

} // namespace
