// Levels played end to end from recorded pointer scripts: drags from the
// ready area through the touch control, placements, transfers and clears on
// the board, and the level flow's pass, screens and saved record.
#include "tests/game/level/LevelReplaySupport.h"

#include "data/json/Json.h"

using namespace Proj_vemt;

namespace {

// Opens a level on either the authored or a crowded table, sends a recorded script through the
// window, then reads the board, the level control and the recorded screens and reports. The
// scripts hold positions, not plates, so they depend on the fixture's fixed random seed and on the
// level being set up before OpenLevel deals. The replay settles the board before it returns, but a
// prop or restart called directly needs its own frames before the board is read. Screens are only
// recorded here, so nothing closes them unless a test runs their close action.
class LevelReplayTest : public LevelTesting::LevelReplayFixture {
protected:
    // Level 2 deals three different foods of six on every plate and asks
    // for forty 1001 plates, so the board fills long before a win.
    void OpenCrowdedLevel() {
        UseLevelTables(LevelTesting::LevelTables(
            {{1, {{1001, 2}}}, {2, {{1001, 40}}, {1001, 1002, 1003, 1004, 1005, 1006}, {1, 1, 98}, {0, 0, 1}}}, 1));
        // Set after the tables, because UseLevelTables starts the level control again, and before
        // OpenLevel, which takes the ready plates from the current level and its rule.
        level.SetCurLevel(2);
        level.SetConfigLevel(2);
        OpenLevel();
    }
    // The flag must be set before OpenLevel, since Level_Start runs inside it.
    void OpenTutorial() {
        level.isGuideEnd = true;
        OpenLevel();
    }
    std::vector<Cell> EmptyCells() const {
        std::vector<Cell> empty;
        for (int x = 0; x < PlaneBoard::row; ++x)
            for (int y = 0; y < PlaneBoard::column; ++y)
                if (!board->board.GetElement({x, y})) empty.push_back({x, y});
        return empty;
    }
};

TEST_F(LevelReplayTest, TheTutorialLevelIsWonByItsReplay) {
    OpenLevel();
    // The report line ends in the level number, so a start of another level would not be counted.
    EXPECT_EQ(sdk.Count("上报关卡开始：1"), 1);
    EXPECT_EQ(screens.Count(LevelScreens::GuideUI), 1);

    Replay("level1_win.replay");

    EXPECT_TRUE(level.EndGame);
    EXPECT_TRUE(level.isGuideEnd) << "the tutorial ends with the first drops";
    // Lower bounds, so a clear that takes more plates than these does not fail the test.
    EXPECT_GE(level.TargetProgress[1001], 2);
    EXPECT_GE(level.TargetProgress[1002], 1);
    EXPECT_EQ(sdk.Count("上报关卡结束：1"), 1);
    const auto* tip = screens.Last(LevelScreens::TipUI);
    ASSERT_TRUE(tip && tip->closeAction) << "the win tip opened";
    tip->closeAction();
    EXPECT_EQ(screens.Count(LevelScreens::SettleUI), 1);

    // The record goes to "LevelManager" with the next level.
    Framework::DataManagerPool::Instance().SaveData();
    // A second manager outside the pool reads the record back, so the checks see what was stored
    // and not the live level.
    LevelManager reader;
    const std::string saved = reader.ReadLocalData();
    const auto record = Framework::Tools::Json::ToObject<LevelSaveData>(saved);
    ASSERT_TRUE(record) << saved;
    EXPECT_EQ(record->level, 2);
    EXPECT_EQ(record->configLevel, 2);
    EXPECT_EQ(record->TodayPassLevel, 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(bundle->errors.empty()) << bundle->errors.front();
}

TEST_F(LevelReplayTest, ARestartClearsTheBoardAndDealsTheLevelNowDue) {
    OpenTutorial();
    Replay("level1_place.replay");
    // Without a plate on the board, the empty board after the restart would prove nothing.
    ASSERT_FALSE(board->board.boardElements.empty());
    level.Level_ReStart();
    Frames(60);
    EXPECT_TRUE(board->board.boardElements.empty());
    EXPECT_EQ(level.TargetCount, 0);
    EXPECT_TRUE(level.IsPlaying());

    // After the pass, the restart deals and starts the next level.
    level.Level_ReStart();
    Replay("level1_win.replay");
    ASSERT_TRUE(level.EndGame);
    // The win tip's close action is not run in this test, so the step to level 2 has to come
    // without it.
    level.Level_ReStart();
    Frames(60);
    EXPECT_EQ(level.CurLevel(), 2);
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_TRUE(board->board.boardElements.empty());
    EXPECT_EQ(sdk.Count("上报关卡开始：2"), 1);
    const auto levelOne = ReadyPlateGenerator::kLevelOnePlates;
    bool dealtByRule = false;
    // One differing plate is enough, as a rule may deal some plate equal to a fixed one.
    for (std::size_t i = 0; i < board->ReadyElement().size(); ++i)
        dealtByRule |= board->ReadyElement()[i]->itemArray != levelOne[i];
    EXPECT_TRUE(dealtByRule) << "level 2's rule, not the tutorial's fixed plates";
    // One child in each holder means the old plates are gone and the new ones are not stacked on
    // them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ParInistance::Instance()->refreshPar->GetChild(i)->childCount(), 1);
}

TEST_F(LevelReplayTest, AFullBoardOpensTheReviveScreenAndTheReviveClearsAPlus) {
    OpenCrowdedLevel();
    Replay("level2_fill.replay");
    ASSERT_EQ(screens.Count(LevelScreens::ReviveUI), 1);
    EXPECT_TRUE(level.IsWaitingRevive());
    EXPECT_TRUE(EmptyCells().empty());
    // Taken before the revive, to show below that its removals leave the count alone.
    const int counted = level.TargetCount;

    ASSERT_TRUE(board->UseReviveProp());
    ASSERT_TRUE(level.LevelRevive());
    Frames(60);
    // One plate and every neighbour it had: a plus, cut by the board's edge.
    const std::vector<Cell> empty = EmptyCells();
    // A corner plate has two neighbours, an edge plate three and an inner plate four, so 3 to 5
    // cells are emptied.
    ASSERT_GE(empty.size(), 3u);
    ASSERT_LE(empty.size(), 5u);
    const auto isEmpty = [&empty](Cell c) { return std::find(empty.begin(), empty.end(), c) != empty.end(); };
    int centres = 0;
    for (const Cell c : empty) {
        // Adds 1 for an empty neighbour and 100 for one still holding a plate, so a cell matches
        // only if all its neighbours on the board are empty and no other cell is. With (0,0),
        // (1,0) and (0,1) empty, (0,0) gives 3 and matches; (1,0) gives over 100 because (2,0) is
        // still filled.
        std::size_t plus = 1;
        for (const Cell d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}})
            if (PlaneBoard::IsInside(c + d)) plus += isEmpty(c + d) ? 1 : 100;
        centres += plus == empty.size();
    }
    EXPECT_EQ(centres, 1);
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_EQ(level.reviveTime, 1);
    EXPECT_EQ(level.TargetCount, counted) << "revive removals count toward nothing";
}

