/*
 * Drives FrameWorkMono through simulated focus and pause changes, direct SetGamePause calls and
 * domain tables, and checks what comes out. The fixture turns dispatched pause and focus messages
 * into short strings and keeps the log lines, so the tests compare plain text and order. The pause
 * tests show that several sources can hold one pause, which ends when none is left. The domain
 * tests load enciphered JSON, first directly and then from a local HTTP server while frames are
 * run by hand.
 */
#include "boot/FrameWorkMono.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/XXTEAHelper.h"
#include "data/settings/ServerSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Framework {
namespace {

// Two tests also call SetUp and TearDown themselves to get a fresh state midway, so the calls have
// to stay paired: each SetUp adds a log listener whose id the next TearDown needs.
class FrameWorkMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        lines.clear();
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(1.0 / 60);
        MsgDispatcher::ClearEvent();
        CLog::SetIsShowLog(true);
        // Argument 0 says whether the game is now paused and argument 1 names the source, giving
        // strings such as "pause on AppFocus". Listening starts before Init, so messages sent
        // during Init would be recorded too.
        MsgDispatcher::AddEventListener("GF_NewGamePause", [this](const EventArgs* args) {
            events.push_back(std::string("pause ") + ((*args)[0].Get<bool>() ? "on " : "off ") +
                             GamePauseSourceName((*args)[1].Get<GamePauseSource>()));
        });
        MsgDispatcher::AddEventListener("GF_GameFocus", [this](const EventArgs* args) {
            events.push_back(std::string("focus ") + ((*args)[0].Get<bool>() ? "on" : "off"));
        });
        Kelvo::Log::SetEcho(false);
        logId = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
        FrameWorkMono::Init();
    }
    // Both kinds of listener capture the fixture, so they must be gone before it is destroyed.
    void TearDown() override {
        Kelvo::Log::RemoveListener(logId);
        Kelvo::Log::SetEcho(true);
        MsgDispatcher::ClearEvent();
        Kelvo::Engine::Reset();
    }
    // Searches every line kept since the last SetUp, so a negative check also covers the earlier
    // steps of the test.
    bool Logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> events;
    std::vector<std::string> lines;
    int logId = 0;
};

enum class Step { FocusLost, FocusBack, Paused, Resumed, TriggerPause, TriggerResume };

// Focus and pause steps go through the engine, as the platform's would; the trigger steps call
// SetGamePause directly, as game code would.
void Apply(Step step) {
    switch (step) {
    case Step::FocusLost: Kelvo::Engine::SetFocus(false); break;
    case Step::FocusBack: Kelvo::Engine::SetFocus(true); break;
    case Step::Paused: Kelvo::Engine::SetPause(true); break;
    case Step::Resumed: Kelvo::Engine::SetPause(false); break;
    case Step::TriggerPause: FrameWorkMono::Instance().SetGamePause(true, GamePauseSource::ActiveTriggerPause); break;
    case Step::TriggerResume: FrameWorkMono::Instance().SetGamePause(false, GamePauseSource::ActiveTriggerPause); break;
    }
}

TEST_F(FrameWorkMonoTest, PauseArbitrationSequences) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
        GamePauseState finalState;
    };
    // Focus messages follow each change of focus, but pause messages appear only when the overall
    // state flips. In the second case the trigger already holds the pause, so losing focus adds
    // just "focus off", and "pause off" waits for TriggerResume.
    const Case cases[] = {
        {"background then foreground",
         {Step::FocusLost, Step::Paused, Step::Resumed, Step::FocusBack},
         {"focus off", "pause on AppFocus", "focus on", "pause off AppFocus"},
         GamePauseState::Normal},
        {"trigger pause outlasts the background",
         {Step::TriggerPause, Step::FocusLost, Step::Paused, Step::Resumed, Step::FocusBack, Step::TriggerResume},
         {"pause on ActiveTriggerPause", "focus off", "focus on", "pause off ActiveTriggerPause"},
         GamePauseState::Normal},
        {"a game pause lifted in the background holds until the focus is back",
         {Step::FocusLost, Step::TriggerPause, Step::TriggerResume},
         {"focus off", "pause on AppFocus"},
         GamePauseState::Pause},
        {"the focus coming back then lifts it",
         {Step::FocusLost, Step::TriggerPause, Step::TriggerResume, Step::FocusBack},
         {"focus off", "pause on AppFocus", "focus on", "pause off AppFocus"},
         GamePauseState::Normal},
        {"a source that holds nothing lifts nothing",
         {Step::Paused, Step::TriggerResume},
         {"pause on AppPause"},
         GamePauseState::Pause},
        {"a weaker source cannot lift it",
         {Step::Paused, Step::FocusLost, Step::FocusBack},
         {"pause on AppPause", "focus off", "focus on"},
         GamePauseState::Pause},
        {"the same focus twice sends once",
         {Step::FocusLost, Step::FocusLost},
         {"focus off", "pause on AppFocus"},
         GamePauseState::Pause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the state left by gtest's SetUp or by the previous case, so no held source or
        // recorded event leaks into the next one. The last SetUp is matched by gtest's own
        // TearDown.
        TearDown();
        SetUp();
        for (Step step : c.steps) Apply(step);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(FrameWorkMono::Instance().pauseState(), c.finalState);
    }
}

