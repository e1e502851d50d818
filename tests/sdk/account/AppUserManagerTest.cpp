// The account manager on the simulated phone: login answers, the server's
// invalid-login codes, the wipe answers only the phone may send, the login
// file, and what its Java calls write to the log.
#include "tests/sdk/SdkTestHost.h"

#include "framework/event/GlobalEventType.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/GamePath.h"
#include "data/text/LogRedaction.h"
#include "engine/scene/SceneMessages.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/account/LoginUserData.h"
#include "sdk/bridge/SdkFiles.h"
#include "sdk/purchase/IapFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// A login procedure that writes down what reaches it, in order.
class RecordingLogin final : public ILoginProcedure {
public:
    // One text per call, compared as a whole list, so a test checks order and number of calls as
    // well as content.
    std::vector<std::string> heard;
    // The record of the latest loginCallback3p0; empty again when that call brought none.
    std::optional<LoginUserData> user;
    void LoginInvalid() override { heard.push_back("invalid"); }
    // Written differently from the overload without a code, so a test can tell which of the two
    // was called.
    void LoginInvalid(int code) override { heard.push_back("invalid " + std::to_string(code)); }
    void SdkLinginOutCallBack() override { heard.push_back("signed out"); }
    void Init(const std::string&, const std::string&) override {}
    // The space stands even when data is empty, which is why a test expects "login 7 " with a
    // blank at the end.
    void loginCallback(int code, const std::string& data) override { heard.push_back("login " + std::to_string(code) + " " + data); }
    void loginCallback3p0(int code, const std::optional<LoginUserData>& record) override {
        heard.push_back("login3 " + std::to_string(code));
        user = record;
    }
};

class AppUserManagerTest : public ::testing::Test {
protected:
    explicit AppUserManagerTest(nlohmann::json settings = nlohmann::json::object())
        : registered((AppUserManager::RegisterWithSdk(), true)), host(settings) {
        // These statics outlive a test, so they are reset here and again in the destructor, for
        // the sake of tests that do not use this fixture.
        ILoginProcedure::accountType = AccountType::None;
        ILoginProcedure::IsLoginInvalid = false;
        Framework::DataManagerPool::SetSaveDisabled(false);
        // As the start-up wires it.
        Framework::FileCipher::SetLocalDataClearedHook(&Framework::DataManagerPool::DisableSavingForTheRun);
    }
    ~AppUserManagerTest() override {
        ILoginProcedure::accountType = AccountType::None;
        ILoginProcedure::IsLoginInvalid = false;
        Framework::DataManagerPool::SetSaveDisabled(false);
    }
    // Dereferenced without a check; the instance exists once the host has started the SDK.
    AppUserManager& users() { return *AppUserManager::Instance(); }
    // Answers from the phone travel through a queue, so frames must run before a test looks for
    // their effect.
    void Deliver() { host.Frames(2); }

    // Exists for its initialiser: declared before host, it makes the registration run before the
    // host starts the SDK. Moving it below host would reverse that.
    bool registered;
    SdkTestHost host;
    RecordingLogin login;
};

TEST_F(AppUserManagerTest, SitsOnTheSdkHostAndAnswersTheFeatureSwitches) {
    ASSERT_NE(AppUserManager::Instance(), nullptr);
    EXPECT_TRUE(users().IsShowEvaluate());
    EXPECT_FALSE(users().ShowLogin_Override());
    // A version package hides sharing; the switch is read at each call, so it takes effect without
    // a new start.
    Framework::AppSetting::IsVersionPackage = true;
    EXPECT_FALSE(users().IsShowShare_Override());
    Framework::AppSetting::IsVersionPackage = false;
    EXPECT_TRUE(users().IsShowShare_Override());
}

