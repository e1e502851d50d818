// The challenge panels as a player meets them: presses on the begin panel
// open the rank list and start a run, the daily limit swaps the start
// button for the video one, the rank list follows the day (no list before
// 00:05, ten rows rewritten in place at a redraw, the header alone at a new
// day), and the texts they write (ranks, time left).
#include "tests/game/screens/ScreenRig.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/random/RandomHelper.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/GameEventType.h"
#include "game/config/LangConfigHelper.h"
#include "game/features/UserInfoControl.h"
#include "ui/lang/Lang.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/screens/ChallengeBeginUI.h"
#include "game/screens/ChallengeEndUI.h"
#include "game/screens/ChallengeRankItem.h"
#include "game/screens/ChallengeRankUI.h"
#include "game/screens/ChallengeTexts.h"

namespace {

using namespace Proj_vemt::UI::MainMenu;
using Proj_vemt::ChallengeModeControl;

constexpr std::int64_t TenOClock = 10 * 86400 + 2 * 3600; // 10:00 local of a day

class ChallengeScreensTest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
        challenge.SetDayClock([this] { return clock; });
        challenge.SetScreens([this](const std::string& name, const Framework::EventArgs& args) {
            ui->Open("Proj_vemt.UI.MainMenu", name, args);
        });
        level.isGuideEnd = true;
        // The game's texts from the language module, as start-up wires them.
        Proj_vemt::LangConfigHelper::Instance().SetTextSource([](const std::string& key) { return Framework::Lang(key).Value(); });
        Proj_vemt::UserInfoControl::I().SetUserNameID(playerNameId);
        // The player's record draws a name when a process first makes it, so
        // the challengers draw from a known point whichever test runs first.
        Framework::RandomHelper::Seed(7);
    }
    // The day as the control sees it at clock t (its regeneration when due).
    void StartDay(std::int64_t t) {
        clock = t;
        challenge.CheckDay();
    }
    void TearDown() override {
        Proj_vemt::LangConfigHelper::Instance().SetTextSource({});
        challenge.OnDispose();
        ScreenRig::TearDown();
    }
    // A press and release at window pixels (origin top-left), as a finger would.
    void Tap(float x, float y) {
        const glm::vec2 at{x, ScreenTesting::kHeight - y};
        Kelvo::Input::InjectPointerDown(at);
        Frames(2);
        Kelvo::Input::InjectPointerUp(at);
        Frames(2);
    }
    // The day's runs all played at 10:00; returns the daily limit.
    int UseUpTheDay() {
        StartDay(TenOClock);
        const int limit = Proj_vemt::ConfigMgr::Instance().settingConfig.ChallengeCountLimit;
        for (int run = 0; run < limit; ++run) {
            challenge.ChallengeBegin();
            challenge.ChallengeEnd();
        }
        return limit;
    }
    template <class T> std::string TextOf(T& screen, const char* outlet) {
        auto* text = screen.template Get<Kelvo::Text>(outlet);
        return text ? text->text : "<none>";
    }
    template <class T> bool Shown(T& screen, const char* outlet) {
        Kelvo::SceneObject* object = screen.Get(outlet);
        return object && Framework::ExtensionMethods::IsVisible(*object);
    }

    // The player's display name, as the settings show it: the text of a name id.
    static constexpr const char* playerNameId = "10001";
    static constexpr const char* playerName = "Sweet Baker";
    std::int64_t clock = TenOClock;
    ChallengeModeControl& challenge = ChallengeModeControl::I();
};

TEST(ChallengeTextsTest, RanksAndTheTimeLeft) {
    struct Case {
        int rank;
        std::string text;
    } ranks[] = {{1, "1"}, {999, "999"}, {1000, "999+"}, {4000, "999+"}};
    for (const Case& c : ranks) EXPECT_EQ(ChallengeTexts::Rank(c.rank), c.text);
    EXPECT_EQ(ChallengeTexts::Attempts(2, 5), "2/5");
    EXPECT_EQ(ChallengeTexts::Area("gb"), "GB");
}