// AppPause starts the pause and AppFocus joins it. Lifting AppPause leaves AppFocus as the
// reported source, so the resume line names AppFocus and not the source that began the pause.
TEST_F(FrameWorkMonoTest, ResumeLineNamesTheLastSource) {
    Apply(Step::Paused);
    Apply(Step::FocusLost);
    Apply(Step::Resumed);
    EXPECT_FALSE(Logged("GamePause：游戏继续")) << "the focus still holds the pause";
    EXPECT_EQ(FrameWorkMono::Instance().pauseSource(), GamePauseSource::AppFocus);
    Apply(Step::FocusBack);
    EXPECT_TRUE(Logged("GamePause：游戏继续  来源[AppFocus]"));
}

TEST_F(FrameWorkMonoTest, HooksDoNothingBeforeInit) {
    TearDown();
    Kelvo::Engine::Reset();
    MsgDispatcher::ClearEvent();
    std::vector<std::string> heard;
    MsgDispatcher::AddEventListener("GF_GameFocus", [&](const EventArgs*) { heard.push_back("focus"); });
    FrameWorkMono::Instance();
    Kelvo::Engine::SetFocus(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(FrameWorkMono::Instance().pauseState(), GamePauseState::Normal);
    // Gives gtest's TearDown a live log listener to remove, and its ClearEvent drops the listener
    // above, which refers to the local vector.
    SetUp();
}

// Uses the asset file key, the one LoadDomainTable must decipher with for these tables to load.
Bytes Enciphered(const std::string& text) {
    return XXTEAHelper::Encrypt(ToBytes(text), CipherKeys::Current().assetFileKey);
}

// Rows 1 and 3 share GN "Reze" and an empty BN, and the later one wins: TD gives "td2". RTD reads
// the "RD" column, while asking for RD itself gives an empty string, as an unknown name does.
TEST_F(FrameWorkMonoTest, DomainTableLookups) {
    FrameWorkMono& mono = FrameWorkMono::Instance();
    mono.LoadDomainTable(Enciphered(R"({"Datas":[)"
                                    R"({"id":"1","GN":"Reze","BN":"","D":"d","TD":"td1","RD":"rd1"},)"
                                    R"({"id":"2","GN":"Reze","BN":"shop","TD":"td-shop","RD":"rd-shop"},)"
                                    R"({"id":"3","GN":"Reze","BN":"","TD":"td2","RD":"rd2"}]})"));
    EXPECT_TRUE(Logged("加载域名表成功"));
    EXPECT_EQ(mono.GetDomainValue("Reze", DType::TD, ""), "td2");
    EXPECT_EQ(mono.GetDomainValue("Reze", DType::RTD, ""), "rd2");
    EXPECT_EQ(mono.GetDomainValue("Reze", DType::RTD, "shop"), "rd-shop");
    EXPECT_EQ(mono.GetDomainValue("Reze", DType::RD, ""), "");
    EXPECT_EQ(mono.GetDomainValue("Other", DType::TD, ""), "");

    // Bytes that do not decipher, or no JSON inside: the old table stays.
    mono.LoadDomainTable(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    mono.LoadDomainTable(Enciphered("not json"));
    EXPECT_TRUE(Logged("加载域名错误:"));
    EXPECT_EQ(mono.GetDomainValue("Reze", DType::TD, ""), "td2");
}

TEST_F(FrameWorkMonoTest, DomainTableIsDownloadedFromTheSetting) {
    Kelvo::Testing::LocalServer server;
    const Bytes table = Enciphered(R"({"Datas":[{"GN":"Reze","BN":"","TD":"from-server"}]})");
    server.server.Get("/domain.dat", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(table.begin(), table.end()), "application/octet-stream");
    });
    const std::string saved = ServerSettings::Current().domainTableAddress;
    ServerSettings::Current().domainTableAddress = server.Url("/domain.dat");
    FrameWorkMono::Instance().ReadDomainConfig();
    // Frames advance by a fixed step, so the limit is in real time. A lookup that stops being
    // empty signals that the table has arrived; on a timeout the check after the loop fails
    // instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FrameWorkMono::Instance().GetDomainValue("Reze", DType::TD, "").empty() &&
           std::chrono::steady_clock::now() < giveUp) {
        Kelvo::Engine::RunFrame();
        Kelvo::WebRequest::WaitForActivity(5);
    }
    EXPECT_EQ(FrameWorkMono::Instance().GetDomainValue("Reze", DType::TD, ""), "from-server");
    // The settings object is shared, so the address is put back for whatever runs next.
    ServerSettings::Current().domainTableAddress = saved;
}

} // namespace
} // namespace Framework
