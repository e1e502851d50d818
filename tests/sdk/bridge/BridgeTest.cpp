/*
 * Checks the bridge between the game and a simulated platform: how calls are logged and answers
 * parsed, how the managers start, and how switches, tools and cache files behave. Most cases
 * create an SdkTestHost, change the platform's state or send it a message, let frames pass, and
 * then read the recorded calls and log lines. An answer that comes as a message needs at least one
 * frame before it can be seen. Several settings are static and outlive a host, so tests that
 * change them put them back or reset the caches.
 */
#include "tests/sdk/SdkTestHost.h"

#include "data/files/FileManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/VideoBtnManager.h"
#include "engine/scene/SceneMessages.h"
#include "engine/scene/SceneObject.h"
#include "platform/sim/UIAutomationAgent.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/JavaCallLog.h"
#include "sdk/bridge/LumoInit.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/WXSdkManager.h"
#include "ui/lang/LangModule.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// Arguments are joined with nothing between them. A call with a result gets a second colon and the
// return part. With no arguments two spaces meet there, one from each side of the empty list; the
// line is compared whole, so they count.
TEST(JavaCallLog, FormatsEveryShapeOfCall) {
    using Platform::JavaValue;
    struct Case {
        const char* name;
        const char* method;
        std::vector<JavaCallArg> args;
        // nullopt is a call that returns nothing, while a JavaValue without content is a null
        // answer. The first drops the return part, the second prints it with empty brackets.
        std::optional<JavaValue> result;
        const char* line;
    };
    // Values are masked by the method's name (getIMEI, even for a null result), by the argument's
    // name (token), by a key inside JSON text (dev_id, while lv stays readable) or by the
    // argument's own flag (the true after CdkCode). An int array prints its type name, not its
    // elements.
    const Case cases[] = {
        {"no result, no args", "showPreferences", {}, std::nullopt, "调用安卓showPreferences: "},
        {"no result, args", "setGameId", {{"gameId", 3001}}, std::nullopt, "调用安卓setGameId: gameId[3001]"},
        {"two args, nothing between", "vibrateStatic", {{"milliseconds", std::int64_t{40}}, {"shakeLevel", 2}},
         std::nullopt, "调用安卓vibrateStatic: milliseconds[40]shakeLevel[2]"},
        {"result, no args", "isWifi", {}, JavaValue{true}, "调用安卓isWifi::  返回值为：[True]"},
        {"result and args", "isAppInstalled", {{"id", 7}}, JavaValue{false},
         "调用安卓isAppInstalled:: id[7] 返回值为：[False]"},
        {"null text result", "getChannelInfo", {}, JavaValue{}, "调用安卓getChannelInfo::  返回值为：[]"},
        {"secret getter", "getIMEI", {}, JavaValue{}, "调用安卓getIMEI::  返回值为：[***]"},
        {"device id getter", "getDeviceId", {}, JavaValue{std::string("d-1")}, "调用安卓getDeviceId::  返回值为：[***]"},
        {"secret arg by name", "setLoginToken", {{"token", std::string("t")}}, std::nullopt,
         "调用安卓setLoginToken: token[***]"},
        {"secret inside a JSON arg", "reportEvent", {{"data", std::string(R"({"dev_id":"d","lv":2})")}}, std::nullopt,
         R"(调用安卓reportEvent: data[{"dev_id":"***","lv":2}])"},
        {"float and int array", "showAdsStatic", {{"rootRect", std::vector<int>{1, 2}}, {"scale", 0.5f}},
         JavaValue{3}, "调用安卓showAdsStatic:: rootRect[System.Int32[]]scale[0.5] 返回值为：[3]"},
        {"masked secret", "redeemOffCodeStatic", {{"InfoId", std::string("9")}, {"CdkCode", std::string("AB-12"), true}},
         std::nullopt, "调用安卓redeemOffCodeStatic: InfoId[9]CdkCode[***]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JavaCallLog::Format(c.method, c.args, c.result), c.line);
    }
}

// Get gives text whatever the value's type: 12345678901 keeps its digits although it exceeds 32
// bits, and an object comes back as compact JSON. A null value and a missing key both give empty
// text, so a caller cannot tell them apart.
TEST(DataParse, ReadsKeysAsTheirText) {
    const auto table = Util::DataParse(R"({"code":1,"big":12345678901,"yes":true,"no":false,"text":"ok","nil":null,"obj":{"a":1}})");
    ASSERT_TRUE(table);
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {{"code", "1"}, {"big", "12345678901"}, {"yes", "True"}, {"no", "False"},
                          {"text", "ok"}, {"nil", ""}, {"missing", ""}, {"obj", R"({"a":1})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table->Get(c.key), c.text);
    }
}

// The top level must be an object: an array, a number, a string, cut-off text and empty text give
// none. DataParseOrEmpty turns that into a table whose look-up gives empty text, which spares the
// caller the check.
TEST(DataParse, GivesNoneForTextThatIsNoObject) {
    for (const char* text : {"", "not json", "[1,2]", "42", "\"text\"", "{\"open\":"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Util::DataParse(text));
        EXPECT_EQ(Util::DataParseOrEmpty(text).Get("code"), "");
    }
    // An empty object is still an object, so there is a table here, with no entries.
    EXPECT_EQ(Util::DataParse("{}")->size(), 0u);
    // An element that is no object keeps its place as an empty table, so index 1 stands for the 7.
    const auto list = Util::DataParses(R"([{"id":"a"},7])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Get("id"), "a");
    EXPECT_EQ((*list)[1].size(), 0u);
    EXPECT_FALSE(Util::DataParses("{}"));
}

// ---- start-up and dispatch ------------------------------------------------------------

TEST(ZelSDKManagerStart, AddsTheManagersOnceInOrder) {
    // The host has already started the SDK once, so the next line is a second start. Its log line
    // appears twice, but the host object and the managers are made once.
    SdkTestHost host;
    ZelSDKManager::InitSDK(); // the game entry's restart
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("ZelSDKManager");
    ASSERT_TRUE(object);
    std::vector<std::string> order;
    for (int i = 0; i < object->componentCount(); ++i) {
        Kelvo::Component* component = object->GetComponentAt(i);
        if (dynamic_cast<AdsManager*>(component)) order.push_back("Ads");
        if (dynamic_cast<ReportManager*>(component)) order.push_back("Report");
        if (dynamic_cast<AppInfoManager*>(component)) order.push_back("AppInfo");
        if (dynamic_cast<SDKToolManager*>(component)) order.push_back("SDKTool");
        if (dynamic_cast<ZelSDKManager*>(component)) order.push_back("Zel");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Zel", "Ads", "Report", "AppInfo", "SDKTool"}));
    EXPECT_EQ(host.Count("InitSDK useCommonGameActHelper:True"), 2);
    EXPECT_EQ(host.Count("创建SDK宿主对象ZelSDKManager"), 1);
    std::vector<std::string> added;
    for (const auto& line : host.lines) {
        // 16 is the marker's length in UTF-8 bytes: two Chinese characters (6), SDK (3), two more
        // (6) and the colon (1). The component's name follows it.
        if (auto at = line.find("添加SDK组件:"); at != std::string::npos) added.push_back(line.substr(at + 16));
    }
    EXPECT_EQ(added, (std::vector<std::string>{"AdsManager", "ReportManager", "AppInfoManager", "SDKToolManager"}));
    host.Frames(1);
    EXPECT_TRUE(ZelSDKManager::Instance()->HasFunctionAction(SDKOpenFunction::AdsVideo));
}

TEST(ZelSDKManagerStart, TheManagersAboveHearTheRestartAndTheScreenSize) {
    SdkTestHost host;
    // This flag and the table set next are what an earlier run could leave behind; the restart has
    // to clear both.
    AdsManager::Instance()->IsOpenAdsRepory = true;
    Framework::SDK::VideoBtnManager::SetVideoBtnData({});
    ZelSDKManager::InitSDK();
    EXPECT_FALSE(AdsManager::Instance()->IsOpenAdsRepory);
    EXPECT_FALSE(Framework::SDK::VideoBtnManager::isLoaded()) << "the table is read again after a restart";

    // Addressed by object name and method name, and delivered with the next frame.
    Kelvo::SceneMessages::Send("ZelSDKManager", "notifyScreenSizeChanged", "{}");
    host.Frames(1);
    EXPECT_EQ(host.Count("notifyScreenSizeChanged:{}"), 1);
    EXPECT_EQ(host.Count("信息流还没有显示"), 1) << "the ads lay out their information flow again";
}

TEST(ZelSDKManagerStart, IgnoredSdkMakesNoCallAndAnswersDefaults) {
    SdkTestHost host(nlohmann::json::object(), false);
    // Set before InitSDK, so the start itself sees it. The flag is static and is put back on the
    // last line, which a failing EXPECT does not skip.
    Framework::AppSetting::IsIgnoreSDK = true;
    ZelSDKManager::InitSDK();
    host.platform->ClearRecords();
    AppInfoManager* info = AppInfoManager::Instance();
    EXPECT_EQ(info->GetPackageName(), "");
    EXPECT_FALSE(info->IsWifi());
    EXPECT_EQ(info->GetScreenWidth(), 0);
    EXPECT_EQ(info->GetFirstInstallTime(), 0);
    EXPECT_EQ(info->GetAppChannel_Override(), std::make_pair(0, 0));
    EXPECT_TRUE(SDKToolManager::Instance()->IsDebugVer); // an ignored SDK counts as a debug build
    AdsManager::Instance()->ShowBanner(1, true);
    ReportManager::Instance()->OnEvent("id", "label");
    EXPECT_TRUE(host.platform->calls().empty());
    Framework::AppSetting::IsIgnoreSDK = false;
}

TEST(ZelSDKManagerStart, AlternativeSetIsLeftAloneOutsideTheNativeMode) {
    SdkTestHost host;
    // Both overrides count their calls, so the test can tell which requests were passed on. The
    // comma in the return counts first and then yields the text.
    struct Counting : ISDK {
        int cleaned = 0, asked = 0;
        std::string GetPackageName() override { return ++asked, "mini"; }
        void CleanAllFileCache() override { ++cleaned; }
    };
    auto alternative = std::make_shared<Counting>();
    ZelSDKManager::Instance()->SetOtherPlatformSdk(alternative);
    // The two requests differ: the package name comes from the simulated platform without asking
    // the alternative set, while the cache clean is passed on to it.
    EXPECT_EQ(AppInfoManager::Instance()->GetPackageName(), "com.vemt.sortparty");
    SDKToolManager::Instance()->CleanAllFileCache();
    EXPECT_EQ(alternative->asked, 0);
    EXPECT_EQ(alternative->cleaned, 1);
    EXPECT_EQ(ISDK().WebGlGetStringSync("k", "fallback"), "fallback");
}

TEST(ZelSDKManagerStart, MiniGameFilesReachTheAlternativeSetsStore) {
    SdkTestHost host;
    // Keeps the saved text in memory. The key is looked for first, because reading values[key] for
    // an unknown key would add an empty entry instead of giving the fallback.
    struct Store : ISDK {
        std::map<std::string, std::string> values;
        void WebGlSetStringSync(const std::string& key, const std::string& value) override { values[key] = value; }
        std::string WebGlGetStringSync(const std::string& key, const std::string& fallback) override {
            return values.count(key) ? values[key] : fallback;
        }
    };
    auto& files = Framework::FileManager::Instance();
    files.SaveWebGLFile("save", "before"); // no alternative set: goes nowhere
    auto store = std::make_shared<Store>();
    ZelSDKManager::Instance()->SetOtherPlatformSdk(store);
    // What was saved before the set was in place is neither kept nor passed on later, so the new
    // store does not know the key.
    EXPECT_EQ(files.ReadWebGLFile("save"), "");
    files.SaveWebGLFile("save", "{\"level\":3}");
    EXPECT_EQ(store->values["save"], "{\"level\":3}");
    EXPECT_EQ(files.ReadWebGLFile("save"), "{\"level\":3}");
}

TEST(LumoInit, StartsOneAutomationAgentOnlyInThePlatformsTestMode) {
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        SdkTestHost host(nlohmann::json{{"lumoTest", testMode}});
        ZelSDK::LumoInit::InitializeLumoInit();
        ZelSDK::LumoInit::InitializeLumoInit();
        Kelvo::SceneObject* agent = Kelvo::SceneObject::Find(Platform::UIAutomationAgent::ObjectName);
        ASSERT_EQ(agent != nullptr, testMode);
        if (!agent) continue;
        EXPECT_TRUE(agent->GetComponent<Platform::UIAutomationAgent>());
        // The rename takes the first agent out of the search by name, so a second one would now be
        // found and fail the check.
        agent->setName("first"); // the second call made no other
        EXPECT_EQ(Kelvo::SceneObject::Find(Platform::UIAutomationAgent::ObjectName), nullptr);
    }
}

TEST(AndroidClassRoles, CommonHelperServesEveryRoleFromOneObject) {
    SdkTestHost host;
    // A role object cached earlier would not be created again and would spoil the count below.
    AndroidClass::ResetCache();
    const int before = Platform::JavaBridge::objectCount();
    EXPECT_EQ(AndroidClass::AdsManager().id, AndroidClass::GameActHelper().id);
    EXPECT_EQ(AndroidClass::BaseActivityHelper().className, "com.common.game.GameActHelper");
    // Three role look-ups and one new object: with the common helper the roles share an instance.
    EXPECT_EQ(Platform::JavaBridge::objectCount(), before + 1);

    ZelSDKManager::useCommonGameActHelper = false;
    // Cached roles still follow the old setting, so the cache is dropped after each change of the
    // flag.
    AndroidClass::ResetCache();
    EXPECT_NE(AndroidClass::AdsManager().id, AndroidClass::GameActHelper().id);
    EXPECT_EQ(AndroidClass::AdsManager().id, AndroidClass::AdsManager().id);
    EXPECT_EQ(AndroidClass::AdsManager().className, "com.ombrast.ad.AdsManager");
    ZelSDKManager::useCommonGameActHelper = true;
    AndroidClass::ResetCache();
}

// ---- app information ---------------------------------------------------------------------

TEST(AppInfo, ReachesThePlatformsAnswers) {
    SdkTestHost host;
    AppInfoManager* info = AppInfoManager::Instance();
    EXPECT_EQ(info->GetPackageName(), "com.vemt.sortparty");
    EXPECT_EQ(info->GetVersionName(), "1.0.0");
    EXPECT_EQ(info->GetLocaleLanguageCode(), 1);
    EXPECT_EQ(info->GetOnlineConfigParams("missing"), "");
    EXPECT_EQ(info->GetIDFA(), ""); // only a mini-game platform has one
    EXPECT_EQ(info->GetATTrackStateStatic(), -1); // the desktop phone has not asked yet
    EXPECT_EQ(host.Count("调用安卓getPackageName::  返回值为：[com.vemt.sortparty]"), 1);
}

// Ids from 3000 to 5000 pass silently; the cases sit on both edges and one step outside. An id out
// of range is reported, but AppSetting and the platform still receive it.
TEST(AppInfo, SetGameIdReportsIdsOutsideItsRangeAndStillUsesThem) {
    struct Case {
        int id;
        bool reported;
    };
    for (const Case c : {Case{2999, true}, Case{3000, false}, Case{5000, false}, Case{5001, true}}) {
        SCOPED_TRACE(c.id);
        SdkTestHost host;
        host.platform->ClearRecords();
        AppInfoManager::Instance()->SetGameId(c.id);
        const std::string error = "GameID=[" + std::to_string(c.id) + "]错误";
        EXPECT_EQ(host.Count(error), c.reported ? 3 : 0); // the error line, the toast's call line, the toast
        EXPECT_EQ(host.platform->CallCount("showToast"), c.reported ? 1 : 0);
        EXPECT_EQ(Framework::AppSetting::GameId, c.id);
        ASSERT_EQ(host.platform->CallCount("setGameId"), 1);
        // setGameId is the last call on record, so in the reported cases the toast comes before
        // it.
        EXPECT_EQ(Platform::JavaAs<int>(host.platform->calls().back().args.at(0)), c.id);
    }
}

TEST(AppInfo, ChannelGivesKindAndSubChannel) {
    struct Case {
        const char* channel;
        std::pair<int, int> result;
    };
    // The first number is the channel's kind, the second its sub-channel, read from the digits
    // after the name: 12 in the first case, 7 in the fifth. A missing or non-numeric tail gives 0.
    // A text with two names, the fourth, takes the kind of the one in front.
    const Case cases[] = {{"vivo12", {2, 12}}, {"huawei", {4, 0}}, {"xiaomi_a", {3, 0}}, {"oppovivo3", {1, 0}},
                          {"toutiao7", {6, 7}}, {"", {0, 0}}, {"steam", {0, 0}}};
    SdkTestHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        host.platform->state().channel = c.channel;
        EXPECT_EQ(AppInfoManager::Instance()->GetAppChannel_Override(), c.result);
    }
}

TEST(AppInfo, CountryAnswerReachesTheLastCallerAndFallsBackLocally) {
    SdkTestHost host;
    host.platform->state().onlineCountryCode = "";
    host.platform->state().osCountryCode = "DE";
    std::vector<std::string> first, second;
    AppInfoManager::Instance()->GetOnlineOsCountryCode_Override([&](const std::string& code) { first.push_back(code); });
    // This request replaces the first callback, yet both requests are answered. The later caller
    // therefore hears DE twice and the earlier one nothing.
    AppInfoManager::Instance()->GetOnlineOsCountryCode_Override([&](const std::string& code) { second.push_back(code); });
    EXPECT_TRUE(second.empty()); // the answer comes in a later frame
    host.Frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"DE", "DE"}));
}

