/*
 * Checks how SettleUI pays for a won level: the plain reward through OnNext, or the reward times
 * the multiplier under a sweeping pointer once a video has been watched. The first two tests call
 * the static cell and multiplier rules without a screen. The others open the screen on the rig,
 * with level 4 won and 100 gold in hand, and call its handlers directly. Payment is read as the
 * change in gold, and often again after the screen has closed, to catch a second payout.
 */
#include "tests/game/screens/ScreenRig.h"
#include "tests/support/ErrorLines.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/screens/SettleUI.h"

#include <string>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::SettleUI;

// Each threshold belongs to the cell on its right: -180.01 is still cell 0, but -180 is cell 1,
// and 180 is already cell 4.
TEST(SettleUIZones, ThePointerPicksTheCellByFixedThresholds) {
    struct Case {
        float x;
        int zone;
    } cases[] = {{-250, 0}, {-180.01f, 0}, {-180, 1}, {-60.01f, 1}, {-60, 2}, {0, 2},
                 {59.99f, 2}, {60, 3}, {179.99f, 3}, {180, 4}, {250, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(SettleUI::ZoneOf(c.x), c.zone);
    }
}

TEST(SettleUIZones, ATableShortOfCellsCountsTheMissingOnesAsOne) {
    const std::vector<int> ratios{2, 3, 5};
    EXPECT_EQ(SettleUI::RatioAt(ratios, 2), 5);
    // Created before the two short lookups, so that it is listening when they log.
    Testing::ErrorLines errors;
    EXPECT_EQ(SettleUI::RatioAt(ratios, 4), 1);
    EXPECT_EQ(SettleUI::RatioAt({}, 0), 1);
    EXPECT_TRUE(errors.Contains("SettleADGetCoinRatio has 3 multipliers"));
}

class SettleUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // Level 4 was just won: the controller has moved on to level 5.
        level.SetCurLevel(4);
        level.SetConfigLevel(4);
        // Level_Start runs for level 4 only. Moving the numbers on to 5 without starting it leaves
        // 4 as the level played, which is the one to be paid.
        level.Level_Start();
        level.SetCurLevel(5);
        level.SetConfigLevel(5);
        SetGold(100);
    }
    std::shared_ptr<SettleUI> OpenSettle() {
        auto settle = Open<SettleUI>({}, 5);
        // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(settle);
        return settle;
    }
    float PointerX(SettleUI& settle) { return settle.Get<Kelvo::RectTransform>("imgRatioFlg")->anchoredPosition().x; }
    int reward = 30; // level 4's gold
};

TEST_F(SettleUITest, ShowsTheWonLevelsRewardAndEveryCellsMultiplier) {
    auto settle = OpenSettle();
    EXPECT_EQ(settle->GoldReward(), reward);
    EXPECT_EQ(settle->Get<Kelvo::Text>("txt_gold_addnum")->text, "+30");
    Kelvo::SceneObject* cells = settle->Get("objRatioV");
    const auto& ratios = Proj_vemt::ConfigMgr::Instance().settingConfig.SettleADGetCoinRatio;
    ASSERT_EQ(cells->childCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cells->GetChild(i)->GetComponentsInChildren<Kelvo::Text>().front()->text, "×" + std::to_string(ratios[i]));
}

TEST_F(SettleUITest, AfterTheLastLevelTheRewardIsTheLevelJustPlayed) {
    // Level 120 is the last row; passing it wraps the row to the loop level 21.
    level.SetCurLevel(120);
    level.SetConfigLevel(120);
    level.Level_Start();
    level.SetCurLevel(121);
    // The current level and the table row now differ, so a reward taken from the row before the
    // current one would wrongly give row 20's.
    level.SetConfigLevel(21);
    auto settle = OpenSettle();
    EXPECT_EQ(settle->GoldReward(), 565); // not row 20's 115
}

TEST_F(SettleUITest, ASweepOfNoLengthIsLoggedAndTakesOneSecond) {
    auto& settings = Proj_vemt::ConfigMgr::Instance().settingConfig;
    const int kept = settings.SettleRatioAniTime;
    settings.SettleRatioAniTime = 0;
    Testing::ErrorLines errors;
    auto settle = OpenSettle();
    Frames(10);
    EXPECT_TRUE(errors.Contains("SettleRatioAniTime must be positive"));
    // The strict bounds also fail on NaN, which dividing by a length of zero could produce.
    EXPECT_GT(PointerX(*settle), -250.0f);
    EXPECT_LT(PointerX(*settle), 250.0f);
    // The setting lives in the ConfigMgr singleton, so the old value is put back.
    settings.SettleRatioAniTime = kept;
}

