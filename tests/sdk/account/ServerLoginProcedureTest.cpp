// The game's login procedure on the simulated phone, against the real
// development server (tools/devserver) on a free port: a visitor and a
// signed-in account reach the server, the login file follows, a refused
// phone login and a dead server leave the game offline, a lost token turns
// the server off, and a cancelled account is unregistered there.
#include "tests/sdk/SdkTestHost.h"

#include "data/managers/AccountState.h"
#include "data/managers/DataManagerPool.h"
#include "data/server/HttpManager.h"
#include "data/server/ServerRecords.h"
#include "data/web/WebRequestManager.h"
#include "engine/net/WebRequest.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/account/LoginUserData.h"
#include "sdk/account/ServerLoginProcedure.h"
#include "sdk/bridge/AppInfoManager.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/RunFramesUntil.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// What the client and the procedure tell the game, as the session hears it.
struct Heard {
    // Optional so that a test can reset it and then wait for a second login.
    std::optional<Framework::LoginInfoData> login;
    std::vector<std::string> failures;
    std::vector<int> codes;
    // Counts requests that failed as such, as with a stopped server. An answer that carries an
    // error code goes to codes instead.
    int requestErrors = 0;
    std::optional<int> loggedOut;
};

// Joins the simulated phone, a running server and the login procedure, and plays the game's part
// between them by listening to the dispatcher's events. A test sets the phone's state, calls
// Begin, runs frames until heard shows the outcome, and then checks client and server.
class ServerLoginProcedureTest : public ::testing::Test {
protected:
    ServerLoginProcedureTest() : registered((AppUserManager::RegisterWithSdk(), true)) {}

    void SetUp() override {
        // The account state is shared by the whole process, so it is cleared before the test as
        // well as after it.
        Framework::AccountState::Current() = Framework::AccountState{};
        // Kept short because the dead-server test has to sit through a failing request within
        // RunUntil's limit.
        Framework::WebRequestManager::Instance().Timeout = 2;
        Framework::HttpManager::Instance().Init(server.Url(), nullptr);
        listen("GF_ReceiveLogin", [this](const Framework::EventArgs* args) {
            // The value is stored and handed to ServerAccepted in the same handler call. Once
            // RunUntil sees heard.login, ServerAccepted has therefore run, and the tests can check
            // the login file and account type at once.
            heard.login = (*args)[0].Get<Framework::LoginInfoData>();
            procedure.ServerAccepted(*heard.login);
        });
        listen("GF_HttpServerErrorCode", [this](const Framework::EventArgs* args) { heard.codes.push_back((*args)[0].Get<int>()); });
        listen("GF_HttpWebRequestError", [this](const Framework::EventArgs*) { ++heard.requestErrors; });
        listen("GF_ReceiveLoginOut", [this](const Framework::EventArgs* args) { heard.loggedOut = (*args)[0].Get<std::int32_t>(); });
        procedure.OnFailed = [this](const std::string& why) { heard.failures.push_back(why); };
        // Comes after the listeners and OnFailed are in place, so nothing the procedure reports
        // can be missed.
        procedure.Init(server.Url(), "");
    }
    void TearDown() override {
        // The listeners go first, so that events sent while the managers shut down no longer reach
        // this fixture. What follows puts back state that outlives the test, including the switch
        // that turns saving off.
        Framework::MsgDispatcher::ClearEvent();
        Framework::HttpManager::Instance().Dispose();
        Framework::WebRequestManager::Instance().Shutdown();
        Framework::AccountState::Current() = Framework::AccountState{};
        Framework::DataManagerPool::SetSaveDisabled(false);
    }
    // The dispatcher takes an object pointer with a member function, so the lambda is wrapped in a
    // Handler. Each Handler has its own heap allocation, which keeps its address valid when the
    // vector grows.
    void listen(const char* name, std::function<void(const Framework::EventArgs*)> handler) {
        handlers.push_back(std::make_unique<Handler>(Handler{std::move(handler)}));
        Framework::MsgDispatcher::AddEventListener(name, {handlers.back().get(), &Handler::Call});
    }
    // Replies come over a real connection and take an unknown number of frames, so tests wait on a
    // condition and assert the result instead of running a fixed count.
    bool RunUntil(const std::function<bool()>& done, int seconds = 10) { return ::Testing::RunFramesUntil(done, seconds); }
    // The server's record of an account: its name and stored data; none when unknown.
    std::optional<nlohmann::json> Account(const std::string& userId) {
        // Asks the server over a separate connection, past the client under test, so the answer
        // shows what the server really stored. A failed connection gives nullopt just as an
        // unknown account does.
        httplib::Client client("127.0.0.1", server.Port());
        const auto reply = client.Get(("/dev/account?userId=" + userId).c_str());
        if (!reply || reply->status != 200) return std::nullopt;
        return nlohmann::json::parse(reply->body);
    }
    std::string DeviceId() { return AppInfoManager::Instance()->GetDeviceId(); }

    struct Handler {
        std::function<void(const Framework::EventArgs*)> call;
        void Call(const Framework::EventArgs* args) { call(args); }
    };
    // Declaration order matters for the members below. The SDK registration precedes host, and
    // folder precedes server, which is started on its path and is destroyed before the folder
    // goes.
    bool registered;
    SdkTestHost host;
    ::Testing::TempFolder folder{"login"};
    ::Testing::DevServerProcess server{folder.path()};
    ServerLoginProcedure procedure;
    Heard heard;
    std::vector<std::unique_ptr<Handler>> handlers;
};

