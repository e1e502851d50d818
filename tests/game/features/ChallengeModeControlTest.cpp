// The challenge mode in the game: a run on the level control's board (its
// clears score, it never passes, a full board offers a revive of each kind
// and then ends the run), the unlock against the player's level, and the
// record through its data manager.
#include "tests/game/level/LevelTestSupport.h"

#include "game/features/challenge/ChallengeModeControl.h"
#include "game/features/challenge/ChallengeModeManager.h"

#include <string>
#include <vector>

using namespace Proj_vemt;

namespace {

class ChallengeRunTest : public LevelTesting::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        level.isGuideEnd = true;
        challenge.SetDayClock([this] { return clock; });
        challenge.SetScreens([this](const std::string& name, const Framework::EventArgs& args) {
            opened.push_back(name + (args.empty() ? "" : ":" + args.front().ToString()));
        });
        challenge.CheckDay();
    }
    void TearDown() override {
        challenge.OnDispose();
        LevelFixture::TearDown();
    }
    // The board is full: the level holds and the challenge decides.
    void FillBoard() { level.OnBoardFull(); }

    std::int64_t clock = 10 * 86400 + 2 * 3600; // 10:00 of a day
    std::vector<std::string> opened;
    ChallengeModeControl& challenge = ChallengeModeControl::I();
};

TEST_F(ChallengeRunTest, ARunScoresItsClearsRevivesOnceOfEachKindAndThenEnds) {
    challenge.StartRun();
    ASSERT_TRUE(level.isChallengeRun);
    EXPECT_EQ(challenge.ChallengeNum(), 1);
    Clear(1001, 12); // more than the level's targets: a run never passes
    EXPECT_FALSE(level.EndGame);
    EXPECT_EQ(challenge.PlayerScore(), 12 * ChallengeModeControl::ScorePerClear);
    EXPECT_GT(challenge.PlayerRank(), 0);
    EXPECT_EQ(level.TargetCount, 0);

    struct Revive {
        int kind;
        int gold, ads;
    } revives[] = {{ChallengeDay::GoldRevive, 1, 0}, {2, 1, 1}};
    for (const Revive& revive : revives) {
        SCOPED_TRACE(revive.kind);
        FillBoard();
        ASSERT_EQ(opened.back(), "ReviveUI:1");
        challenge.ChallengeRivive(revive.kind);
        EXPECT_TRUE(level.LevelRevive());
        EXPECT_EQ(challenge.GoldReviveCount(), revive.gold);
        EXPECT_EQ(challenge.AdReviveCount(), revive.ads);
    }
    Clear(1002, 3);
    const int score = challenge.PlayerScore();
    FillBoard();
    EXPECT_EQ(opened.back(), "ChallengeEndUI");
    EXPECT_FALSE(level.isChallengeRun); // back to the level due
    EXPECT_EQ(challenge.BestScore(), score);
    EXPECT_EQ(challenge.BestRank(), challenge.PlayerRank());
    EXPECT_EQ(screens.Count(LevelScreens::ReviveUI), 0); // the challenge opened its own
}

TEST_F(ChallengeRunTest, RunsAreCountedAgainstTheDailyLimit) {
    const int limit = ConfigMgr::Instance().settingConfig.ChallengeCountLimit;
    ASSERT_GT(limit, 0);
    for (int run = 1; run <= limit; ++run) {
        EXPECT_TRUE(challenge.HasRunsLeft());
        challenge.StartRun();
        challenge.ChallengeEnd();
        EXPECT_EQ(challenge.ChallengeNum(), run);
    }
    EXPECT_FALSE(challenge.HasRunsLeft());
    clock += 86400; // the next day, past 00:05
    challenge.CheckDay();
    EXPECT_EQ(challenge.ChallengeNum(), 0);
    EXPECT_TRUE(challenge.HasRunsLeft());
}

TEST_F(ChallengeRunTest, UnlocksOnceThePlayerReachesTheUnlockLevel) {
    const int unlockLevel = ConfigMgr::Instance().settingConfig.ChallengeUnlockLevel;
    struct Case {
        int level;
        bool unlocked;
    } cases[] = {{1, false}, {unlockLevel - 1, false}, {unlockLevel, true}, {1, true}}; // stays unlocked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        level.SetCurLevel(c.level);
        challenge.ChallengeUnlock();
        EXPECT_EQ(challenge.IsUnlock(), c.unlocked);
    }
}

TEST(ChallengeModeManagerTest, ReadsItsRecordBackAndStartsAnewFromAnUnreadableOne) {
    ChallengeModeManager manager;
    manager.saveData.challengeNum = 3;
    manager.saveData.challengerDatas = std::vector<ChallengerData>{{2003, 512}, {-1, 400}};
    manager.saveData.rankScores = std::vector<int>{300, 200};
    const std::string saved = Framework::Tools::Json::ToJson(manager.saveData);
    struct Case {
        const char* name;
        std::string text;
        int challengeNum;
        bool hasTen;
    } cases[] = {{"saved", saved, 3, true}, {"first start", "", 0, false}, {"truncated", saved.substr(0, 40), 0, false},
                 {"wrong types", R"({"challengeNum":"three"})", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeModeManager loaded;
        loaded.UpdateDataCallBack(c.text);
        EXPECT_EQ(loaded.saveData.challengeNum, c.challengeNum);
        EXPECT_EQ(loaded.saveData.challengerDatas.has_value(), c.hasTen);
        EXPECT_EQ(loaded.saveData.bestScore, c.hasTen ? manager.saveData.bestScore : -1);
    }
}

} // namespace