TEST_F(AppUserManagerTest, LoginAnswerReadsItsCodeAndCallsTheOneShotCallbackOnce) {
    users().LoginProcedure = &login;
    std::vector<std::string> callbacks;
    users().LoginCallBack = [&](int code, const std::string& info) { callbacks.push_back(std::to_string(code) + ":" + info); };
    // A code that is no number reads as 0, so the callback gets "0:u-1". It is dropped after this
    // call, and the next two answers reach the procedure alone.
    users().loginCallback(R"({"code":"abc","userInfo":"u-1"})");
    users().loginCallback(R"({"code":7})");
    // Text that cannot be parsed still ends as a login answer, with code 0 and no data, plus one
    // error line in the log.
    users().loginCallback("not json");
    EXPECT_EQ(callbacks, (std::vector<std::string>{"0:u-1"}));
    EXPECT_EQ(login.heard, (std::vector<std::string>{"login 0 u-1", "login 7 ", "login 0 "}));
    EXPECT_EQ(host.Count("登录回调数据解析异常"), 1);
}

TEST_F(AppUserManagerTest, ThePhonesLoginFlowAnswersThroughTheCallback) {
    // Empty until the answer comes, so a callback that never fires differs from one that answers
    // 0.
    std::optional<int> code;
    users().LoginComStatic_Override(1, [&](int answer, const std::string&) { code = answer; });
    Deliver();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(host.platform->CallCount("loginComStatic"), 1);
}

TEST_F(AppUserManagerTest, OnlyTheInvalidLoginCodesTurnTheServerOff) {
    users().LoginProcedure = &login;
    // An account type other than None is needed, because IsUseServer is false for None whatever
    // the flag says; the last lines of this test show that.
    ILoginProcedure::accountType = AccountType::Tourist;
    const struct {
        int code;
        bool invalid;
    } cases[] = {{1005, false}, {1020, false}, {0, false}, {1004, true}, {1006, true}, {1019, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The flag stays set once raised, so each case has to clear it.
        ILoginProcedure::IsLoginInvalid = false;
        login.heard.clear();
        EXPECT_TRUE(users().IsUseServer());
        // Handled within the call; no frame is needed before the checks.
        Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::HttpServerErrorCode, {c.code, std::string("msg")});
        EXPECT_EQ(ILoginProcedure::IsLoginInvalid, c.invalid);
        EXPECT_EQ(users().IsUseServer(), !c.invalid);
        // Both overloads are called, the one without a code first.
        if (c.invalid) { EXPECT_EQ(login.heard, (std::vector<std::string>{"invalid", "invalid " + std::to_string(c.code)})); }
        else EXPECT_TRUE(login.heard.empty());
    }
    // Without a procedure the flag is set all the same; one argument is no error report.
    users().LoginProcedure = nullptr;
    ILoginProcedure::IsLoginInvalid = false;
    Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::HttpServerErrorCode, {1004});
    EXPECT_FALSE(ILoginProcedure::IsLoginInvalid);
    // The text may be empty; what matters is that a second argument is there.
    Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::HttpServerErrorCode, {1004, std::string()});
    EXPECT_TRUE(ILoginProcedure::IsLoginInvalid);
    ILoginProcedure::accountType = AccountType::None;
    ILoginProcedure::IsLoginInvalid = false;
    EXPECT_FALSE(users().IsUseServer());
}