// ---- platform answers to the host -----------------------------------------------------------------

TEST(ZelSDKManagerAnswers, StartGameAcceptsOnlyKnownGameNames) {
    struct Case {
        const char* name;
        bool started;
    };
    const Case cases[] = {{"Reze", true},  {"Other", true},  {"../Reze", false}, {"Reze/..", false},
                          {"a/b", false},  {"a\\b", false},  {"Unknown", false}, {"", false}};
    SdkTestHost host;
    // Without this line Other would be as unknown as Unknown. A name has to match as a whole:
    // Reze/.. contains a known name and is still refused.
    ZelSDKManager::AddKnownGameName("Other");
    std::vector<std::string> started;
    ZelSDKManager::Instance()->AdddStartGameAction([&](const std::string& name) { started.push_back(name); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        host.platform->RequestStartGame(c.name);
        host.Frames(1);
        EXPECT_EQ(started.size(), c.started ? 1u : 0u);
    }
}

TEST(ZelSDKManagerAnswers, BackKeyAnswerNeedsACode) {
    SdkTestHost host;
    std::vector<std::string> codes;
    ZelSDKManager::Instance()->AddBackPressed([&](const std::string& code) { codes.push_back(code); });
    // Only the last of the four answers carries a code. An empty code, unreadable text and an
    // object without the key are logged as invalid and do not reach the listener.
    for (const char* data : {R"({"code":""})", "not json", R"({"other":1})", R"({"code":"2"})"})
        ZelSDKManager::Instance()->onBackPressedCallback(data);
    EXPECT_EQ(codes, (std::vector<std::string>{"2"}));
    EXPECT_EQ(host.Count("callback data invalid"), 3);
}

TEST(ZelSDKManagerAnswers, GdprAnswerSetsItsSwitchAndButtons) {
    struct Case {
        const char* data;
        bool inEea;
    };
    // Only the word true opens the switch, in capitals or not, and unreadable data counts as no.
    // The last row checks that a closed switch opens again.
    const Case cases[] = {{R"({"result":"TRUE"})", true}, {R"({"result":"false"})", false},
                          {R"({"result":"yes"})", false}, {"broken", false}, {R"({"result":"true"})", true}};
    SdkTestHost host;
    auto* button = Kelvo::SceneObject::Create("Gdpr")->AddComponent<FunctionButton>();
    ZelSDKManager* sdk = ZelSDKManager::Instance();
    // Binding applies the switch to the button at once; in the loop the button follows each answer
    // without being bound again.
    sdk->BindFunctionBtn(SDKOpenFunction::GDPRUser, {button});
    EXPECT_FALSE(button->sceneObject()->activeSelf()); // no account manager answers yet
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        sdk->isRequestLocationInEeaOrUnknownCallback(c.data);
        EXPECT_EQ(sdk->GetSDKOpenFunctionState(SDKOpenFunction::GDPRUser, false), c.inEea);
        EXPECT_EQ(button->sceneObject()->activeSelf(), c.inEea);
    }
}

