#include "tests/game/screens/ScreenRig.h"

#include "engine/ui/graphics/Text.h"
#include "game/screens/FailUI.h"
#include "game/screens/ReviveUI.h"
#include "game/screens/UILevelScreens.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::FailUI;
using Proj_vemt::UI::MainMenu::ReviveUI;

class ReviveUITest : public ScreenTesting::ScreenRig {
protected:
    // A level lost for want of room: held for the revive screen.
    std::shared_ptr<ReviveUI> LoseAndOpen(int gold) {
        EXPECT_TRUE(level.Level_Start());
        level.OnBoardFull();
        EXPECT_TRUE(level.IsWaitingRevive());
        SetGold(gold);
        return Open<ReviveUI>();
    }
    static bool Visible(Kelvo::SceneObject* object) {
        return object && object->activeInHierarchy() && object->transform()->localScale().x > 0.5f;
    }
    std::string PriceText(const ReviveUI& screen, const char* name) const { return screen.Get<Kelvo::Text>(name)->text; }
};

TEST_F(ReviveUITest, EachReviveOfALevelCostsTheNextPrice) {
    // ReviveGoldCost is 100, 200, 300: the first revive of a level costs the first price.
    ASSERT_TRUE(level.Level_Start());
    for (int expected : {100, 200, 300, 300}) {
        SCOPED_TRACE(expected);
        const int revivesBefore = level.reviveTime;
        level.OnBoardFull();
        SetGold(1000);
        auto screen = Open<ReviveUI>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Price(), expected);
        EXPECT_EQ(PriceText(*screen, "txt_cost_gold"), std::to_string(expected));
        EXPECT_EQ(level.reviveTime, revivesBefore); // an offer alone counts nothing
        screen->GoldRevive();
        EXPECT_EQ(Gold(), 1000 - expected);
        EXPECT_EQ(level.reviveTime, revivesBefore + 1);
        Seconds(0.6);
        EXPECT_FALSE(IsOpen<ReviveUI>());
    }
}

TEST_F(ReviveUITest, AChallengeReviveCostsTheChallengePrice) {
    ASSERT_TRUE(level.Level_Start());
    level.OnBoardFull();
    SetGold(500);
    auto screen = Open<ReviveUI>({ReviveUI::challengeMode});
    EXPECT_EQ(screen->Mode(), ReviveUI::challengeMode);
    EXPECT_EQ(screen->Price(), 200);
}

TEST_F(ReviveUITest, OneChoicePerOfferWhateverOrderThePressesComeIn) {
    auto screen = LoseAndOpen(1000);
    Shot("revive");
    // Gold, then a late video result, then gold again: charged once, revived once.
    screen->GoldRevive();
    screen->OnVideoResult(true);
    screen->GoldRevive();
    screen->GiveUp();
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(level.reviveTime, 1);
    EXPECT_TRUE(screen->IsRevived());
    Seconds(0.6);
    EXPECT_FALSE(IsOpen<ReviveUI>());
    EXPECT_FALSE(IsOpen<FailUI>());
}

// The gold is taken only for a revive the level takes: an offer the level is
// no longer held for (it passed, or was revived another way) costs nothing.
TEST_F(ReviveUITest, AGoldReviveTheLevelRefusesCostsNothing) {
    ASSERT_TRUE(level.Level_Start());
    level.OnBoardFull();
    SetGold(1000);
    auto screen = Open<ReviveUI>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(level.LevelRevive()); // the hold ended before the press
    screen->GoldRevive();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(level.reviveTime, 1);
    EXPECT_FALSE(screen->IsRevived());
    Seconds(0.6);
    EXPECT_FALSE(IsOpen<ReviveUI>());
}

TEST_F(ReviveUITest, AWatchedVideoRevivesForFreeAndLocksTheGoldButton) {
    auto screen = LoseAndOpen(1000);
    screen->OnVideoPress(true);
    screen->GoldRevive(); // the video holds the choice
    EXPECT_EQ(Gold(), 1000);
    screen->OnVideoResult(true);
    screen->OnVideoResult(true);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(level.reviveTime, 1);
    EXPECT_FALSE(level.IsWaitingRevive());
}