TEST_F(AppUserManagerTest, ServerLoginMapsTheAccountTypeAndUsesTheDeviceForVisitors) {
    users().LoginProcedure = &login;
    // For account type 2 the subtype picks the text: 1 gives "2", 2 gives "1", 8 gives "11", and 4
    // is unknown and gives "". Type 5 is a visitor: the text is "0" and the user id is the
    // device's "dev-3" in place of "u-9".
    const struct {
        int type, subType;
        const char* typeText;
        const char* userId;
    } cases[] = {{2, 1, "2", "u-9"}, {2, 2, "1", "u-9"}, {2, 8, "11", "u-9"}, {2, 4, "", "u-9"}, {5, 0, "0", "dev-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subType));
        // The answer below carries only a result type. The manager fetches the record itself from
        // the phone, so it has to be in place before the call.
        host.platform->state().serverLoginUserInfo =
            nlohmann::json{{"accountInfo", {{{"type", c.type}, {"subType", c.subType}}}}, {"userId", "u-9"},
                           {"token", "tok-secret"}, {"userInfo", {{"deviceId", "dev-3"}}}}
                .dump();
        users().serverLoginResultCallBack(R"({"type":1})");
        ASSERT_TRUE(login.user);
        EXPECT_EQ(login.user->type, c.typeText);
        EXPECT_EQ(login.user->userId, c.userId);
        EXPECT_EQ(login.user->deviceId, "dev-3");
    }
    // The token was in each record above, so its absence shows that the record is not logged as it
    // came.
    EXPECT_EQ(host.Count("tok-secret"), 0);
    // Anything but success reaches the procedure with no record.
    users().serverLoginResultCallBack(R"({"type":"3"})");
    EXPECT_EQ(login.heard.back(), "login3 3");
    // The earlier logins had filled this member, so the failed one really passed on an empty
    // record.
    EXPECT_FALSE(login.user);
}

// With the redaction every start installs, the device id is masked by value
// in the login's lines, for a visitor (whose user id it is) and an account.
TEST_F(AppUserManagerTest, TheDeviceIdOfALoginNeverReachesTheLog) {
    Kelvo::Log::SetFilter([](std::string_view line) { return Framework::LogRedaction::Redact(line); });
    users().LoginProcedure = &login;
    // 5 is the visitor, whose user id is the device id, so the value could reach the log under two
    // names.
    for (const int type : {5, 2}) {
        SCOPED_TRACE(type);
        host.platform->state().serverLoginUserInfo =
            nlohmann::json{{"accountInfo", {{{"type", type}, {"subType", 1}}}}, {"userId", "u-9"},
                           {"userInfo", {{"deviceId", "dev-7c41e09b"}}}}
                .dump();
        users().serverLoginResultCallBack(R"({"type":1})");
        ASSERT_TRUE(login.user);
        EXPECT_EQ(login.user->deviceId, "dev-7c41e09b");
    }
    // The filter and the remembered values are global. They are removed before the checks so that
    // a failing check cannot leave them for the next test.
    Kelvo::Log::SetFilter(nullptr);
    Framework::LogRedaction::ForgetValues();
    EXPECT_EQ(host.Count("dev-7c41e09b"), 0);
    // Shows that the login lines were written at all; without it, a login that logs nothing would
    // pass the check above.
    EXPECT_GE(host.Count("Login:登录用户信息"), 2);
}

// A member of another type (or null) takes its own default; the signed-in
// account is kept, never read as the device's guest.
TEST_F(AppUserManagerTest, AnOddMemberOfTheUserRecordCostsOnlyItself) {
    users().LoginProcedure = &login;
    const struct {
        const char* name;
        const char* pointer;
        nlohmann::json value;
    } cases[] = {
        {"icon null", "/userInfo/icon", nullptr},
        {"account name null", "/accountInfo/0/name", nullptr},
        {"login days a number", "/userInfo/loginDays", 3},
        {"visitor flag a text", "/userInfo/visitorFlag", "false"},
        {"status a number", "/status", 5},
        {"open id an object", "/accountInfo/0/openId", nlohmann::json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json record = {{"accountInfo", {{{"type", 2}, {"subType", 1}, {"name", "Ann"}}}},
                                 {"userId", "u-9"},
                                 {"userInfo", {{"deviceId", "dev-3"}, {"icon", "a.png"}, {"loginDays", "3"}}}};
        // Access by pointer adds a member that is missing, so "/status" and
        // "/userInfo/visitorFlag" are put in here while "/userInfo/icon" is replaced.
        record[nlohmann::json::json_pointer(c.pointer)] = c.value;
        host.platform->state().serverLoginUserInfo = record.dump();
        users().serverLoginResultCallBack(R"({"type":1})");
        ASSERT_TRUE(login.user);
        // Type 2 with subtype 1 still gives "2" whichever member is odd; falling back to a visitor
        // would give "0" and the device id.
        EXPECT_EQ(login.user->type, "2");
        EXPECT_EQ(login.user->userId, "u-9");
        EXPECT_EQ(login.user->deviceId, "dev-3");
    }
    // A record that is no object at all reads as defaults.
    host.platform->state().serverLoginUserInfo = "[1]";
    // Valid JSON of the wrong shape still counts as a success, so the procedure gets a record,
    // filled with defaults.
    users().serverLoginResultCallBack(R"({"type":1})");
    ASSERT_TRUE(login.user);
    EXPECT_EQ(login.user->userId, "");
}

TEST_F(AppUserManagerTest, ThePasswordOfALoginWithoutDialogIsMaskedInTheLog) {
    users().ServerNoUiLoginAppStatic("2", "open-1", "hunter2");
    EXPECT_EQ(host.Count("hunter2"), 0);
    // The open id does appear, so the line was written and the password is missing from it by
    // masking.
    EXPECT_EQ(host.Count("openId[open-1]"), 1);
}

// The wipe answers: the phone's own sign-out clears the data and quits;
// the same message put on the queue by anyone else changes nothing.
TEST_F(AppUserManagerTest, OnlyThePhoneItselfCanWipeTheLocalData) {
    const std::string folder = Framework::GamePath::Instance().RootPath() + "UserData";
    // Used twice, because the first wipe removes the file and the second needs one to remove.
    auto keepFile = [&] {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/UserData.txt") << "{}";
    };
    users().LoginProcedure = &login;
    for (const char* method : {"serverLoginStateExitCallBack", "serverLoginUserOverCallBack"}) {
        SCOPED_TRACE(method);
        keepFile();
        // The same object and method names the phone's answer uses, but sent from outside the
        // platform, so nothing may happen, not even a call to the login procedure.
        Kelvo::SceneMessages::Send(Platform::SimulatedPlatform::HostObject, method);
        Deliver();
        EXPECT_TRUE(std::filesystem::exists(folder + "/UserData.txt"));
        EXPECT_FALSE(Kelvo::Engine::quitRequested());
        EXPECT_FALSE(Framework::DataManagerPool::IsSaveDisabled());
    }
    EXPECT_TRUE(login.heard.empty());

    int cancelled = 0;
    users().AddSDKLoginOutUserOver([&] { ++cancelled; });
    host.platform->CancelAccount();
    Deliver();
    EXPECT_FALSE(std::filesystem::exists(folder + "/UserData.txt"));
    // Saving stays off after the wipe; otherwise data still in memory could be written back to the
    // emptied folder.
    EXPECT_TRUE(Framework::DataManagerPool::IsSaveDisabled());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(login.heard, (std::vector<std::string>{"signed out"}));
    // Cancelling an account wipes without quitting; signing out, below, wipes and quits.
    EXPECT_FALSE(Kelvo::Engine::quitRequested());

    keepFile();
    host.platform->SignOutAccount();
    Deliver();
    EXPECT_FALSE(std::filesystem::exists(folder + "/UserData.txt"));
    EXPECT_TRUE(Kelvo::Engine::quitRequested());
}

TEST(LoginUserFile, NeverStoresAPasswordAndStillReadsOldFilesThatHaveOne) {
    // Outside the fixture, so the host is made here; it provides the clean data folder the file is
    // written to.
    SdkTestHost host;
    LoginUserData user;
    user.userId = "u-1";
    user.password = "hunter2";
    user.deviceId = "d-1";
    LoginUserFile::SaveLoginUserInfo(user);
    const auto stored = SdkFiles::ReadEnciphered(LoginUserFile::Path());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains("password"));
    EXPECT_EQ(stored->value("userId", ""), "u-1");
    // Counts the members of the file. A field added to the record changes this number and should
    // be checked for what it gives away.
    EXPECT_EQ(stored->size(), 23u);

    // A file of an older version, with the password in it.
    SdkFiles::WriteEnciphered(LoginUserFile::Path(), {{"userId", "u-2"}, {"password", "old"}, {"type", 7}});
    // The password is read from an old file though it is never written, so the next save drops it.
    const auto read = LoginUserFile::ReadLoginUserInfo();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userId, "u-2");
    EXPECT_EQ(read->password, "old");
    EXPECT_EQ(read->type, ""); // a value that is no text reads empty
    EXPECT_EQ(host.Count("old"), 0);

    LoginUserFile::DeleteLoginInfo();
    // A missing file reads as no record, not as an empty one.
    EXPECT_FALSE(LoginUserFile::ReadLoginUserInfo());
}

