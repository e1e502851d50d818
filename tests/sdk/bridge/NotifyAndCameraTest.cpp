// Local notifications, the launch intent and the camera permission,
// against the phone's scheduler and answers of the wrong shape.
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneMessages.h"
#include "sdk/bridge/SDKToolManager.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// Both accessors ask the singleton at each use and keep nothing, so no reference is carried from
// one test's host to the next.
LocalNotifications& Notify() { return SDKToolManager::Instance()->notify(); }
CameraPermission& Camera() { return SDKToolManager::Instance()->camera(); }

TEST(LocalNotifications, ScheduledAndClearedById) {
    nlohmann::json phone;
    // The settings give a list, the scheduler a map: the entry's `notifyId` becomes its key.
    phone["notifications"]["scheduled"] = nlohmann::json::array({{{"notifyId", "weekly"}, {"title", "Old"}}});
    SdkTestHost host(phone);
    host.Frames(2);
    // A reference to the phone's own map, so each later check sees the current entries without
    // fetching them again.
    auto& scheduled = host.platform->notifications().scheduled;
    ASSERT_EQ(scheduled.count("weekly"), 1u) << "from the settings file";

    NotifyData daily;
    daily.notifyId = "daily";
    daily.content = "Plates are waiting";
    daily.startTimeStr = "2027-01-01 20:00:00";
    daily.repeatType = 1;
    daily.title = "Sort Party";
    // JSON carried as plain text. It is escaped inside the outer JSON, as the log line below
    // shows, and must come out of the scheduler as the same text, not as a nested object.
    daily.mParams = R"({"level":3})";
    Notify().CreateNotify(daily);
    // Every key, in declaration order, the repeat type as a number.
    EXPECT_EQ(host.Count(R"(调用安卓gameShowDelayNotify: jsonStr[{"notifyId":"daily","content":"Plates are waiting",)"
                         R"("startTimeStr":"2027-01-01 20:00:00","repeatType":1,"endTimeStr":"","title":"Sort Party",)"
                         R"("imgUrl":"","mParams":"{\"level\":3}"}])"),
              1);
    // An assertion that stops the test, because `scheduled["daily"]` below would itself insert a
    // missing entry and spoil the later counts.
    ASSERT_EQ(scheduled.count("daily"), 1u);
    EXPECT_EQ(scheduled["daily"]["mParams"], R"({"level":3})");

    daily.content = "Come back";
    Notify().CreateNotify(daily);
    // Still "weekly" and "daily": the second request overwrites the content and adds no third
    // entry.
    EXPECT_EQ(scheduled.size(), 2u) << "the same id replaces";
    EXPECT_EQ(scheduled["daily"]["content"], "Come back");

    Notify().GameShowDelayNotify("not json");
    Notify().GameShowDelayNotify(R"({"title":"no id"})");
    // Text that doesn't parse and a record without an id are both dropped, leaving the two entries
    // alone.
    EXPECT_EQ(scheduled.size(), 2u);

    Notify().ClearNotify("nobody");
    Notify().ClearNotify("daily");
    EXPECT_EQ(scheduled.count("daily"), 0u);
    EXPECT_EQ(scheduled.count("weekly"), 1u) << "only the id named goes";
    // The unknown id is passed to the phone too, so two calls are counted although one entry was
    // removed.
    EXPECT_EQ(host.platform->CallCount("gameClearLocalNotify"), 2);
}

