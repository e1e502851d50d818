/*
 * These tests drive the simulated phone the way the game does, through static Java calls, and
 * check its answers, its two files and its account menu. Each test installs the platform over a
 * settings file and an install record in a private folder, with a clock the test sets by hand.
 * Installing again over the same folder stands for a restart, which is how the tests see what is
 * kept. Answers to the game travel through the scene message queue, so a frame has to run before a
 * listener hears them.
 */
#include "engine/loop/Engine.h"
#include "engine/scene/SceneMessages.h"
#include "engine/scene/SceneObject.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Platform;

namespace {

// Owns the folder and the clock that the installed platform works with. Both outlive a single
// install, so one test can go through several runs of the same phone.
class SimulatedPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        folder = Framework::Testing::TempDataFolder() + "/platform-test";
        // Clears what an earlier test left, since a leftover install record would make the first
        // install look like a second launch.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The platform goes first: its clock callback points into this fixture and must not
        // outlive it.
        SimulatedPlatform::Uninstall();
        Kelvo::Engine::Reset();
    }
    // Empty settings write nothing, so a settings file already in the folder stays in force. The
    // clock callback reads the member on each call, so changing it later moves the phone's time
    // without a new install.
    SimulatedPlatform& Install(const std::string& settings = "") {
        if (!settings.empty()) std::ofstream(folder + "/settings.json") << settings;
        return SimulatedPlatform::Install({folder + "/settings.json", folder + "/install.json"}, [this] { return now; });
    }
    // Goes through the bridge by class and method name, so the tests also cover the dispatch and
    // not only the platform's own methods.
    JavaValue Call(const std::string& method, JavaArgs args = {}) {
        return JavaBridge::CallStatic(JavaBridge::NewObject("com.common.game.GameActHelper"), method, args);
    }

    std::string folder;
    // Milliseconds, fixed so that day counts do not depend on the real clock.
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(SimulatedPlatformTest, SettingsFileReplacesOnlyTheKeysItHolds) {
    struct Case {
        const char* settings;
        bool debug;
        std::string channel;
        bool supportLog = false;
    };
    const Case cases[] = {
        {"", true, "google"},                                   // no file: defaults
        {R"({"debug":false})", false, "google"},                // one key replaced
        {R"({"debug":"yes","channel":"vivo12"})", true, "vivo12"}, // a wrongly typed key keeps its default
        {"{broken", true, "google"},                            // unreadable: defaults
        {R"({"debug":false,"supportLog":true})", false, "google", true}, // a phone whose settings turn logging on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Install leaves an existing file alone when the settings are empty, so the file of the
        // case before must go first.
        std::filesystem::remove(folder + "/settings.json");
        Install(c.settings);
        EXPECT_EQ(JavaAs<bool>(Call("isDebugVersion")), c.debug);
        EXPECT_EQ(JavaAs<std::string>(Call("getAppChannel")), c.channel);
        EXPECT_EQ(JavaAs<bool>(Call("isSupportLogStatic")), c.supportLog);
    }
}

TEST_F(SimulatedPlatformTest, DamagedPlatformFilesAreKeptAsideAndReplaced) {
    namespace fs = std::filesystem;
    for (const std::string name : {"settings.json", "install.json"}) {
        for (const bool directory : {true, false}) {
            SCOPED_TRACE(name + (directory ? " as a directory" : " broken"));
            // The platform writes its install record when it goes, so uninstalling after the
            // folder was cleared would put a file back.
            SimulatedPlatform::Uninstall();
            fs::remove_all(folder);
            const std::string path = folder + "/" + name;
            // The inner folder makes the directory non-empty, which a plain file removal could not
            // clear out of the way.
            if (directory) fs::create_directories(path + "/inner");
            else Framework::Testing::WriteAll(path, "{broken");
            Framework::Testing::ErrorLines errors;
            EXPECT_NO_THROW(Install());
            EXPECT_TRUE(errors.Contains(name));
            // What was damaged keeps its kind under the new name: a directory stays a directory,
            // and a file keeps its bytes.
            EXPECT_EQ(fs::is_directory(path + ".bad"), directory);
            if (!directory) {
                EXPECT_EQ(Framework::Testing::ReadAll(path + ".bad"), "{broken");
            }
            // Checked while the platform is still installed, so a damaged file is replaced during
            // the install itself. A record that was simply absent is not written that early.
            ASSERT_TRUE(fs::is_regular_file(path));
            // With exceptions off, a failed parse gives a discarded value, which is not an object,
            // so bad text fails the check instead of throwing.
            EXPECT_TRUE(nlohmann::json::parse(Framework::Testing::ReadAll(path), nullptr, false).is_object());
        }
    }
}