TEST_F(LevelReplayTest, TheHintRemovesTheTappedPlateWithoutCounting) {
    OpenTutorial();
    Replay("level1_place.replay");
    ASSERT_TRUE(board->board.GetElement({2, 1}));
    board->UseHint();
    Replay("hint_tap.replay");
    EXPECT_FALSE(board->board.GetElement({2, 1}));
    EXPECT_FALSE(board->isUsingHint);
    EXPECT_EQ(level.TargetCount, 0);
}

TEST_F(LevelReplayTest, TheMovePropCarriesABoardPlateToAnEmptyCell) {
    OpenTutorial();
    Replay("level1_place.replay");
    // Kept to compare by address later: the same plate has to arrive, not a new one like it.
    Element* plate = board->board.GetElement({2, 1});
    ASSERT_TRUE(plate);
    board->UseMove();
    Replay("move_drag.replay");
    EXPECT_FALSE(board->board.GetElement({2, 1}));
    EXPECT_EQ(board->board.GetElement({4, 3}), plate);
    EXPECT_FALSE(board->isUsingMove);
}

TEST_F(LevelReplayTest, TheRefreshDealsNewReadyPlatesThatCanBePlaced) {
    OpenCrowdedLevel();
    const ElementPtr before = board->ReadyElement()[0];
    ASSERT_TRUE(board->UseRefresh());
    Frames(2);
    const ElementPtr after = board->ReadyElement()[0];
    // Compares plate objects and not their foods, which a new deal could repeat.
    EXPECT_NE(after, before);
    Replay("holder0_to_0_0.replay");
    EXPECT_EQ(board->board.GetElement({0, 0}), after.get());
}

} // namespace
