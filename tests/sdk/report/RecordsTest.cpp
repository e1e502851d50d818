/*
 * Checks, without an SDK host, how report records turn into JSON and how Timer cuts running time
 * into steps. Records take values by property name and write them in the order of their schema.
 * Timer is fed frame lengths through Update and calls back with the length of a step and the
 * running total. Each table case gets a fresh record or timer.
 */
#include "sdk/report/NewReportRecords.h"
#include "sdk/report/Timer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace ZelSDK;
using namespace ZelSDK::NewReport;

namespace {

TEST(NewReportJson, WritesSetPropertiesInOrderAndSkipsTheRest) {
    struct Case {
        const char* name;
        std::function<void(game_fail&)> fill;
        const char* json;
    };
    // A record with nothing set gives an empty string, not an empty object. For ints being set is
    // what counts, so 0 is written, while an empty text is left out like one never set.
    const Case cases[] = {
        {"nothing set", [](game_fail&) {}, ""},
        {"only the game name", [](game_fail& r) { r.set_game_name("G"); }, R"({"game_name":"G"})"},
        {"declared order, ints bare",
         [](game_fail& r) {
             // Set in a mixed order on purpose of the check: the output must follow the declared
             // order, not the order of these calls.
             r.set_game_name("G");
             r.SetInt("_duration", 65);
             r.SetText("mode_name", "None");
             r.SetInt("mode_level", 12);
         },
         R"({"mode_level":12,"mode_name":"None","_duration":65,"game_name":"G"})"},
        {"zero and negative kept, empty text skipped",
         [](game_fail& r) {
             r.SetInt("mode_level", 0);
             r.SetInt("mode_level_score", -3);
             r.SetText("fail_type", "");
         },
         R"({"mode_level":0,"mode_level_score":-3})"},
        {"texts escaped",
         [](game_fail& r) { r.SetText("fail_type", "a\"b\\c\nd\x01"); },
         R"({"fail_type":"a\"b\\c\nd\u0001"})"},
        {"utf-8 as it is", [](game_fail& r) { r.SetText("mode_name", "关卡"); }, R"({"mode_name":"关卡"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_fail record;
        c.fill(record);
        const std::string json = record.ToJson();
        EXPECT_EQ(json, c.json);
        // An empty string is not valid JSON, so accept would refuse it.
        if (!json.empty()) {
            EXPECT_TRUE(nlohmann::json::accept(json));
        }
    }
}

TEST(NewReportJson, RecordsKnowTheirPropertiesAndKinds) {
    login_nethttperror error;
    EXPECT_EQ(error.GetEventKey(), "login_nethttperror");
    error.SetText("login_errorcode", "7"); // an int property: refused
    error.SetInt("login_errorcode", 7);
    // An unknown name is ignored just as a value of the wrong kind is; neither reaches the JSON.
    error.SetText("no_such_property", "x");
    error.SetText("login_uid", "u");
    EXPECT_EQ(error.ToJson(), R"({"login_uid":"u","login_errorcode":7})");
    error.ClearProperties();
    EXPECT_EQ(error.ToJson(), "");

    // Groups expand in place: game_start begins with group A, then ui_name_last, then group B.
    const auto& schema = game_start::Schema();
    // Stops the test before the indexing below could run past the end. Group A fills places 0 to
    // 9, ui_name_last is 10, and group B begins at 11.
    ASSERT_GT(schema.properties.size(), 21u);
    EXPECT_EQ(schema.properties[0].name, "mode_level");
    EXPECT_EQ(schema.properties[9].name, "mode_difficulty");
    EXPECT_EQ(schema.properties[10].name, "ui_name_last");
    EXPECT_EQ(schema.properties[11].name, "activity_step_old");
    EXPECT_TRUE(schema.properties[11].isInt);
    EXPECT_FALSE(schema.properties[12].isInt); // activity_param1
    EXPECT_TRUE(user_level_update::Schema().properties.empty());
}

TEST(ReportTimer, HandsOutWholeSecondStepsOfRealTime) {
    struct Case {
        const char* name;
        std::function<void(Timer&)> run;
        std::vector<std::pair<int, int>> steps;
    };
    auto frames = [](Timer& t, int count, float seconds) {
        for (int i = 0; i < count; ++i) t.Update(seconds);
    };
    const Case cases[] = {
        {"30 one-second frames", [&](Timer& t) { t.Start(); frames(t, 30, 1.0f); }, {{30, 30}}},
        {"long frames are not counted", [&](Timer& t) { t.Start(); frames(t, 30, 1.5f); }, {}},
        {"the fraction beyond a step is dropped",
         [&](Timer& t) {
             t.Start();
             // 304 frames of 0.1 s make 30.4 s: one step of 30 goes out, and the pause hands out
             // nothing for the 0.4.
             frames(t, 304, 0.1f);
             t.Pause();
         },
         {{30, 30}}},
        {"pause, continue, stop",
         [&](Timer& t) {
             t.Start();
             // 10.7 s have run, so the pause hands out 10 and drops 0.7. The next 20 s go out at
             // the stop, with a total of 30.
             frames(t, 107, 0.1f);
             t.Pause();
             t.Continue();
             frames(t, 200, 0.1f);
             t.Stop();
         },
         {{10, 10}, {20, 30}}},
        {"a stop never started does nothing", [&](Timer& t) { t.Stop(); }, {}},
        {"a paused timer does not count", [&](Timer& t) { t.Start(); t.Pause(); frames(t, 40, 1.0f); t.Continue(); frames(t, 30, 1.0f); },
         {{30, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> steps;
        // The callback writes into steps, which is declared first and so outlives the timer.
        Timer timer([&](int step, int total) { steps.emplace_back(step, total); });
        c.run(timer);
        EXPECT_EQ(steps, c.steps);
    }
}

} // namespace