TEST_F(ReviveUITest, GiveUpDuringAVideoWaitsAndStaysOnOffer) {
    auto screen = LoseAndOpen(1000);
    Seconds(1.3);
    Kelvo::SceneObject* giveUp = screen->Get("btn_giveup");
    ASSERT_TRUE(Visible(giveUp)); // shown a second after the panel is in
    Shot("revive_giveup");

    screen->OnVideoPress(true);
    screen->GiveUp();
    EXPECT_TRUE(IsOpen<ReviveUI>());
    EXPECT_TRUE(Visible(giveUp));
    screen->OnVideoResult(false); // not watched: the choice is back
    screen->GiveUp();
    Frames(20);
    EXPECT_FALSE(IsOpen<ReviveUI>());
    EXPECT_TRUE(IsOpen<FailUI>());
    EXPECT_TRUE(level.IsFailed());
}

TEST_F(ReviveUITest, ShortOfGoldThePriceShowsGreyAndThePressOnlyClicks) {
    auto screen = LoseAndOpen(40);
    ASSERT_EQ(screen->Price(), 100);
    EXPECT_FALSE(Visible(screen->Get("txt_cost_gold")));
    EXPECT_TRUE(Visible(screen->Get("txt_cost_gold_ne")));
    EXPECT_TRUE(Visible(screen->Get("img_normal")));
    Shot("revive_short_of_gold");
    screen->GoldRevive();
    EXPECT_EQ(Gold(), 40);
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_TRUE(IsOpen<ReviveUI>());
}

TEST_F(ReviveUITest, AnEmptyPriceTableOffersNoGoldRevive) {
    std::ifstream in(GameConfigTest::ContentFolder() / "SettingConfig.json");
    nlohmann::json setting = nlohmann::json::parse(in);
    setting["ReviveGoldCost"] = nlohmann::json::array();
    config.reset(); // the old bundle clears the managers as it goes
    config = std::make_unique<GameConfigTest::ConfigBundle>(std::map<std::string, std::optional<std::string>>{{"SettingConfig", setting.dump()}});
    config->Loaded();
    auto screen = LoseAndOpen(5000);
    EXPECT_EQ(screen->Price(), std::nullopt);
    EXPECT_GT(config->ErrorsWith("ReviveGoldCost is empty"), 0);
    screen->GoldRevive();
    EXPECT_EQ(Gold(), 5000);
    EXPECT_TRUE(level.IsWaitingRevive());
    screen->OnVideoPress(true);
    screen->OnVideoResult(true); // the video still revives
    EXPECT_FALSE(level.IsWaitingRevive());
}

TEST_F(ReviveUITest, ALossDuringTheClosingShrinkOpensAFreshOfferOnceItIsGone) {
    auto first = LoseAndOpen(1000);
    first->GoldRevive();
    Seconds(0.1); // the panel is shrinking
    level.OnBoardFull();
    auto second = ui->Show<ReviveUI>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    Seconds(0.1);
    EXPECT_NE(second->State(), Framework::UIState::Open); // waits for the first to go
    Seconds(0.8);
    EXPECT_EQ(first->State(), Framework::UIState::Closed);
    EXPECT_EQ(second->State(), Framework::UIState::Open);
    EXPECT_EQ(second->Price(), 200);
}

TEST_F(ReviveUITest, ALossGoesThroughReviveAndFailToARestart) {
    Proj_vemt::UILevelScreens screens;
    level.SetScreens(&screens);
    ASSERT_TRUE(level.Level_Start());
    level.isGuideEnd = true;
    level.OnBoardFull(); // the board's fail check
    Seconds(1.5);
    auto revive = ui->GetUI<ReviveUI>();
    ASSERT_TRUE(revive);
    revive->GiveUp();
    Seconds(1.0);
    auto fail = ui->GetUI<FailUI>();
    ASSERT_TRUE(fail);
    EXPECT_TRUE(level.IsFailed());
    fail->Restart();
    Seconds(0.6);
    EXPECT_FALSE(IsOpen<FailUI>());
    EXPECT_FALSE(IsOpen<ReviveUI>());
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_EQ(level.reviveTime, 0);
    level.SetScreens(nullptr);
}

} // namespace