TEST(ZelSDKManagerFrame, BackKeyRaisesItsEventAndAsksForTheExitDialog) {
    SdkTestHost host;
    int backKeys = 0;
    Framework::MsgDispatcher::AddEventListener("AndroidBackKey", [&](const Framework::EventArgs*) { ++backKeys; });
    host.Frames(1);
    Kelvo::Input::InjectKeyDown(Kelvo::KeyCode::Escape);
    host.Frames(1);
    // The release gets a frame of its own, so the key down further below is a new press. The count
    // of 1 also shows that the release raises no event.
    Kelvo::Input::InjectKeyUp(Kelvo::KeyCode::Escape);
    host.Frames(1);
    EXPECT_EQ(backKeys, 1);
    EXPECT_EQ(host.platform->CallCount("showExitDialog"), 1);

    ZelSDKManager::Instance()->IsIgnoreBackKey = true;
    Kelvo::Input::InjectKeyDown(Kelvo::KeyCode::Escape);
    host.Frames(1);
    EXPECT_EQ(backKeys, 1);
}

TEST(ZelSDKManagerFrame, FiveEdgeTapsWithinASecondSwitchTheTestMode) {
    struct Case {
        const char* name;
        std::vector<float> taps; // screen y of each tap, one tap per two frames
        int events;
    };
    // Ten pixels from the far edge of the screen; together with the small values it covers both
    // bands.
    const float top = static_cast<float>(Kelvo::Screen::height()) - 10;
    // A tap at 400 lies outside the bands and does not count towards the five. The third case
    // holds nine edge taps in total and raises the event once, not twice.
    const Case cases[] = {
        {"five in the bands", {10, top, 20, 30, top}, 1},
        {"four, then the middle", {10, 10, 10, 10, 400}, 0},
        {"four, middle, five", {10, 10, 10, 10, 400, 10, 10, 10, 10, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestHost host;
        int events = 0;
        Framework::MsgDispatcher::AddEventListener("AppChangeTestMode", [&](const Framework::EventArgs* args) {
            ++events;
            EXPECT_EQ(args->at(0).Get<int>(), 1);
        });
        host.Frames(1);
        for (float y : c.taps) {
            // Press and release get a frame each, so input read once per frame sees both.
            Kelvo::Input::InjectPointerDown({100, y});
            host.Frames(1);
            Kelvo::Input::InjectPointerUp({100, y});
            host.Frames(1);
        }
        EXPECT_EQ(events, c.events);
    }
}

// ---- the settings page ------------------------------------------------------------------------

TEST(SettingsPage, AChinaPhoneWithoutATitleOpensItAsMoreSettings) {
    SdkTestHost host;
    // Only the first row changes the title, since that takes both the flag and an empty title. The
    // other three go out as given, the empty one included.
    const struct {
        bool chinaPhone;
        const char* title;
        const char* sent;
    } cases[] = {{true, "", "更多设置"}, {true, "Privacy", "Privacy"}, {false, "", ""}, {false, "Privacy", "Privacy"}};
    const bool was = Framework::LangModule::IsChinaPhone;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chinaPhone ? "china " : "other ") + c.title);
        Framework::LangModule::IsChinaPhone = c.chinaPhone;
        SDKToolManager::Instance()->StartSettingStatic_M(c.title);
        ASSERT_EQ(host.platform->calls().back().method, "startSettingStatic");
        EXPECT_EQ(Platform::JavaAs<std::string>(host.platform->calls().back().args.at(0)), c.sent);
    }
    Framework::LangModule::IsChinaPhone = was;
}