TEST(LocalNotifications, TheLaunchIntentAndTheOpenState) {
    const struct {
        const char* name;
        nlohmann::json intent; // null: the phone's default
        const char* set;       // replaces the intent when not null
        // What the three fields should read. A missing key gives empty text, a number is turned
        // into text (3 becomes "3"), and a replacing intent is not merged: the phone's `CM_TYPE`
        // of "1" is gone once the game has set "shop".
        NotifyParams params;
    } cases[] = {
        {"all three", {{"CM_TYPE", "1"}, {"CM_ACTION", "open"}, {"CM_DATAFIELD", "level"}}, nullptr, {"1", "open", "level"}},
        {"missing keys", {{"CM_ACTION", "open"}, {"other", "x"}}, nullptr, {"", "open", ""}},
        {"a number", {{"CM_TYPE", 3}}, nullptr, {"3", "", ""}},
        {"no intent", nullptr, nullptr, {"", "", ""}},
        {"replaced by the game", {{"CM_TYPE", "1"}}, R"({"CM_DATAFIELD":"shop"})", {"", "", "shop"}},
        {"not JSON", nullptr, "garbage", {"", "", ""}},
        {"empty", nullptr, "", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json phone = nlohmann::json::object();
        // A null row leaves the key out of the settings, so the phone keeps its own default
        // intent.
        if (!c.intent.is_null()) phone["notifications"]["intent"] = c.intent;
        SdkTestHost host(phone);
        host.Frames(2);
        // Tests the pointer, not the text, so the "empty" row does call the setter.
        if (c.set) Notify().SetGlobeIntent(c.set);
        const NotifyParams params = Notify().GetNotifyParams();
        EXPECT_EQ(params.CM_TYPE, c.params.CM_TYPE);
        EXPECT_EQ(params.CM_ACTION, c.params.CM_ACTION);
        EXPECT_EQ(params.CM_DATAFIELD, c.params.CM_DATAFIELD);
    }
    // Both values are tried, since a single one could match a fixed default by chance.
    for (bool open : {true, false}) {
        nlohmann::json phone;
        phone["notifications"]["open"] = open;
        SdkTestHost host(phone);
        host.Frames(2);
        EXPECT_EQ(Notify().GameGetNotificationOpenState(), open);
    }
}

TEST(LocalNotifications, DefaultsWhileTheSdkIsIgnored) {
    nlohmann::json phone;
    phone["notifications"]["intent"] = {{"CM_TYPE", "1"}};
    phone["camera"]["state"] = 2;
    SdkTestHost host(phone);
    host.Frames(2);
    // Switched on after the phone has loaded an intent and a camera state of 2, so a default read
    // below can't be mistaken for a phone that had nothing to give.
    Framework::AppSetting::IsIgnoreSDK = true;
    const NotifyParams params = Notify().GetNotifyParams();
    // The joined text is empty only if each of the three fields is.
    EXPECT_EQ(params.CM_TYPE + params.CM_ACTION + params.CM_DATAFIELD, "");
    EXPECT_FALSE(Notify().GameGetNotificationOpenState());
    EXPECT_EQ(Notify().GetGlobeIntent(), "");
    EXPECT_EQ(Camera().GetPhotoCameraAuthorizationStateStatic(1), 0);
    NotifyData daily;
    daily.notifyId = "daily";
    Notify().CreateNotify(daily);
    EXPECT_EQ(host.platform->notifications().scheduled.size(), 0u);
    // The defaults must come from the game's side: the phone is not even asked.
    for (const char* method : {"getGlobeIntent", "gameGetNotificationOpenState", "gameShowDelayNotify",
                               "getPhotoCameraAuthorizationStateStatic"})
        EXPECT_EQ(host.platform->CallCount(method), 0) << method;
    // The flag is static and would reach later tests. The checks above are `EXPECT`s, which carry
    // on after a failure; an `ASSERT` would return early and skip this line.
    Framework::AppSetting::IsIgnoreSDK = false;
}

TEST(LocalNotifications, UserNotificationsOnlyOnTheAlternativePlatform) {
    // Records what reaches it, in order, with a permission the test can change.
    struct Alternative : ISDK {
        int allowed = 0;
        std::vector<std::string> made;
        int IsAllowedUserNotificationStatic() override { return allowed; }
        void CreateUserNotificationInfoStatic(const std::string& title, const std::string&, const std::string&, int) override {
            made.push_back(title);
        }
        void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) override { made.push_back("badge " + dateStr); }
        void CancelUserNotificationInfoStatic() override { made.push_back("cancel"); }
    };
    SdkTestHost host;
    host.Frames(2);
    auto alternative = std::make_shared<Alternative>();
    alternative->allowed = 1;
    ZelSDKManager::Instance()->SetOtherPlatformSdk(alternative);
    auto makeAll = [] {
        Notify().CreateUserNotificationInfoStatic_Override("hello", "c", "d", 0);
        Notify().CreateBadgeNumberNotificationInfoStatic_Override("tomorrow");
        Notify().CancelUserNotificationInfoStatic();
    };
    // The phone path: nothing is scheduled, even with the alternative set;
    // only the permission is asked of the phone.
    const size_t callsBefore = host.platform->calls().size();
    makeAll();
    EXPECT_TRUE(alternative->made.empty());
    for (size_t i = callsBefore; i < host.platform->calls().size(); ++i)
        EXPECT_EQ(host.platform->calls()[i].method, "isAllowedUserNotificationStatic");

    // Kept so that the static platform type can be put back at the end for the tests that follow.
    const auto platformType = Framework::AppSetting::EPlatformType;
    Framework::AppSetting::EPlatformType = Framework::EReleasePlatform::RPWebGL_DY;
    makeAll();
    EXPECT_EQ(alternative->made, (std::vector<std::string>{"hello", "badge tomorrow", "cancel"}));
    alternative->allowed = 0;
    alternative->made.clear();
    makeAll();
    // Cancelling is not tied to the permission, so it alone gets through when `allowed` is 0.
    EXPECT_EQ(alternative->made, std::vector<std::string>{"cancel"}) << "the overrides need the permission";
    Framework::AppSetting::EPlatformType = platformType;
}