TEST_F(ChallengeScreensTest, BeginPanelShowsTheDayAndItsButtonsWork) {
    StartDay(TenOClock);
    auto begin = Open<ChallengeBeginUI>();
    ASSERT_TRUE(begin);
    EXPECT_EQ(TextOf(*begin, "txt_challengeNum"), "0/5");
    EXPECT_EQ(TextOf(*begin, "txt_time"), "Ends in \u200E14:00:00\u200E");
    EXPECT_EQ(TextOf(*begin, "txt_name"), playerName);
    EXPECT_EQ(TextOf(*begin, "txt_rank"), ChallengeTexts::Rank(challenge.PlayerRank()));
    EXPECT_TRUE(Shown(*begin, "btn_begin"));
    EXPECT_FALSE(Shown(*begin, "bt_ad_begin"));
    Shot("challenge_begin");

    Tap(220, 930); // the rank list button
    Frames(20);
    auto rank = ui->GetUI<ChallengeRankUI>();
    ASSERT_TRUE(rank);
    ASSERT_EQ(rank->Rows().size(), 10u);
    EXPECT_EQ(TextOf(*rank->Rows()[0], "txt_rank"), "1");
    Shot("challenge_rank");
    Tap(660, 176); // its close button
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<ChallengeRankUI>());

    Tap(500, 930); // start
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<ChallengeBeginUI>());
    EXPECT_TRUE(level.isChallengeRun);
    EXPECT_EQ(challenge.ChallengeNum(), 1);
}

TEST_F(ChallengeScreensTest, AtTheDailyLimitOnlyTheVideoStartShows) {
    const int limit = UseUpTheDay();
    auto end = Open<ChallengeEndUI>();
    ASSERT_TRUE(end);
    EXPECT_FALSE(Shown(*end, "btn_begin"));
    EXPECT_TRUE(Shown(*end, "bt_ad_begin"));
    EXPECT_EQ(TextOf(*end, "txt_challengeNum"), std::to_string(limit) + "/" + std::to_string(limit));
    Tap(500, 930); // where the plain start was: no run
    EXPECT_FALSE(level.isChallengeRun);
    Shot("challenge_end_limit");
}

TEST_F(ChallengeScreensTest, AtTheDailyLimitAWatchedVideoStartsARunASkippedOneDoesNot) {
    UseUpTheDay();
    for (const bool endPanel : {false, true}) {
        SCOPED_TRACE(endPanel);
        level.isChallengeRun = false;
        const int played = challenge.ChallengeNum();
        std::shared_ptr<ChallengePanel> panel;
        if (endPanel) panel = Open<ChallengeEndUI>();
        else panel = Open<ChallengeBeginUI>();
        ASSERT_TRUE(panel);
        panel->OnAdBeginResult(false);
        Seconds(0.5);
        EXPECT_FALSE(panel->IsDispose());
        EXPECT_FALSE(level.isChallengeRun);
        EXPECT_EQ(challenge.ChallengeNum(), played);
        panel->OnAdBeginResult(true);
        panel->OnAdBeginResult(true); // a late second answer starts nothing more
        Seconds(0.5);
        EXPECT_TRUE(panel->IsDispose());
        EXPECT_TRUE(level.isChallengeRun);
        EXPECT_EQ(challenge.ChallengeNum(), played + 1);
    }
}

TEST_F(ChallengeScreensTest, RankListFollowsTheDay) {
    StartDay(TenOClock - 10 * 3600 + 180); // 00:03 of a new record's day: no ranking yet
    auto rank = Open<ChallengeRankUI>();
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->Rows().empty());
    EXPECT_TRUE(Shown(*rank, "txt_no_rank"));

    clock += 300; // 00:08, the day made
    challenge.CheckDay();
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshChallengeRank, {false});
    ASSERT_EQ(rank->Rows().size(), 10u);
    const ChallengeRankItem* first = rank->Rows()[0].get();
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshChallengeRank, {false});
    ASSERT_EQ(rank->Rows().size(), 10u);
    EXPECT_EQ(rank->Rows()[0].get(), first); // rewritten in place

    challenge.ChallengeBegin();
    challenge.AddPlayerChallengeScore(5000);
    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshChallengeRank, {false});
    EXPECT_EQ(TextOf(*rank->Rows()[0], "txt_name"), playerName);
    EXPECT_EQ(TextOf(*rank, "txt_name"), playerName);
    EXPECT_EQ(TextOf(*rank->Rows()[0], "txt_score"), "5000");
    EXPECT_EQ(TextOf(*rank, "txt_rank"), "1");
    Frames(10);
    Shot("challenge_rank_player_first");

    Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::RefreshChallengeRank, {true}); // a new day
    EXPECT_EQ(rank->Rows().size(), 10u);
}

} // namespace
