// The level record: its defaults, the saved text, and the daily count of
// passed levels across day changes on a fake clock.
#include "tests/game/level/LevelTestSupport.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/files/FileCipher.h"
#include "data/managers/DataManagerPool.h"

#include <filesystem>

using namespace Proj_vemt;
using LevelTesting::LevelFixture;

namespace {

// ---- the saved record ----------------------------------------------------------------------

TEST_F(LevelFixture, ANewRecordHasTheDefaultsOfANewPlayer) {
    for (const std::string text : {"", "not json", R"({"level":"seven"})"}) {
        SCOPED_TRACE(text);
        // A new manager for each text, so values left by one text cannot pass for the defaults of
        // the next.
        LevelManager manager;
        manager.UpdateDataCallBack(text);
        EXPECT_EQ(manager.saveData.level, 1);
        EXPECT_EQ(manager.saveData.configLevel, 1);
        EXPECT_TRUE(manager.saveData.isFirstEnterGame);
        EXPECT_EQ(manager.saveData.goldNum, ConfigMgr::Instance().settingConfig.InitGoldCount);
        EXPECT_EQ(manager.saveData.TodayPassLevel, 0);
    }
    // Counted over the whole loop, not for each text.
    EXPECT_EQ(bundle->ErrorsWith("LevelManager: the saved level record"), 2);
}

TEST_F(LevelFixture, TheRecordIsSavedWithItsFieldNamesInOrderAndReadsBack) {
    LevelManager manager;
    manager.UpdateDataCallBack("");
    manager.saveData.level = 12;
    manager.saveData.configLevel = 4;
    manager.saveData.lastPlayTime = 1'798'000'000;
    const std::string text = Framework::Tools::Json::ToJson(manager.saveData);
    // Everything before goldNum is compared as exact text, which fixes the first two fields, their
    // order and the format without spaces.
    EXPECT_EQ(text.substr(0, text.find(",\"goldNum\"")), R"({"level":12,"configLevel":4)");
    std::vector<std::size_t> at;
    for (const char* key : {"level", "configLevel", "goldNum", "isFirstEnterGame", "maxUnlockLevelIndex", "tipPropCount",
                            "resortPropCount", "TodayPassLevel", "lastPlayTime", "evaluateTime"})
        at.push_back(text.find(std::string("\"") + key + "\""));
    // The positions were collected in the expected order of the fields, so a sorted list means the
    // text has the same order.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
    // A missing key gives npos, the largest size value. If the last key were missing the list
    // would still be sorted, so missing keys are counted separately.
    EXPECT_EQ(std::count(at.begin(), at.end(), std::string::npos), 0) << text;

    LevelManager again;
    again.UpdateDataCallBack(text);
    EXPECT_EQ(again.saveData.level, 12);
    EXPECT_EQ(again.saveData.lastPlayTime, 1'798'000'000);
}

TEST_F(LevelFixture, ASavedLevelOutsideTheTableReadsAsTheNearestPlayableOne) {
    // Each once left every later start without a level, or overflowed the home path.
    const struct Case {
        const char* text;
        int level, row;
    } cases[] = {
        {R"({"level":-3})", 1, 1},
        {R"({"level":0,"configLevel":0})", 1, 1},
        {R"({"level":-1,"configLevel":-1})", 1, 1},
        {R"({"level":2147483647,"configLevel":47})", LevelControl::MaxLevel, LevelControl::ConfigIdOfLevel(LevelControl::MaxLevel)},
        {R"({"level":4,"configLevel":0})", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One error line is expected for each text, even where both fields are out of range.
        const int errors = bundle->ErrorsWith("is outside the table");
        LevelManager manager;
        manager.UpdateDataCallBack(c.text);
        EXPECT_EQ(manager.saveData.level, c.level);
        EXPECT_EQ(manager.saveData.configLevel, c.row);
        EXPECT_EQ(bundle->ErrorsWith("is outside the table"), errors + 1);
    }
    LevelManager manager;
    // A high level with a row that exists is normal after looping, so both values are kept as
    // saved and no error line is added.
    manager.UpdateDataCallBack(R"({"level":120,"configLevel":20})");
    EXPECT_EQ(manager.saveData.level, 120);
    EXPECT_EQ(manager.saveData.configLevel, 20);
    EXPECT_EQ(bundle->ErrorsWith("is outside the table"), static_cast<int>(std::size(cases)));
}

TEST_F(LevelFixture, ASavedLevelOutsideTheTableIsKeptAside) {
    const std::string file = Framework::FileCipher::DataFilePath("LevelManager", true);
    const std::string text = R"({"level":0,"configLevel":0,"goldNum":12345})";
    // Written under the name that the manager reads, and with the same last argument as the path
    // above, so UpdataData finds this file.
    ASSERT_TRUE(Framework::FileCipher::WriteDataFile("LevelManager", text, true));
    LevelManager manager;
    manager.UpdataData(false);
    // Only the level fields are corrected; the gold of the same record survives.
    EXPECT_EQ(manager.saveData.goldNum, 12345);
    EXPECT_TRUE(std::filesystem::exists(file + ".bad"));
    // The file was renamed, not copied: the saved text now exists only under the .bad name.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// ---- the day ----------------------------------------------------------------------------

// A level control started on the data manager pool, with a time module on a fake clock.
class LevelDayTest : public LevelFixture {
protected:
    // 2026-12-30 23:59:57 local, as ms since 1970-01-01 00:00 local.
    static constexpr std::int64_t kBeforeMidnight = 1'798'675'197'000;

    // The fake clock is in place before the time module is created and started, so the module
    // never begins from the real time. The pool is emptied before it gets a new LevelManager, so
    // no record carries over from another test.
    void SetUp() override {
        LevelFixture::SetUp();
        Framework::TimeModule::ResetClassState();
        Framework::TimeModule::SetLocalClock([this] { return now; });
        Framework::GameFrameEntry::ResetForTests();
        time = &Framework::GameFrameEntry::GetModule<Framework::TimeModule>();
        time->OnModuleInit({});
        time->OnModuleStart();
        Framework::DataManagerPool::Instance().OnRelease();
        Framework::DataManagerPool::Instance().AddModel(std::make_unique<LevelManager>(), true);
    }
    // The level goes first, since it has a day timer and a record from the pool. The clock
    // callback captures this fixture and is therefore replaced before the fixture is destroyed.
    void TearDown() override {
        level.OnDispose();
        Framework::DataManagerPool::Instance().OnRelease();
        Framework::GameFrameEntry::ResetForTests();
        Framework::TimeModule::SetLocalClock({});
        Framework::TimeModule::ResetClassState();
        LevelFixture::TearDown();
    }
    // Seconds of real time, in half-second frames.
    void Seconds(int seconds) {
        // Each frame moves the clock by 500 ms before the update, so the module sees the new time
        // in that same frame. Seconds(2) makes 4 frames.
        for (int i = 0; i < 2 * seconds; ++i) {
            now += 500;
            time->OnModuleUpdate(0.5f, 0.5f);
        }
    }
    void PassOne() {
        level.Level_Start();
        // Walks over a copy, so changes to level.targets during the clears cannot disturb the
        // loop. Each target gets its full count, and clears made for one food may also count
        // toward any food, so the loop can do more clears than needed but not fewer.
        for (const auto& [food, count] : std::vector<LevelControl::Target>(level.targets))
            for (int i = 0; i < count; ++i) level.Clean(food == LevelControl::AnyFoodTarget ? 1001 : food);
        level.CheckPass();
    }

    std::int64_t now = kBeforeMidnight;
    Framework::TimeModule* time = nullptr;
};

TEST_F(LevelDayTest, DayHelpers) {
    const std::int64_t t = Framework::TimeModule::GetNowTimeLong();
    // The clock starts at 23:59:57, so 3 seconds remain; t + 3 is midnight, and a full day before
    // that is the start of the current day.
    EXPECT_EQ(LevelControl::GetSecondsToNextDay(t), 3);
    EXPECT_EQ(LevelControl::GetDayStartTime(t), t + 3 - 86400);
    EXPECT_EQ(LevelControl::DayIndex(t + 3), LevelControl::DayIndex(t) + 1);
    // A time of 0 gives -1 and not a number of seconds, so callers have to check for it before
    // they count down.
    EXPECT_EQ(LevelControl::GetSecondsToNextDay(0), -1);
}

TEST_F(LevelDayTest, ASessionLeftOpenPastMidnightResetsTheDailyCount) {
    level.OnInit();
    level.isGuideEnd = true;
    ASSERT_NE(level.dayTimerId, -1); // started at initialisation, not at the first resume
    PassOne();
    PassOne();
    EXPECT_EQ(level.TodayPassLevel(), 2);
    // Moves to 23:59:59, still the same day, so both passes remain.
    Seconds(2);
    EXPECT_EQ(level.TodayPassLevel(), 2);
    // Moves to 00:00:02. No pause or resume is sent, so the day timer alone has to notice
    // midnight.
    Seconds(3);
    EXPECT_EQ(level.TodayPassLevel(), 0);
    // Two seconds into the new day about 86398 remain; the limit of 86395 leaves room for the
    // timer's own steps.
    EXPECT_GT(level.remainingDayTime, 86400 - 5); // counting down to the next midnight
    PassOne();
    EXPECT_EQ(level.TodayPassLevel(), 1);
}

TEST_F(LevelDayTest, OnlyALaterDayResetsTheCountAndAResumeChecksTheDay) {
    level.OnInit();
    level.isGuideEnd = true;
    PassOne();
    struct Step {
        const char* what;
        std::int64_t clockMs;
        int todayPass;
    };
    // The steps build on each other: each resume stores its time as the last play time, even when
    // the clock went back. The last step is 07:59:57 of the following day and is the only one that
    // clears the count.
    const Step steps[] = {
        {"an hour back, same day", kBeforeMidnight - 3'600'000, 1},
        {"a day back", kBeforeMidnight - 86'400'000, 1},
        {"the next morning", kBeforeMidnight + 8 * 3'600'000, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The clock jumps without any frame being run, so the day timer does not fire and only the
        // resume can find the change.
        now = step.clockMs;
        Framework::MsgDispatcher::SendMessage(GlobalEventType::GamePause, {false});
        EXPECT_EQ(level.TodayPassLevel(), step.todayPass);
        EXPECT_EQ(level.lastPlayTime(), Framework::TimeModule::GetNowTimeLong());
    }
    // A pause leaves the count alone.
    PassOne();
    // A full day passes before the pause. The pause must leave the new day to the next resume, so
    // the one pass stays counted.
    now += 86'400'000;
    Framework::MsgDispatcher::SendMessage(GlobalEventType::GamePause, {true});
    EXPECT_EQ(level.TodayPassLevel(), 1);
}

TEST_F(LevelDayTest, TheRecordComesFromThePoolAndTheAdRulesReadIt) {
    level.OnInit();
    auto* manager = Framework::DataManagerPool::Instance().GetModel<LevelManager>();
    ASSERT_TRUE(manager);
    level.SetCurLevel(9);
    // The value is read through the pool's manager, which shows that the level writes to that same
    // record and does not keep a copy of its own.
    EXPECT_EQ(manager->saveData.level, 9);
    level.SetEvaluateTime(77);
    EXPECT_EQ(manager->saveData.evaluateTime, 77);
}

} // namespace