TEST(LocalNotifications, BrokenPhoneSettingsKeepTheDefaults) {
    nlohmann::json phone;
    // One scheduled entry without an id spoils the whole section: even the valid `open` of false
    // is dropped and the default of true stays.
    phone["notifications"] = {{"open", false}, {"scheduled", nlohmann::json::array({{{"title", "no id"}}})}};
    // The same for the camera: the text "yes" is no number, so the valid state 2 goes with it,
    // leaving state 0 and answer 1.
    phone["camera"] = {{"state", 2}, {"answer", "yes"}};
    SdkTestHost host(phone);
    host.Frames(2);
    EXPECT_TRUE(host.platform->notifications().open) << "read whole or not at all";
    EXPECT_TRUE(host.platform->notifications().scheduled.empty());
    EXPECT_EQ(host.platform->camera().state, 0);
    EXPECT_EQ(host.platform->camera().answer, 1);
}

TEST(CameraPermission, AnswersOfEveryShape) {
    const struct {
        const char* name;
        const char* data;
        // Anything that parses to an object is delivered, with 0 for a field that is missing or
        // isn't a whole number ("photo", "1.5"). Other input gives no call at all.
        int calls;
        int type;
        int result;
    } cases[] = {
        {"numbers", R"({"type":1,"result":2})", 1, 1, 2},
        {"numbers as text", R"({"type":"2","result":"1"})", 1, 2, 1},
        {"not numbers", R"({"type":"photo","result":"1.5"})", 1, 0, 0},
        {"missing keys", "{}", 1, 0, 0},
        {"not JSON", "garbage", 0, -1, -1},
        {"a list", "[1,2]", 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestHost host;
        host.Frames(2);
        // Starting at -1 tells "not called" apart from a delivered 0.
        int calls = 0, type = -1, result = -1;
        Camera().ShowPhotoCameraAuthorizationCallback = [&](int t, int r) { ++calls, type = t, result = r; };
        // Sends the answer by object and method name, as a message, then gives it two frames to
        // arrive.
        Kelvo::SceneMessages::Send("ZelSDKManager", "showPhotoCameraAuthorizationCallback", c.data);
        host.Frames(2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(result, c.result);
        const std::string line = "解析相机/相册权限申请回调：videoFlag[" + std::to_string(c.type) + "] result[" +
                                 std::to_string(c.result) + "] ";
        // Rows without a call look for a line with -1 in both places and expect none.
        EXPECT_EQ(host.Count(line), c.calls);
    }
}

TEST(CameraPermission, ThePhoneAnswersTheLatestReceiver) {
    nlohmann::json phone;
    // An answer of 3 differs from the default of 1, so the value heard below must come from these
    // settings.
    phone["camera"] = {{"state", 0}, {"answer", 3}};
    SdkTestHost host(phone);
    host.Frames(2);
    EXPECT_EQ(Camera().GetPhotoCameraAuthorizationStateStatic(2), 0);
    std::vector<std::string> heard;
    Camera().ShowPhotoCameraAuthorizationStatic_Override(
        2, [&](int type, int result) { heard.push_back("first " + std::to_string(type) + "/" + std::to_string(result)); });
    // Made before any frame has run, so this receiver replaces the first one while both answers
    // are still on their way.
    Camera().ShowPhotoCameraAuthorizationStatic_Override(
        2, [&](int type, int result) { heard.push_back("second " + std::to_string(type) + "/" + std::to_string(result)); });
    host.Frames(3);
    // One receiver is kept: both answers reach the second caller.
    EXPECT_EQ(heard, (std::vector<std::string>{"second 2/3", "second 2/3"}));
    EXPECT_EQ(Camera().GetPhotoCameraAuthorizationStateStatic(2), 3);
    EXPECT_EQ(Camera().GetPhotoCameraAuthorizationStateStatic(1), 0) << "each kind has its own state";
}

} // namespace