// ---- feature switches ------------------------------------------------------------------------

TEST(FeatureSwitches, CacheTheFirstAnswerUntilRefreshed) {
    SdkTestHost host;
    host.platform->ClearRecords();
    ZelSDKManager* sdk = ZelSDKManager::Instance();
    // The first question reads the platform and remembers the answer. With false as the second
    // argument the change made next goes unnoticed; with true the platform is asked again and the
    // answer turns to false.
    EXPECT_TRUE(sdk->GetSDKOpenFunctionState(SDKOpenFunction::ShowPolicy, false));
    host.platform->state().showPolicy = false;
    EXPECT_TRUE(sdk->GetSDKOpenFunctionState(SDKOpenFunction::ShowPolicy, false));
    EXPECT_EQ(host.platform->CallCount("isShowPolicy"), 1);
    EXPECT_FALSE(sdk->GetSDKOpenFunctionState(SDKOpenFunction::ShowPolicy, true));
    EXPECT_EQ(host.Count("ShowPolicy======False"), 1);

    struct Case {
        SDKOpenFunction function;
        int platformValue;
        bool open;
    };
    // The first two functions are open at 0 and the third at 1, so no common rule turns a platform
    // value into a state.
    const Case cases[] = {{SDKOpenFunction::DesignMode, 0, true}, {SDKOpenFunction::DesignMode, 1, false},
                          {SDKOpenFunction::ShowGameBanHao, 0, true}, {SDKOpenFunction::ShowGameBanHao, 2, false},
                          {SDKOpenFunction::DrawVideo, 1, true}, {SDKOpenFunction::DrawVideo, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.function) + " " + std::to_string(c.platformValue));
        host.platform->state().designMode = c.platformValue;
        host.platform->state().gameBanHaoType = c.platformValue;
        host.platform->state().drawVideoStatus = c.platformValue;
        // Asked with true, since a function comes up twice with different values and the
        // remembered answer would repeat the first.
        EXPECT_EQ(sdk->GetSDKOpenFunctionState(c.function, true), c.open);
    }
}

