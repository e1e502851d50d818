/*
 * Checks what ReportManager sends to the simulated platform: pooled records, the old and new
 * report styles, attribution records, play-time steps and the filters on its small operations.
 * Old-style events are compared by platform method, id and data, new-style ones by event id and
 * JSON text. The report type is static, so tests that compare the styles set it before each run.
 * Set-up calls send events of their own, which is why records are often cleared just before the
 * step under test.
 */
#include "tests/sdk/SdkTestHost.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using namespace ZelSDK::NewReport;
using SdkTesting::SdkTestHost;

namespace Attribution {

// Goes out under the id af_purchase, without the namespace. WriteFields adds only sku; att is
// written ahead of it, and ordered_json keeps that order, so the test can compare exact text.
struct af_purchase : AFReportBaseData {
    std::string sku;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override { json["sku"] = sku; }
};

} // namespace Attribution

namespace {

class ReportManagerTest : public ::testing::Test {
protected:
    ReportManager& reports() { return *ReportManager::Instance(); }
    // Joins id and data with a bar, so one string comparison covers both, and keeps the order in
    // which the events were sent.
    std::vector<std::string> OldEvents(const std::string& method) const {
        std::vector<std::string> found;
        for (const auto& event : host.platform->events()) {
            if (event.method == method) found.push_back(event.id + "|" + event.data);
        }
        return found;
    }
    SdkTestHost host;
};

TEST_F(ReportManagerTest, PoolHandsOutOneRecordPerClass) {
    auto first = reports().GetNewReportJsonData<item_get>();
    first->SetInt("item_id", 4);
    // Passing false hands back the pooled record with its values, so item_id is still 4.
    auto again = reports().GetNewReportJsonData<item_get>(false);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(again->GetInt("item_id"), 4);
    EXPECT_EQ(again->game_name(), "Reze");
    // The second flag asks for a separate record. The pooled one is left alone, even though the
    // first flag is true.
    auto fresh = reports().GetNewReportJsonData<item_get>(true, true);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_EQ(first->GetInt("item_id"), 4);
    // Here the pooled record itself is cleared. A caller still holding it, as first does, loses
    // its values too.
    reports().GetNewReportJsonData<item_get>(true);
    EXPECT_FALSE(first->GetInt("item_id"));
}

TEST_F(ReportManagerTest, ReportTypeGatesBothKinds) {
    struct Case {
        UseReportType type;
        size_t oldEvents;
        size_t newEvents;
    };
    // One start report gives one event in each style that is switched on. No mode is started here;
    // the level-mode test starts one and expects three onEvent records.
    for (const Case c : {Case{UseReportType::ALL, 1, 1}, Case{UseReportType::OldReport, 1, 0},
                         Case{UseReportType::NewReport, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        host.platform->ClearRecords();
        ReportManager::useReportType = c.type;
        auto record = reports().GetNewReportJsonData<game_start>();
        record->SetInt("mode_level", 3);
        reports().NewReportGameStart(record.get(), 3);
        EXPECT_EQ(OldEvents("onEvent").size(), c.oldEvents);
        EXPECT_EQ(host.NewEvents("game_start").size(), c.newEvents);
    }
}

TEST_F(ReportManagerTest, AttributionRecordsGoOutWithAttTrueWhateverTheReportType) {
    // This type holds back new-style events, as the gating test shows, yet attribution records
    // must still go out.
    ReportManager::useReportType = UseReportType::OldReport;
    Attribution::af_purchase record;
    record.sku = "vemt_gold_5000";
    // The manager turns att to true in the caller's own record and logs the mistake. The second
    // report finds it already true, so the log count stays at 1 while two equal events are sent.
    record.att = false;
    reports().ReportAttEvent(record);
    EXPECT_TRUE(record.att);
    EXPECT_EQ(host.Count("AF归因上报[af_purchase],att属性设置错误"), 1);
    reports().ReportAttEvent(record);
    EXPECT_EQ(host.Count("att属性设置错误"), 1);
    EXPECT_EQ(host.NewEvents("af_purchase"),
              (std::vector<std::string>(2, R"({"att":true,"sku":"vemt_gold_5000"})")));
}

// The play-time steps of the game and of its mode, in each report style.
TEST(ReportPlayTime, TheStepsFollowTheReportType) {
    struct Case {
        UseReportType type;
        size_t oldEvents;
        size_t newEvents;
    };
    for (const Case c : {Case{UseReportType::ALL, 2, 1}, Case{UseReportType::OldReport, 2, 0},
                         Case{UseReportType::NewReport, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new host for each case, so the events and play time of one report type do not run into
        // the next.
        SdkTestHost host;
        ReportManager::useReportType = c.type;
        ReportManager::Instance()->StartDodeZazu();
        ReportManager::Instance()->StartGameModel("LevelModel");
        host.platform->ClearRecords();
        // Just past one 30 s step. In the old style the game and its mode both send
        // onEventDuration, hence 2; in the new style each has its own event id, hence 1 and 1.
        host.Seconds(30.05);
        size_t durations = 0;
        for (const auto& event : host.platform->events()) durations += event.method == "onEventDuration";
        EXPECT_EQ(durations, c.oldEvents);
        EXPECT_EQ(host.NewEvents("gaming").size(), c.newEvents);
        EXPECT_EQ(host.NewEvents("mode_gaming").size(), c.newEvents);
    }
}

TEST_F(ReportManagerTest, LevelModeSendsTheLevelEvents) {
    reports().StartGameModel("LevelModel");
    host.platform->ClearRecords();
    auto record = reports().GetNewReportJsonData<game_start>();
    record->SetInt("mode_level", 7);
    reports().NewReportGameStart(record.get());
    // The same start is counted for the game, for the mode within the game and for the level,
    // whose number 7 comes from the record's mode_level.
    EXPECT_EQ(OldEvents("onEvent"), (std::vector<std::string>{"starttimes|Reze", "starttimes_Reze|LevelModel",
                                                               "levelstarttimes_Reze|7"}));
    EXPECT_EQ(OldEvents("onEventOnlyOnce"), std::vector<std::string>{"levelFirststarttimes_Reze|7"});
    EXPECT_EQ(ReportManager::mode_Level, 7);
    EXPECT_EQ(AdsManager::Instance()->GameName, "Reze,LevelModel");
}

TEST_F(ReportManagerTest, SmallOperationsFilterTheirInput) {
    host.platform->ClearRecords();
    reports().ReportVideo("7");
    reports().ReportVideo("");
    reports().ReportVideo("Flag2");
    EXPECT_EQ(OldEvents("onEvent"), std::vector<std::string>{"videoalive|Reze"});

    reports().ReportLoginUserIDChange("", "u1");
    // The arguments are the last id and the new one. An empty last id is written as 空, and a
    // change from u1 to u1 is no change and sends nothing.
    reports().ReportLoginUserIDChange("u1", "u1");
    EXPECT_EQ(host.NewEvents("login_userid_change"),
              std::vector<std::string>{R"({"login_uid":"u1","login_lastuid":"空","game_name":"Reze"})"});

    // The file address is not reported. Of the others, the second comes 5 s after the first and is
    // dropped, while the third comes 11 s after it and goes out, which makes two.
    reports().ReportGameNetInfo(0, "file:///x", "1", 0, "", 5);
    reports().ReportGameNetInfo(0, "https://a", "1", 0, "", 5);
    host.Seconds(5);
    reports().ReportGameNetInfo(0, "https://b", "1", 0, "", 5);
    host.Seconds(6);
    reports().ReportGameNetInfo(0, "https://c", "0", 2, "boom", 5);
    EXPECT_EQ(host.NewEvents("login_ReportGameNetInfo").size(), 2u);

    // The address goes out without its query string and fragment.
    for (const char* url : {"https://d/auth/login?token=s3cret&uid=7", "https://d/auth/login#uid=7"}) {
        SCOPED_TRACE(url);
        // Waits out the gap between net reports; otherwise this one would be dropped and back()
        // would return an older event.
        host.Seconds(11);
        reports().ReportGameNetInfo(0, url, "1", 0, "", 5);
        const std::string sent = host.NewEvents("login_ReportGameNetInfo").back();
        EXPECT_NE(sent.find(R"("login_url":"https://d/auth/login")"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("uid=7"), std::string::npos);
    }

    // An empty mode name is stored as "None", and a name such as Arena, not one of the known
    // modes, counts as Customize.
    reports().StartGameModel("");
    EXPECT_EQ(Framework::AppSetting::dodeZazuModelName, "None");
    reports().StartGameModel("Arena");
    EXPECT_EQ(Framework::AppSetting::dodeZazuModel, Framework::DodeZazuModel::Customize);
}

TEST_F(ReportManagerTest, GameStartReportsOnceAndKeepsTheGameList) {
    reports().StartDodeZazu();
    // The second start sends start again, now with Reze as the last game too, but adds no second
    // entry to the list of played games.
    reports().StartDodeZazu();
    EXPECT_EQ(host.NewEvents("start_first").size(), 1u); // the platform keeps only-once events
    EXPECT_EQ(host.NewEvents("start").size(), 2u);
    EXPECT_EQ(host.NewEvents("start").back(), R"({"game_name_last":"Reze","game_name":"Reze"})");
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().GameIsplayed, std::vector<std::string>{"Reze"});
    // Two starts must still give one gaming step for 30 s, not one for each start.
    host.Seconds(30.1);
    EXPECT_EQ(host.NewEvents("gaming").size(), 1u);
}

TEST_F(ReportManagerTest, ListenersComeBackAfterTheExitEvent) {
    ZelSDKManager::InitSDK();
    Framework::MsgDispatcher::SendMessage("DodeZazuExitLogic");
    EXPECT_FALSE(reports().listenersAdded());
    // Empties the dispatcher, so the listeners work again only if the next InitSDK registers them
    // anew.
    Framework::MsgDispatcher::ClearEvent();
    ZelSDKManager::InitSDK();
    EXPECT_TRUE(reports().listenersAdded());
    host.platform->ClearRecords();
    auto record = reports().GetNewReportJsonData<game_start>();
    record->SetInt("mode_level", 1);
    reports().NewReportGameStart(record.get());
    Framework::MsgDispatcher::SendMessage("GF_GameFocus", Framework::EventArgs{false});
    EXPECT_EQ(host.NewEvents("game_background").size(), 1u); // registered once, so one event
}

} // namespace
