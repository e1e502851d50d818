/*
 * Drives the level reports of the ReportManager singleton and checks the events that reach the
 * simulated platform, the level state and the level's play-time clock. A test starts a level
 * through StartLevel, moves time with the host's Seconds or Frames, and sends reports either
 * directly or as framework messages. Calling Record before a framework pause or resume matters:
 * the message is then held back until the next frame, so the test must run a frame before it looks
 * for the event. The level state belongs to the singleton, so cases that share one test stop the
 * level between them.
 */
#include "tests/sdk/SdkTestHost.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using namespace ZelSDK::NewReport;
using SdkTesting::SdkTestHost;

namespace {

class LevelReportTest : public ::testing::Test {
protected:
    ReportManager& reports() { return *ReportManager::Instance(); }
    LevelReport& level() { return reports().levelReport(); }

    // The id goes only into the record. Later reports of the level carry it too: the quit and
    // pause tests read mode_level 6 and 4 without setting it again.
    void StartLevel(int id) {
        auto record = reports().GetNewReportJsonData<game_start>();
        record->SetInt("mode_level", id);
        reports().NewReportGameStart(record.get());
    }
    template <class T> std::shared_ptr<T> Record() { return reports().GetNewReportJsonData<T>(); }
    void FrameworkPause(bool paused) {
        Framework::MsgDispatcher::SendMessage("GF_NewGamePause", Framework::EventArgs{paused, 1});
    }
    // A missing _duration gives -1, so it cannot pass for a level of zero seconds; text that is
    // not JSON makes parse throw and fails the test.
    int Duration(const std::string& json) const { return nlohmann::json::parse(json).value("_duration", -1); }
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> ids;
        for (const auto& id : host.NewEventIds()) {
            // rfind from position 0 matches only at the start, so "game_quit" passes while
            // "gaming" and "mode_gaming" do not. Without the filter, the exact lists in the table
            // would also have to name unrelated events.
            if (id.rfind("game_", 0) == 0 || id == "level_gaming" || id == "login_nethttperror") ids.push_back(id);
        }
        return ids;
    }

    // GoogleTest builds a new fixture for each test, so each test gets its own host and starts
    // with that host's event records.
    SdkTestHost host;
};

TEST_F(LevelReportTest, FailAfterSixtyFiveSecondsReportsStepsThenTheFail) {
    StartLevel(12);
    // Seconds are reported whole, so the time is set just past 65. It splits into two full steps
    // of 30 and a rest of 5, and the fail itself carries the whole 65.
    host.Seconds(65.01);
    reports().NewReportGameFail(Record<game_fail>().get(), 12);
    const auto steps = host.NewEvents("level_gaming");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(Duration(steps[0]), 30);
    EXPECT_EQ(Duration(steps[1]), 30);
    EXPECT_EQ(Duration(steps[2]), 5);
    ASSERT_EQ(host.NewEvents("game_fail").size(), 1u);
    EXPECT_EQ(Duration(host.NewEvents("game_fail")[0]), 65);
    EXPECT_EQ(level().state(), LvReportState::LvCanRevive);

    // A revive is accepted only after a fail. The clock goes on from where it stood: 65 s before
    // the fail and 5 after the revive make 70 at completion.
    reports().NewReportGameRevive(Record<game_revive>().get());
    host.Seconds(5.01);
    reports().NewReportGameComplete(Record<game_complete>().get());
    EXPECT_EQ(Duration(host.NewEvents("game_complete").at(0)), 70);
    EXPECT_EQ(level().state(), LvReportState::LvNoStart);
}