TEST(FeatureSwitches, BoundButtonsFollowTheSwitchAndSkipDestroyedOnes) {
    SdkTestHost host;
    host.Frames(1); // click actions are registered at the end of the first frame
    auto* shown = Kelvo::SceneObject::Create("Policy")->AddComponent<FunctionButton>();
    auto* gone = Kelvo::SceneObject::Create("Terms")->AddComponent<FunctionButton>();
    ZelSDKManager* sdk = ZelSDKManager::Instance();
    sdk->BindFunctionBtn(SDKOpenFunction::ShowPolicy, {shown, gone});
    EXPECT_TRUE(shown->sceneObject()->activeSelf());
    EXPECT_EQ(shown->clickCount(), 1u);
    Kelvo::Object::Destroy(gone->sceneObject());
    // Lets the destruction finish, so the refresh below has to cope with a bound button that no
    // longer exists.
    host.Frames(1);
    sdk->SetSDKFunctionState(SDKOpenFunction::ShowPolicy, false);
    sdk->ReshsdkFunctionBtnState(SDKOpenFunction::ShowPolicy);
    EXPECT_FALSE(shown->sceneObject()->activeSelf());
    host.platform->ClearRecords();
    // The button is hidden but clicked directly: hiding it does not take its action away.
    shown->OnPointerClick();
    EXPECT_EQ(host.platform->CallCount("gotoPrivacyPolicyStatic"), 1);
}