TEST(LoginUserFile, DeleteSDKCashInfoRemovesPurchasesAndLoginButNotTheHandledOrders) {
    SdkTestHost host;
    LoginUserData user;
    user.userId = "u-1";
    LoginUserFile::SaveLoginUserInfo(user);
    // One default entry is enough: the test is about whether the file exists, not what it holds.
    ASSERT_TRUE(IapFiles::SaveCommodityInfo({Commodity{}}));
    ASSERT_TRUE(IapFiles::SaveHandledOrders({{"o-1", "delivered"}}));
    // Taken before the first delete, so neither the real delete nor the empty one may write a log
    // line.
    const size_t linesBefore = host.lines.size();
    LoginUserFile::DeleteSDKCashInfo();
    EXPECT_FALSE(std::filesystem::exists(LoginUserFile::Path()));
    EXPECT_FALSE(std::filesystem::exists(IapFiles::CommodityPath()));
    EXPECT_EQ(IapFiles::ReadHandledOrders().size(), 1u); // deliveries stay once-only
    LoginUserFile::DeleteSDKCashInfo(); // nothing left: quietly nothing
    EXPECT_EQ(host.lines.size(), linesBefore);
}

TEST(LoginUserFile, ResolvesTheJavaSidesMapText) {
    // An empty optional means that no user is expected at all, unlike a user with empty fields.
    const struct {
        const char* text;
        std::optional<std::pair<std::string, std::string>> userIdAndName;
    } cases[] = {
        {"", std::nullopt},
        {"{}", std::nullopt},
        {"{userId=7, userName=Ann, userId=8}", std::pair<std::string, std::string>{"7", "Ann"}},
        {"{ userId =7,nothing, userName=}", std::pair<std::string, std::string>{"7", ""}},
    };
    // In the third text userId comes twice and the first, 7, wins. In the fourth the blanks around
    // the key are trimmed, the part without an equals sign is skipped, and userName keeps its
    // empty value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto user = LoginUserFile::ResolveUserInfo(c.text);
        // Fatal, so that after the next line both optionals are known to hold a value.
        ASSERT_EQ(user.has_value(), c.userIdAndName.has_value());
        if (!user) continue;
        EXPECT_EQ(user->userId, c.userIdAndName->first);
        EXPECT_EQ(user->userName, c.userIdAndName->second);
    }
}

TEST(LoginProcedure, LoggingInHoldsEverySaveUntilItEnds) {
    RecordingLogin login;
    // The login flag and the save switch move together: a login under way turns saving off for all
    // data managers.
    login.SetIsLogining(true);
    EXPECT_TRUE(Framework::DataManagerPool::IsSaveDisabled());
    // Ending the login turns saving on again, which also leaves the global switch as later tests
    // expect it.
    login.SetIsLogining(false);
    EXPECT_FALSE(Framework::DataManagerPool::IsSaveDisabled());
}

} // namespace