TEST_F(SimulatedPlatformTest, AnInstallRecordWithOneBadKeyKeepsWhatReads) {
    // A value of the wrong kind, and a key name with one letter changed.
    const struct Case {
        const char* name;
        void (*damage)(nlohmann::json&);
        bool keepsDeviceId;
    } cases[] = {
        {"highestDays", [](nlohmann::json& record) { record["highestDays"] = "many"; }, true},
        {"deviceid", [](nlohmann::json& record) {
             // Keys are case-sensitive, so the id is still in the file but no longer found, and
             // the phone comes up with a different one.
             record["deviceid"] = record["deviceId"];
             record.erase("deviceId");
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPlatform::Uninstall();
        std::filesystem::remove_all(folder);
        Install();
        // Leaves a value in the record that neither kind of damage touches, to show later that the
        // good keys are still read.
        Call("setRemoveAdsStatic");
        const std::string deviceId = SimulatedPlatform::Current()->install().deviceId();
        // Makes the platform write the full record, so the test damages a complete file and no
        // later write covers the damage.
        SimulatedPlatform::Uninstall();
        const std::string path = folder + "/install.json";
        nlohmann::json record = nlohmann::json::parse(Framework::Testing::ReadAll(path));
        c.damage(record);
        Framework::Testing::WriteAll(path, record.dump());
        Framework::Testing::ErrorLines errors;
        SimulatedPlatform& again = Install();
        EXPECT_EQ(again.install().deviceId() == deviceId, c.keepsDeviceId);
        EXPECT_FALSE(again.install().isFirstLaunch());
        // The first install counted 1 and saved it. The second reads that 1 despite the damaged
        // neighbour and makes it 2.
        EXPECT_EQ(again.install().startCount(), 2);
        EXPECT_EQ(JavaAs<int>(Call("getRemoveAdsState")), 1);
        EXPECT_TRUE(errors.Contains(c.name));
        // The copy put aside must equal the damaged text exactly, so nothing of the old record is
        // lost even where a key could not be used.
        EXPECT_EQ(Framework::Testing::ReadAll(path + ".bad"), record.dump());
    }
}

TEST_F(SimulatedPlatformTest, UnknownMethodsRaiseAndNeutralOnesAnswerNothing) {
    SimulatedPlatform& platform = Install();
    EXPECT_THROW(Call("noSuchMethod"), JavaException);
    EXPECT_THROW(JavaBridge::NewObject("com.nowhere.Class"), JavaException);
    // A neutral method is known but returns no value, unlike an unknown one, which throws. The
    // call is still counted.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Call("getIMEI")));
    EXPECT_EQ(platform.CallCount("getIMEI"), 1);
}

TEST_F(SimulatedPlatformTest, AnswersArriveOnlyThroughTheMessageQueue) {
    Install(R"({"testModeCode":1})");
    // Lets a frame pass first, so that the single pending message counted below comes from the
    // call.
    Kelvo::Engine::RunFrame();
    Call("checkTestModeStatic");
    EXPECT_EQ(Kelvo::SceneMessages::pendingCount(), 1u); // queued, not delivered inside the call
}

TEST_F(SimulatedPlatformTest, OnlyOnceEventsAreKeptPerInstall) {
    {
        // The block ends the use of this reference before the next install replaces the platform.
        SimulatedPlatform& platform = Install();
        Call("onEventOnlyOnce", {std::string("playpeople"), std::string("Reze"), 1});
        Call("onEventOnlyOnce", {std::string("playpeople"), std::string("Reze"), 1});
        Call("onNewEventOnlyOnce", {std::string("start_first"), std::string(R"({"a":1})")});
        Call("onNewEventOnlyOnce", {std::string("start_first"), std::string(R"({"a":2})")});
        // Four calls leave two events. The second start_first carries different data and is still
        // dropped, so for that method the name alone decides.
        EXPECT_EQ(platform.events().size(), 2u);
    }
    SimulatedPlatform& again = Install(); // a new run of the same install
    Call("onEventOnlyOnce", {std::string("playpeople"), std::string("Reze"), 1});
    Call("onEventOnlyOnce", {std::string("playpeople"), std::string("Other"), 1});
    // Reze was recorded in the run before and is dropped, while Other under the same event name is
    // kept. For this method the value is therefore part of what counts as the same event.
    ASSERT_EQ(again.events().size(), 1u);
    EXPECT_EQ(again.events()[0].data, "Other");
    EXPECT_FALSE(again.install().isFirstLaunch());
    EXPECT_EQ(again.install().startCount(), 2);
}

TEST_F(SimulatedPlatformTest, LaunchDaysNeverRunBackwards) {
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    Install();
    struct Step {
        std::int64_t at;
        int days;
    };
    const std::int64_t first = now;
    // The answer is the highest number of whole days seen so far. Three days and 5 ms give 3,
    // going back to day one or to nine days before the first launch still gives 3, and day four
    // raises it to 4.
    for (const Step s : {Step{first, 0}, Step{first + 3 * day + 5, 3}, Step{first + day, 3}, Step{first - 9 * day, 3},
                         Step{first + 4 * day, 4}}) {
        SCOPED_TRACE(s.at);
        now = s.at;
        EXPECT_EQ(JavaAs<int>(Call("getDaysByFirstLaunch")), s.days);
    }
    // The clock alone would give 1 here, so the 4 has to come from the install record.
    now = first + day; // a new run with the clock set back keeps the count
    Install();
    EXPECT_EQ(JavaAs<int>(Call("getDaysByFirstLaunch")), 4);
}

TEST_F(SimulatedPlatformTest, RemovalStateSurvivesARestart) {
    Install();
    Call("setRemoveAdsStatic");
    // Installing over a running platform counts as a restart: the old one's state has to be on
    // disk before the new one reads it.
    Install();
    EXPECT_EQ(JavaAs<int>(Call("getRemoveAdsState")), 1);
    // With the ads removed, the phone reports no interstitial as ready.
    EXPECT_FALSE(JavaAs<bool>(Call("isInterstitialReadyStatic", {std::string("g"), std::string("0")})));
}

} // namespace

// A start makes several changes to the install record (the launch count, the
// day count, first-start analytics); it is written once, whole, when the
// platform goes, not truncated and rewritten for each. A purchase is written
// at once.
TEST_F(SimulatedPlatformTest, InstallRecordIsWrittenOnceWholeAndPurchasesAtOnce) {
    const std::string record = folder + "/install.json";
    Install();
    Call("onNewEventOnlyOnce", {std::string("start_first"), std::string("{}")});
    Call("onEventOnlyOnce", {std::string("playpeople"), std::string("Reze"), 1});
    // Moves the clock on two days so that the next call really raises the day count and leaves a
    // change waiting to be written.
    now += 2 * 24LL * 3600 * 1000;
    Call("getDaysByFirstLaunch");
    // The launch count, two once-only events and the day count have changed by now, and still no
    // file exists.
    EXPECT_FALSE(std::filesystem::exists(record));
    SimulatedPlatform::Uninstall();
    ASSERT_TRUE(std::filesystem::exists(record));
    // No temporary file may stay beside the finished record.
    EXPECT_FALSE(std::filesystem::exists(record + ".tmp"));
    const auto json = nlohmann::json::parse(std::ifstream(record));
    EXPECT_EQ(json["startCount"], 1);
    EXPECT_EQ(json["highestDays"], 2);
    // One key from each of the two once-only calls above.
    EXPECT_EQ(json["onceKeys"].size(), 2u);

    // With the old file gone, finding one after the purchase shows that the purchase wrote it. No
    // uninstall comes between, as that would write the record anyway.
    std::filesystem::remove(record);
    Install();
    Call("setRemoveAdsStatic");
    ASSERT_TRUE(std::filesystem::exists(record));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(record))["removeAds"], 1);
}