// ---- tools ---------------------------------------------------------------------------------------------

TEST(SdkTools, ServerTimeInTheGamesZone) {
    SdkTestHost host;
    for (const auto& [platformMs, zoned] : {std::pair<std::int64_t, std::int64_t>{1'700'000'000'000, 1'700'000'000'000}}) {
        host.platform->state().serverTimeMs = platformMs;
        EXPECT_EQ(SDKToolManager::Instance()->GetServerTimeByServerTimeZone(), zoned);
    }
}

// The online parameter outranks the test mode: with code 1 a parameter of 0 says no, with code 0 a
// parameter of 1 says yes. When it is unset, the code decides. Another text, such as x, does not
// open the tools by itself.
TEST(SdkTools, GmCheckFollowsTestModeAndOnlineParameter) {
    struct Case {
        int testModeCode;
        const char* gmParam; // nullptr: unset
        bool allowed;
    };
    const Case cases[] = {{1, nullptr, true}, {0, nullptr, false}, {1, "0", false}, {0, "1", true}, {0, "x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.testModeCode << " " << (c.gmParam ? c.gmParam : "unset"));
        nlohmann::json settings = {{"debug", false}, {"testModeCode", c.testModeCode}};
        if (c.gmParam) settings["onlineParams"] = {{"gm_tool_param", c.gmParam}};
        SdkTestHost host(settings);
        // Optional, so that no answer yet differs from an answer of no.
        std::optional<bool> answer;
        SDKToolManager::Instance()->IsCanShowGM([&](bool allowed) { answer = allowed; });
        EXPECT_FALSE(answer); // waits for the platform's answer
        host.Frames(2);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.allowed);
        EXPECT_EQ(host.Count("GM工具已开启"), c.allowed ? 1 : 0);
    }
}