TEST_F(SettleUITest, ThePointerSweepsAndTheCaptionFollowsItsCell) {
    auto settle = OpenSettle();
    std::vector<int> zones;
    for (int i = 0; i < 120; ++i) {
        Frame();
        // Records a cell only when it changes. Six entries among five cells mean that at least one
        // was entered again.
        if (zones.empty() || zones.back() != settle->RatioIndex()) zones.push_back(settle->RatioIndex());
    }
    // Left to right and back: every cell is visited.
    EXPECT_GE(zones.size(), 6u);
    const int ratio = Proj_vemt::ConfigMgr::Instance().settingConfig.SettleADGetCoinRatio[settle->RatioIndex()];
    EXPECT_EQ(settle->Get<Kelvo::Text>("texRatioCoin")->text, "+" + std::to_string(reward * ratio));
    // The caption uses a plain letter x, unlike the multiplication sign in the cells.
    EXPECT_EQ(settle->Get<Kelvo::Text>("texRatio")->text, "Claim x" + std::to_string(ratio));
}

TEST_F(SettleUITest, NextPaysThePlainRewardOnceAndStartsTheNextLevel) {
    auto settle = OpenSettle();
    settle->OnNext();
    // The second press comes before any frame has run, so the screen is still there and has to
    // ignore it itself.
    settle->OnNext();
    EXPECT_EQ(Gold(), 100 + reward);
    Seconds(1.5);
    EXPECT_FALSE(IsOpen<SettleUI>());
    EXPECT_EQ(level.PlayedLevel(), 5);
    EXPECT_EQ(Gold(), 100 + reward);
}

TEST_F(SettleUITest, AWatchedVideoPaysTheMultiplierTheLastPointerCellShowed) {
    auto settle = OpenSettle();
    Frames(30);
    settle->OnVideoPress(true);
    Frames(30); // the pointer sweeps on while the video plays
    settle->OnVideoResult(true);
    // Read after the result, because the cell at that moment sets the multiplier, not the one at
    // the press. The pointer then stands still, so the index keeps matching what was paid.
    const int zone = settle->RatioIndex();
    const int ratio = Proj_vemt::ConfigMgr::Instance().settingConfig.SettleADGetCoinRatio[zone];
    EXPECT_EQ(Gold(), 100 + reward * ratio);
    const float stopped = PointerX(*settle);
    Frames(10);
    EXPECT_EQ(PointerX(*settle), stopped);
    EXPECT_EQ(settle->RatioIndex(), zone);
}

TEST_F(SettleUITest, EachChoiceIsActedOnOnce) {
    struct Step {
        const char* name;
        void (*act)(SettleUI&);
    };
    const Step next{"next", [](SettleUI& s) { s.OnNext(); }};
    const Step press{"video press", [](SettleUI& s) { s.OnVideoPress(true); }};
    const Step watched{"video watched", [](SettleUI& s) { s.OnVideoResult(true); }};
    const Step skipped{"video skipped", [](SettleUI& s) { s.OnVideoResult(false); }};
    struct Case {
        std::vector<Step> steps;
        bool video; // the video pays
    } cases[] = {
        {{next, press, watched, next}, false},
        {{press, watched, next, press, watched}, true},
        {{press, next, watched}, true},     // next waits while the video plays
        {{press, skipped, next, watched}, false},
        {{watched, next}, false},           // a result nobody waits for pays nothing
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const Step& s : c.steps) trace += std::string(s.name) + ", ";
        SCOPED_TRACE(trace);
        // Earlier cases paid into the same account, so the gold goes back to 100 before each one.
        SetGold(100);
        auto settle = OpenSettle();
        // The steps run back to back with no frames between them, so the screen's own state must
        // reject the extra ones, not its closing.
        for (const Step& s : c.steps) s.act(*settle);
        const int paid = Gold() - 100;
        if (c.video) {
            // The cell under the pointer isn't fixed here, so any multiplier above one will do:
            // times 3 pays 90, which divides by 30 and exceeds it.
            EXPECT_EQ(paid % reward, 0) << paid; // a multiple of the reward
            EXPECT_GT(paid, reward);
        } else {
            EXPECT_EQ(paid, reward);
        }
        Seconds(1.5);
        EXPECT_FALSE(IsOpen<SettleUI>());
        EXPECT_EQ(Gold() - 100, paid);
    }
}

TEST_F(SettleUITest, Screenshot) {
    auto settle = OpenSettle();
    // With the 5 frames from opening this makes 42 fixed steps, or 0.84 s, so the pointer is drawn
    // at the same point of its sweep on each run.
    Frames(37);
    Shot("settle");
}

} // namespace