// ---- the phone's account menu ------------------------------------------------------------

namespace {

// The account menu as a player answers it: each show takes the next choice.
class AnsweringOverlay final : public IPlatformOverlay {
public:
    // Used up from the front, one per menu shown; once the list is empty, the menu is closed
    // without a choice.
    std::vector<AccountChoice> choices;
    std::vector<std::string> shownAccounts;
    std::vector<std::string> toasts;
    std::vector<PlatformPage> pages;

    void OpenPage(PlatformPage page) override { pages.push_back(page); }
    void ShowAccountMenu(const std::string& account, std::function<void(AccountChoice)> answer) override {
        shownAccounts.push_back(account);
        // The choice is copied and taken off the list before the answer runs, so a menu opened
        // from inside the answer would get the next one.
        const AccountChoice choice = choices.empty() ? AccountChoice::Close : choices.front();
        if (!choices.empty()) choices.erase(choices.begin());
        answer(choice);
    }
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    // The video, interstitial and exit prompts answer inside the call, with the refusing result
    // where there is one, so no caller is left waiting.
    void ShowVideo(int, std::function<void(bool)> done) override { done(false); }
    void ShowInterstitial(const std::string&, std::function<void()> closed) override { closed(); }
    void ShowExitDialog(std::function<void(bool)> answer) override { answer(false); }
    void SetBannerVisible(bool, int) override {}
    void Vibrate(std::int64_t, int) override {}
};

// Writes down the phone's answers by name, as the SDK host receives them.
class AnswerLog : public Kelvo::Component {
public:
    // Each entry is the method name, a space and the text. An answer with empty text therefore
    // ends in a space, as in the expected values of the menu test.
    std::vector<std::string> heard;

protected:
    void Awake() override {
        for (const char* method : {"serverLoginResultCallBack", "serverLoginStateExitCallBack", "serverLoginUserOverCallBack"})
            RegisterMessage(method, [this, method](const std::string& text) { heard.push_back(method + (" " + text)); });
    }
};

} // namespace