// Test mode code 1 would allow the tools, but the platform stays silent. Half a second before the
// limit there is no answer yet; half a second after it the answer is no.
TEST(SdkTools, GmCheckWithoutAnAnswerEndsAsNoAfterTheTimeLimit) {
    SdkTestHost host({{"debug", false}, {"testModeCode", 1}, {"testModeAnswers", false}});
    std::optional<bool> answer;
    SDKToolManager::Instance()->IsCanShowGM([&](bool allowed) { answer = allowed; });
    host.Seconds(SDKToolManager::GMCheckTimeLimit - 0.5);
    EXPECT_FALSE(answer);
    host.Seconds(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_EQ(host.Count("GM检测超时"), 1);
}

TEST(SdkTools, GmCheckLogsWhenItOpensTheTools) {
    // The code doubles as the expected count: no log line at 0, one at 1.
    for (const int code : {0, 1}) {
        SCOPED_TRACE(code);
        SdkTestHost host({{"debug", false}, {"testModeCode", code}});
        SDKToolManager::Instance()->IsCanShowGM([](bool) {});
        host.Frames(2);
        EXPECT_EQ(host.Count("GM工具已开启"), code);
        // A release build reports the log switched on.
        const auto starts = host.NewEvents("activity_start");
        EXPECT_EQ(std::count_if(starts.begin(), starts.end(),
                                [](const std::string& data) { return data.find("gmtool_showlog") != std::string::npos; }),
                  code);
    }
}

TEST(SdkTools, VibratesOnlyWithTheSettingOn) {
    SdkTestHost host;
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        host.platform->ClearRecords();
        Framework::GlobalData::SetVibration(setting);
        SDKToolManager::Instance()->VibrateStatic_Override(0, 0);
        EXPECT_EQ(host.platform->CallCount("vibrateStatic"), setting);
    }
}

// ---- SDK cache files ---------------------------------------------------------------------------------------

TEST(CashDataFiles, RoundTripAndDamage) {
    SdkTestHost host;
    CashDataUtility::LoadCashData(); // no files: fresh records and a new device id
    const std::string devId = CashDataUtility::SDKGlobalCashData().dev_id;
    EXPECT_GE(devId.size(), 32u + 13u);
    EXPECT_FALSE(Framework::FileManager::Instance().IsFileExists(CashDataUtility::CashDataPath()));

    CashDataUtility::SDKCashData().OnceReportKeys = {"start_first"};
    CashDataUtility::SDKCashData().RemoveAdsState = 1;
    // Adds a record for guide 4 to the still empty list and returns a pointer to it, so the count
    // is set in place.
    CashData::GetGuideCashData(4, &CashDataUtility::SDKCashData().StartguideCount)->count = 2;
    CashDataUtility::SDKGlobalCashData().GameIsplayed = {"Reze"};
    CashDataUtility::SDKGlobalCashData().lastGameName = "Reze";
    CashDataUtility::SaveCashData();
    CashDataUtility::SaveGlobalCashData();
    EXPECT_EQ(CashDataUtility::CashDataPath(), Framework::GamePath::Instance().UserDataPath() + "RezeCashData.txt");
    // rfind with position 0 can match at the very start only, so this checks that the file begins
    // with the guide list.
    EXPECT_EQ(Framework::Testing::ReadAll(CashDataUtility::CashDataPath()).rfind(R"({"StartguideCount":[{"guideId":4,"count":2}],)", 0), 0u);

    // Without the reset the checks after loading could be met by the records still in memory.
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().OnceReportKeys, std::vector<std::string>{"start_first"});
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
    EXPECT_EQ(CashDataUtility::SDKCashData().StartguideCount.at(0).count, 2);
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().dev_id, devId);
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Reze");

    // Text that cannot be parsed leaves the record alone and is copied to a .bad file beside the
    // original.
    Framework::Testing::WriteAll(CashDataUtility::CashDataPath(), "{broken");
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1); // the record in memory stays
    EXPECT_EQ(host.Count("CashData数据异常：{broken"), 1);
    EXPECT_EQ(Framework::Testing::ReadAll(CashDataUtility::CashDataPath() + ".bad"), "{broken");

    // Unlike the text before, null is valid JSON. It gives a fresh record, so RemoveAdsState falls
    // from 1 to 0.
    Framework::Testing::WriteAll(CashDataUtility::CashDataPath(), "null");
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 0);
}