TEST_F(LevelReportTest, ReportsOutOfOrderAreRefusedAsMisuse) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> events;
        const char* misuse; // the message carried by the misuse report, or nullptr
    };
    // A refused report leaves its own event out and sends login_nethttperror instead, so a revive
    // without a fail lists game_start and the misuse but no game_revive. With no level, a skip is
    // still sent while a quit is silently ignored.
    const Case cases[] = {
        {"progress before a start", [&] { reports().NewReportGameProgress(Record<game_progress>().get()); },
         {"login_nethttperror"}, "上报不合规：关卡未开始LvNoStart"},
        {"revive without a fail",
         [&] {
             StartLevel(1);
             reports().NewReportGameRevive(Record<game_revive>().get());
         },
         {"game_start", "login_nethttperror"}, "上报不合规：复活必须在失败上报后面"},
        {"continue while running",
         [&] {
             StartLevel(1);
             reports().NewReportGameContinue(Record<game_continue>().get());
         },
         {"game_start", "login_nethttperror"}, "上报不合规：继续上报 状态不对[LvRunning]"},
        {"skip with no level", [&] { reports().NewReportGameSkip(Record<game_skip>().get()); }, {"game_skip"}, nullptr},
        {"quit with no level", [&] { reports().NewReportGameQuit(); }, {}, nullptr},
        {"quit while running, then continue",
         [&] {
             // A quit does not close the level for good: a continue after it is accepted without a
             // misuse report.
             StartLevel(1);
             reports().NewReportGameQuit();
             reports().NewReportGameContinue(Record<game_continue>().get());
         },
         {"game_start", "game_quit", "game_continue"}, nullptr},
        {"quit while paused",
         [&] {
             StartLevel(1);
             reports().NewReportGamePause(Record<game_pause>().get());
             reports().NewReportGameQuit();
         },
         {"game_start", "game_pause", "game_quit"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one singleton, so a level left by the last case would change what the
        // next one may report. The records are cleared after Stop, so nothing sent by stopping
        // counts for the case.
        level().Stop();
        host.platform->ClearRecords();
        c.run();
        EXPECT_EQ(LevelEvents(), c.events);
        if (c.misuse) {
            ASSERT_EQ(host.NewEvents("login_nethttperror").size(), 1u);
            EXPECT_EQ(nlohmann::json::parse(host.NewEvents("login_nethttperror")[0]).value("login_uid", ""), c.misuse);
        }
    }
}

TEST_F(LevelReportTest, AQuitFromARunningLevelIsReportedAsAQuitWithItsTime) {
    StartLevel(6);
    host.Seconds(4.05);
    reports().NewReportGameQuit();
    ASSERT_EQ(host.NewEvents("game_quit").size(), 1u);
    EXPECT_TRUE(host.NewEvents("game_pause").empty());
    const auto json = nlohmann::json::parse(host.NewEvents("game_quit")[0]);
    EXPECT_EQ(json.value("mode_level", 0), 6);
    EXPECT_EQ(json.value("_duration", 0), 4);
    // A clock still running here would read 7.
    host.Seconds(3);
    EXPECT_EQ(reports().lvTimes(), 4) << "the clock stands after a quit";
    EXPECT_EQ(level().state(), LvReportState::LvQuit);
}

TEST_F(LevelReportTest, FrameworkPauseSendsThePooledRecordTheGameFilled) {
    StartLevel(4);
    host.Seconds(2.05);
    // The game fills the pooled record, then pauses the framework.
    auto pause = Record<game_pause>();
    pause->SetInt("mode_level_score", 90);
    FrameworkPause(true);
    EXPECT_TRUE(host.NewEvents("game_pause").empty()); // not while the game may still be filling it
    host.Frames(1);
    ASSERT_EQ(host.NewEvents("game_pause").size(), 1u);
    const auto json = nlohmann::json::parse(host.NewEvents("game_pause")[0]);
    EXPECT_EQ(json.value("mode_level_score", 0), 90);
    EXPECT_EQ(json.value("mode_level", 0), 4);
    EXPECT_EQ(json.value("_duration", 0), 2);
    // These ten seconds must not count: the level has 2 s before the pause and still has 2 after
    // the resume, not 12.
    host.Seconds(10);
    FrameworkPause(false);
    host.Frames(1);
    EXPECT_EQ(host.NewEvents("game_continue").size(), 1u);
    EXPECT_EQ(reports().lvTimes(), 2); // the clock stood still while paused
}

// A pause and a resume of the framework in one frame, each while the game
// fills its pooled record: the one held back for the next frame is never
// sent after its opposite.
TEST_F(LevelReportTest, AFrameworkPauseAndResumeInOneFrameCancelOut) {
    StartLevel(4);
    host.Seconds(2.05);
    // Holding the pooled record keeps the pause waiting for the frame, so the resume can still
    // cancel it before anything is sent.
    auto pause = Record<game_pause>();
    FrameworkPause(true);
    FrameworkPause(false);
    // Two frames give an event held back by mistake the time to show up.
    host.Frames(2);
    EXPECT_TRUE(host.NewEvents("game_pause").empty());
    EXPECT_TRUE(host.NewEvents("game_continue").empty());
    EXPECT_EQ(level().state(), LvReportState::LvRunning);
    // 2.05 s and 1.05 s of running make a little over 3.
    host.Seconds(1.05);
    EXPECT_EQ(reports().lvTimes(), 3) << "the clock went on";

    // Paused, then a resume held back and a pause in the same frame.
    FrameworkPause(true);
    host.Frames(1);
    // Now the resume is the one held back, and the pause that follows drops it. The level stays
    // paused, with the one game_pause already sent.
    auto resume = Record<game_continue>();
    FrameworkPause(false);
    FrameworkPause(true);
    host.Frames(2);
    EXPECT_EQ(host.NewEvents("game_pause").size(), 1u);
    EXPECT_TRUE(host.NewEvents("game_continue").empty());
    EXPECT_EQ(level().state(), LvReportState::LvPause);
    host.Seconds(2);
    EXPECT_EQ(reports().lvTimes(), 3) << "the clock stood";
    EXPECT_TRUE(host.NewEvents("login_nethttperror").empty());
}

TEST_F(LevelReportTest, InterleavedPausesKeepOneConsistentState) {
    StartLevel(4);
    host.Seconds(3.05);
    FrameworkPause(true); // the app lost focus: nobody is filling the record
    auto gamePause = Record<game_pause>();
    reports().NewReportGamePause(gamePause.get()); // the game pauses its level too
    // The framework and the game hold the pause separately, and the level runs again only when
    // both have let go. The two pauses make one game_pause event, and the framework's release
    // alone sends no game_continue.
    FrameworkPause(false);                         // focus back, the game still holds the pause
    host.Seconds(5);
    EXPECT_EQ(level().state(), LvReportState::LvPause);
    EXPECT_EQ(reports().lvTimes(), 3);
    reports().NewReportGameContinue(Record<game_continue>().get());
    EXPECT_EQ(level().state(), LvReportState::LvRunning);
    host.Seconds(1.05);
    EXPECT_EQ(reports().lvTimes(), 4);
    EXPECT_TRUE(host.NewEvents("login_nethttperror").empty());
    EXPECT_EQ(host.NewEvents("game_pause").size(), 1u);
    EXPECT_EQ(host.NewEvents("game_continue").size(), 1u);

    // The other way round: game first, then the framework.
    reports().NewReportGamePause(Record<game_pause>().get());
    FrameworkPause(true);
    reports().NewReportGameContinue(Record<game_continue>().get()); // the framework still holds it
    EXPECT_EQ(level().state(), LvReportState::LvPause);
    // The last holder lets go, so this resume starts the level again.
    FrameworkPause(false);
    host.Frames(1);
    EXPECT_EQ(level().state(), LvReportState::LvRunning);
    EXPECT_TRUE(host.NewEvents("login_nethttperror").empty());
}

TEST_F(LevelReportTest, BackgroundWhilePausedKeepsTheFrozenSeconds) {
    StartLevel(2);
    host.Seconds(4.05);
    reports().NewReportGamePause(Record<game_pause>().get());
    // The background event must carry the 4 s reached at the pause, not 7.
    host.Seconds(3);
    Framework::MsgDispatcher::SendMessage("GF_GameFocus", Framework::EventArgs{false});
    ASSERT_EQ(host.NewEvents("game_background").size(), 1u);
    EXPECT_EQ(Duration(host.NewEvents("game_background")[0]), 4);
}

} // namespace