// Each choice of the menu changes the phone's account, is what the SDK then
// reports of the user, reaches the game as its answer, and holds after a restart.
TEST_F(SimulatedPlatformTest, TheAccountMenuActsOnThePhoneAndTheGameHearsIt) {
    const struct Case {
        const char* name;
        const char* settings;
        AccountChoice choice;
        std::string account; // after the choice
        std::string heard;   // the answer the game gets, empty: none
    } cases[] = {
        {"signing out", R"({"accountUserId":"ann"})", AccountChoice::SignOut, "", "serverLoginStateExitCallBack "},
        {"deleting the account", R"({"accountUserId":"ann"})", AccountChoice::Delete, "", "serverLoginUserOverCallBack "},
        {"closing the menu", R"({"accountUserId":"ann"})", AccountChoice::Close, "ann", ""},
        {"a visitor signing in", "{}", AccountChoice::SignIn, "vemt-player", R"(serverLoginResultCallBack {"type":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPlatform::Uninstall();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Kelvo::Engine::Reset();
        // The listener goes on the object the platform sends its answers to. It is created after
        // the engine reset, which would drop it, and before the menu can send anything.
        auto* log = Kelvo::SceneObject::Create(SimulatedPlatform::HostObject)->AddComponent<AnswerLog>();

        SimulatedPlatform& phone = Install(c.settings);
        auto overlay = std::make_unique<AnsweringOverlay>();
        // The reference is taken before ownership moves to the phone. The object itself stays
        // where it is, so the test can go on scripting and reading it while the phone lives.
        AnsweringOverlay& menu = *overlay;
        phone.SetOverlay(std::move(overlay));
        menu.choices = {c.choice};
        Call("serverLoginShowUserCenterStatic"); // the SDK's user centre is this menu
        // The menu has been answered inside the call above, but the game's listener hears it only
        // when a frame delivers the queue.
        Kelvo::Engine::RunFrame();
        EXPECT_EQ(phone.Account(), c.account);
        const auto user = nlohmann::json::parse(JavaAs<std::string>(Call("serverLoginGetUserInfoStatic")));
        // The fallback differs from every expected account, so a missing userId cannot pass for
        // the empty id of a signed-out player.
        EXPECT_EQ(user.value("userId", "?"), c.account);
        EXPECT_EQ(user["userInfo"].value("visitorFlag", false), c.account.empty());
        EXPECT_EQ(log->heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
        // Only signing in shows a toast. This must be read before the uninstall below, since the
        // phone owns the overlay.
        EXPECT_EQ(menu.toasts.size(), c.choice == AccountChoice::SignIn ? 1u : 0u);

        SimulatedPlatform::Uninstall();
        // The same settings are written again. After signing out they still name ann, yet the
        // account stays empty, so the player's stored choice outranks the settings.
        EXPECT_EQ(Install(c.settings).Account(), c.account) << "after a restart";
    }
}

// Signed out, the phone offers its account again: the settings' one first.
TEST_F(SimulatedPlatformTest, SigningInAgainTakesTheAccountTheSettingsName) {
    // Two different names are given so the result shows which one wins: ann comes back, not other.
    SimulatedPlatform& phone = Install(R"({"accountUserId":"ann","phoneAccount":"other"})");
    auto overlay = std::make_unique<AnsweringOverlay>();
    AnsweringOverlay& menu = *overlay;
    phone.SetOverlay(std::move(overlay));
    menu.choices = {AccountChoice::SignOut, AccountChoice::SignIn};
    phone.OpenAccountMenu();
    phone.OpenAccountMenu();
    // The second menu is shown the empty account, so the sign-out has already taken effect by the
    // time the first call returns.
    EXPECT_EQ(menu.shownAccounts, (std::vector<std::string>{"ann", ""}));
    EXPECT_EQ(phone.Account(), "ann");
}

// The SDK's calls that leave the game open the phone's own pages; the
// consent form is offered where the settings place the player in the EEA.
TEST_F(SimulatedPlatformTest, PolicySharingAndConsentOpenThePhonesPages) {
    const struct Case {
        const char* method;
        PlatformPage page;
    } cases[] = {
        {"gotoPrivacyPolicyStatic", PlatformPage::PrivacyPolicy}, {"gotoTermsServiceStatic", PlatformPage::TermsOfService},
        {"shareApp", PlatformPage::ShareSheet},                   {"shareText", PlatformPage::ShareSheet},
        {"showGDPRDialogStatic", PlatformPage::ConsentForm},      {"showFeedback", PlatformPage::Feedback},
    };
    SimulatedPlatform& phone = Install();
    auto overlay = std::make_unique<AnsweringOverlay>();
    AnsweringOverlay& shown = *overlay;
    phone.SetOverlay(std::move(overlay));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Cleared for each call so the comparison demands exactly one page, with none left from
        // the case before.
        shown.pages.clear();
        Call(c.method);
        EXPECT_EQ(shown.pages, std::vector<PlatformPage>{c.page});
    }

    EXPECT_FALSE(JavaAs<bool>(Call("isRequestLocationInEeaOrUnknownStatic"))) << "the default phone";
    SimulatedPlatform::Uninstall();
    // A new install is needed for the changed settings. The overlay belonged to the phone just
    // removed, so its reference is not used from here on.
    Install(R"({"inEeaOrUnknown":true})");
    EXPECT_TRUE(JavaAs<bool>(Call("isRequestLocationInEeaOrUnknownStatic")));
}