TEST(CashDataFiles, ADamagedFileIsKeptAsideBeforeTheNextSave) {
    SdkTestHost host;
    CashDataUtility::LoadCashData();
    CashDataUtility::SDKGlobalCashData().GameIsplayed = {"Reze"};
    CashDataUtility::SaveGlobalCashData();
    const std::string path = CashDataUtility::GlobalCashDataPath();
    const std::string whole = Framework::Testing::ReadAll(path);
    // Cut short, a member of another type (whose record keeps the rest), or a
    // damaged key name (whose record is read as fresh).
    const struct {
        std::string damaged;
        const char* lastGameName;
    } cases[] = {{whole.substr(0, whole.size() - 3), ""},
                 {R"({"GameIsplayed":"Reze","lastGameName":"Reze"})", "Reze"},
                 {R"({"GameIsplayed":["Reze",3],"lastGameName":"Reze"})", "Reze"},
                 {R"({"GameIsplayed":null,"lastGameName":7})", ""},
                 {R"({"GameIsplayed":["Reze"],"lastGameName":"Reze","dev_Id":"d1"})", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        Framework::Testing::WriteAll(path, c.damaged);
        // Clears the previous case from memory, so lastGameName has to come from the damaged file
        // or from a fresh record.
        CashDataUtility::Reset();
        // Has to exist before the load, whose error lines it collects.
        Framework::Testing::ErrorLines errors;
        CashDataUtility::LoadCashData();
        EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, c.lastGameName);
        // The save writes over the main file, so from here on the .bad copy is where the damaged
        // text survives.
        CashDataUtility::SaveGlobalCashData();
        EXPECT_EQ(Framework::Testing::ReadAll(path + ".bad"), c.damaged);
        EXPECT_TRUE(errors.Contains("GlobalCashData"));
        std::filesystem::remove(path + ".bad"); // the next case's copy would go beside it
    }
    // An older file without the device id still reads.
    std::filesystem::remove(path + ".bad");
    Framework::Testing::WriteAll(path, R"({"GameIsplayed":["Reze"]})");
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().GameIsplayed, std::vector<std::string>{"Reze"});
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
}

TEST(CashDataFiles, OnceOnlyGuardForwardsAndSavesOnce) {
    SdkTestHost host;
    // Implements the whole interface so that it can be created, but OnNewEvent alone keeps what it
    // gets. AdsIsReady gives true, so the false seen before Init cannot come from the handler.
    struct Handler : WXSdkHandler {
        std::vector<std::string> events;
        void Update() override {}
        void CreateBanner(const std::vector<WXCreateBannerAdParam>&) override {}
        void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>&) override {}
        void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>&) override {}
        void ShowBanner() override {}
        void HideBanner() override {}
        void ShowInterstitial() override {}
        void ShowVideo(std::function<void(const std::string&, bool)>) override {}
        bool AdsIsReady() override { return true; }
        void ReportEventNow(const std::string&, const std::string&) override {}
        void ReportEventCount(const std::string&, const std::string&, WxReportType) override {}
        void OnNewEvent(const std::string& id, const std::string&) override { events.push_back(id); }
        void ShareAppMessage(const std::string&, const std::string&) override {}
        std::string GetOnlineConfigParams(const std::string&) override { return {}; }
        void ShowToast(const std::string&) override {}
        WXAccountInfo GetAccountInfoSync() override { return {}; }
    };
    auto handler = std::make_shared<Handler>();
    WXSdkManager wx;
    EXPECT_FALSE(wx.AdsIsReady());
    wx.Init(handler);
    wx.OnNewEventOnlyOnce("start_first", "{}");
    // The first call has recorded the id, so this one is neither forwarded nor saved again, just
    // logged as already reported.
    wx.OnNewEventOnlyOnce("start_first", "{}");
    EXPECT_EQ(handler->events, std::vector<std::string>{"start_first"});
    EXPECT_EQ(host.Count("缓存SDK数据:"), 1);
    EXPECT_EQ(host.Count("WX：单次上报事件[start_first]已经上报过"), 1);
}

} // namespace