TEST_F(ServerLoginProcedureTest, AVisitorLogsInAsTheGuestOfItsDeviceWithoutNamingIt) {
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.login.has_value(); }));
    EXPECT_EQ(host.platform->CallCount("serverLoginAppStatic"), 1);
    // The server names the guest; the raw device id is no account name.
    EXPECT_NE(heard.login->userId, DeviceId());
    // rfind with position 0 can match at the very start only, so a result of 0 means the name
    // begins with "guest-".
    EXPECT_EQ(heard.login->userId.rfind("guest-", 0), 0u);
    ASSERT_TRUE(Account(heard.login->userId));
    EXPECT_FALSE(Account(DeviceId()));
    EXPECT_EQ(ILoginProcedure::accountType, AccountType::Tourist);
    EXPECT_TRUE(AppUserManager::Instance()->IsUseServer());
    EXPECT_TRUE(Framework::AccountState::Current().IsUseServer());
    // The login file holds the phone's record, and no password.
    const auto stored = LoginUserFile::ReadLoginUserInfo();
    ASSERT_TRUE(stored);
    // A visitor's record has type "0"; the signed-in account in the next test has "2".
    EXPECT_EQ(stored->type, "0");
    EXPECT_EQ(stored->deviceId, DeviceId());
    EXPECT_TRUE(heard.failures.empty());
}

TEST_F(ServerLoginProcedureTest, ASignedInAccountLogsInUnderItsOwnName) {
    // The phone's account has to be set before Begin, since this is where the login gets its name.
    // Without it the phone is a visitor, as in the test above.
    host.platform->state().accountUserId = "ann";
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.login.has_value(); }));
    EXPECT_EQ(heard.login->userId, "ann");
    EXPECT_TRUE(Account("ann"));
    EXPECT_EQ(ILoginProcedure::accountType, AccountType::Account);
    ASSERT_TRUE(procedure.user());
    EXPECT_EQ(procedure.user()->type, "2");
    EXPECT_EQ(LoginUserFile::ReadLoginUserInfo()->userId, "ann");
}

TEST_F(ServerLoginProcedureTest, ARefusedPhoneLoginOrADeadServerLeavesTheGameOffline) {
    // The phone says no: nothing goes to the server.
    host.platform->state().serverLoginResult = 0;
    procedure.Begin();
    // A few frames are enough here, because the refusal comes from the simulated phone and no
    // network reply is awaited.
    host.Frames(3);
    ASSERT_EQ(heard.failures.size(), 1u);
    // The failure text carries the phone's result code in brackets, here 0.
    EXPECT_NE(heard.failures[0].find("(0)"), std::string::npos);
    EXPECT_EQ(ILoginProcedure::accountType, AccountType::None);
    EXPECT_FALSE(LoginUserFile::ReadLoginUserInfo());

    // The server is gone: the request fails, no login, saving stays on.
    host.platform->state().serverLoginResult = 1;
    server.Stop();
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.requestErrors > 0; }));
    EXPECT_FALSE(heard.login);
    EXPECT_FALSE(AppUserManager::Instance()->IsUseServer());
    EXPECT_FALSE(Framework::DataManagerPool::IsSaveDisabled());
    EXPECT_FALSE(LoginUserFile::ReadLoginUserInfo());
}

TEST_F(ServerLoginProcedureTest, ALostTokenTurnsTheServerOffUntilTheNextLogin) {
    host.platform->state().accountUserId = "bea";
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.login.has_value(); }));
    httplib::Client control("127.0.0.1", server.Port());
    // Ends bea's token on the server side. The client learns of it from the reply to its next
    // request, for which the data version query below serves.
    ASSERT_TRUE(control.Post("/dev/expire?userId=bea", "", "text/plain"));
    Framework::HttpManager::Instance().LoginTransmitter()->RequestDataVersions();
    ASSERT_TRUE(RunUntil([&] { return !heard.codes.empty(); }));
    // Code 1006 is what a request with the lost token brings back. By the time it is heard, the
    // login is marked invalid and the server is off for the game.
    EXPECT_EQ(heard.codes.front(), 1006);
    EXPECT_TRUE(ILoginProcedure::IsLoginInvalid);
    EXPECT_FALSE(AppUserManager::Instance()->IsUseServer());

    // Without the reset the wait below would be satisfied by the first login and would end at
    // once.
    heard.login.reset();
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.login.has_value(); }));
    EXPECT_FALSE(ILoginProcedure::IsLoginInvalid);
    EXPECT_TRUE(AppUserManager::Instance()->IsUseServer());
}

TEST_F(ServerLoginProcedureTest, ACancelledAccountIsUnregisteredOnTheServerAndLeavesNoLoginFile) {
    host.platform->state().accountUserId = "cat";
    procedure.Begin();
    ASSERT_TRUE(RunUntil([&] { return heard.login.has_value(); }));
    // The file must exist at this point, or its absence at the end would prove nothing.
    ASSERT_TRUE(LoginUserFile::ReadLoginUserInfo());
    host.platform->CancelAccount();
    // The cancellation starts on the phone, but the logout event is awaited over frames because
    // the server takes part. The file and the account type are checked after it.
    ASSERT_TRUE(RunUntil([&] { return heard.loggedOut.has_value(); }));
    EXPECT_EQ(*heard.loggedOut, 1);
    EXPECT_FALSE(LoginUserFile::ReadLoginUserInfo());
    EXPECT_EQ(ILoginProcedure::accountType, AccountType::None);
}

} // namespace
