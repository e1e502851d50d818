/*
 * Runs the WebRequestManager singleton over real sockets on this machine: LocalServer answers,
 * while SilentPort leaves a request hanging. A test adds requests, runs engine frames, and then
 * reads what Listener stored in heard and what the gameNetInfo hook stored in reports. Callback
 * codes are 0 for start, 1 for success and 2 for failure. The manager and the engine outlive a
 * test, so SetUp and TearDown reset them around each one. The server's handlers run on other
 * threads and share the methods list with the test under methodsLock.
 */
#include "framework/core/FrameworkException.h"
#include "framework/log/CLog.h"
#include "data/reporting/DataReports.h"
#include "data/web/VexorWebRequestAgentHelper.h"
#include "data/web/WebRequestFormInfo.h"
#include "data/web/WebRequestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/net/LocalServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>
#include "tests/support/ErrorLines.h"
#include "tests/support/TempFolder.h"

namespace Framework {
namespace {

using ::Testing::ErrorLines;

// A port on 127.0.0.1 that takes connections and never answers.
class SilentPort {
public:
    // The port is left at 0, so the system picks a free one and getsockname must be asked which.
    // There is no accept call: the system completes connections in the listen queue by itself, so
    // a client gets connected and then waits for an answer.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The socket address holds the port in network byte order, so it is converted before it
        // goes into the URL.
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// One call of a Listener callback. What detail holds depends on code: the user data text for 0,
// the response body for 1, the error message for 2.
struct Heard {
    int code;
    int serial;
    std::string detail;
};

// The arguments of one gameNetInfo call without its first one, which the hook ignores. In these
// tests result is "1" for a success and "0" for an HTTP error.
struct NetReport {
    std::string url, result;
    int errorCode;
    std::string errorMsg;
    int timeMs;
};

class WebRequestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // Each frame counts as 1/60 s however quickly it runs, so 60 frames make a second and the
        // timeout test needs no real waiting.
        Kelvo::Time::setFixedStep(1.0 / 60);
        DataReports::Current().gameNetInfo = [this](int, const std::string& url, const std::string& result, int code,
                                                    const std::string& message, int ms) {
            reports.push_back({url, result, code, message, ms});
        };
        // Handlers run on the server's threads, several at once.
        server.server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard<std::mutex> lock(methodsLock);
            methods.push_back(req.method);
            // A missing header reads as an empty text, so a request without X-Name gets "hello "
            // with the space at the end.
            res.set_content("hello " + req.get_header_value("X-Name"), "text/plain");
        });
        server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard<std::mutex> lock(methodsLock);
            methods.push_back(req.method);
            // The reply joins content type and body with a bar, so one comparison checks both as
            // the server saw them.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.server.Get("/late", [](const httplib::Request&, httplib::Response& res) {
            // The delay keeps the request open long enough for a test to load a scene in the
            // middle of it.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
    }
    void TearDown() override {
        // The shutdown comes first, while the fixture that the listeners and the hook write into
        // is still whole.
        WebRequestManager::Instance().Shutdown();
        Kelvo::Engine::Reset();
        // The hook captures this fixture, and DataReports outlives it, so the hook must be dropped
        // here.
        DataReports::Current().gameNetInfo = nullptr;
    }

    // The returned callback captures this fixture and may be given to several requests; they all
    // append to the one heard list, in the order of their events.
    WebRequestManager::ResultCallBack Listener() {
        return [this](int code, const WebRequestBaseEventArgs& args) {
            std::string detail;
            // The code decides which class args really is, so each cast is valid only under its
            // own code.
            if (code == 1) detail = ToText(static_cast<const WebRequestSuccessEventArgs&>(args).GetWebResponseBytes());
            if (code == 2) detail = static_cast<const WebRequestFailureEventArgs&>(args).ErrorMessage;
            // TryGet gives null when the user data is not a string; detail then stays empty.
            if (const auto* text = args.UserData.TryGet<std::string>(); code == 0 && text) detail = *text;
            heard.push_back({code, args.SerialId, detail});
        };
    }

    // Counts end events, not requests: a request that reported two ends would count twice. Tests
    // that care about this also check the size of heard.
    int Ended() const {
        int count = 0;
        for (const Heard& h : heard) count += h.code != 0;
        return count;
    }

    // Frames until `count` requests have ended (a real-time cap guards a hang).
    void RunUntilEnded(int count) {
        // Count is the total since the test began, so a second call passes 2 to wait for one more.
        // Reaching the cap is not reported here; the caller's checks on heard have to notice it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Ended() < count && std::chrono::steady_clock::now() < giveUp) {
            Kelvo::Engine::RunFrame();
            // The server answers in real time while frames are simulated, so the loop waits on the
            // network between frames and does not spin.
            Kelvo::WebRequest::WaitForActivity(5);
        }
    }

    // Searches from the newest entry back. The pointer goes into the heard vector, so it may
    // dangle once a later frame adds an entry; use it before running more frames.
    const Heard* Last(int code) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->code == code) return &*it;
        return nullptr;
    }

    Kelvo::Testing::LocalServer server;
    std::vector<Heard> heard;
    std::vector<NetReport> reports;
    std::mutex methodsLock;
    std::vector<std::string> methods;
};

TEST_F(WebRequestManagerTest, GetReportsStartThenSuccess) {
    WebRequestManager& manager = WebRequestManager::Instance();
    const int serial = manager.AddWebRequest(server.Url("/hello"), std::nullopt, 0, AnyValue(std::string("mine")), Listener());
    RunUntilEnded(1);
    // Exactly two entries: one start and one end.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].code, 0);
    EXPECT_EQ(heard[0].detail, "mine");
    EXPECT_EQ(heard[1].code, 1);
    EXPECT_EQ(heard[1].serial, serial);
    EXPECT_EQ(heard[1].detail, "hello ");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, "1");
    EXPECT_EQ(reports[0].errorCode, 0);
    // Serial ids go up by one for each request added.
    EXPECT_EQ(manager.AddWebRequest(server.Url("/hello"), Listener()), serial + 1);
}

TEST_F(WebRequestManagerTest, AStartCallbackThatThrowsStillEndsTheRequestOnce) {
    WebRequestManager& manager = WebRequestManager::Instance();
    auto listener = Listener();
    const int serial = manager.AddWebRequest(server.Url("/hello"), [&](int code, const WebRequestBaseEventArgs& args) {
        // The event is recorded before the throw, so the start still shows in heard.
        listener(code, args);
        if (code == 0) throw std::runtime_error("start handler broke");
    });
    ErrorLines errors;
    RunUntilEnded(1);
    // These extra frames give a late success the chance to arrive. The size of 2 below shows that
    // the failure was the only end.
    for (int frame = 0; frame < 5; ++frame) Kelvo::Engine::RunFrame();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].code, 2);
    EXPECT_EQ(heard[1].serial, serial);
    EXPECT_NE(heard[1].detail.find("start handler broke"), std::string::npos);
    EXPECT_TRUE(errors.Contains("start handler broke"));
    // The agent is free again for the next request.
    manager.AddWebRequest(server.Url("/hello"), Listener());
    // The total is 2 because the failed request already counts as one end.
    RunUntilEnded(2);
    ASSERT_NE(Last(1), nullptr);
}

TEST_F(WebRequestManagerTest, PostAndHeadersCopiedWhenAdded) {
    WebRequestManager& manager = WebRequestManager::Instance();
    // No frame runs until all four requests are added. If headers were read when a request starts,
    // this one would carry "ann" too.
    manager.AddWebRequest(server.Url("/hello"), Listener());
    manager.SetRequestHeader("X-Name", "ann");
    manager.AddWebRequest(server.Url("/hello"), Listener());
    manager.AddWebRequest(server.Url("/echo"), std::string(R"({"a":1})"), Listener(), AnyValue());
    manager.AddWebRequest(server.Url("/hello"), std::string(), Listener(), AnyValue());
    RunUntilEnded(4);
    std::vector<std::string> bodies;
    for (const Heard& h : heard)
        if (h.code == 1) bodies.push_back(h.detail);
    // The replies may arrive in any order, so they are sorted before the comparison.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"application/json;charset=UTF-8|{\"a\":1}", "hello ", "hello ann",
                                                "hello ann"}));
    // The empty post text went out as a GET.
    const std::lock_guard<std::mutex> lock(methodsLock);
    // Three GETs: the two plain requests and the one with the empty post text. Only the JSON body
    // went out as a POST.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "GET"), 3);
}

// A form and its user data travel together until the request is added.
TEST_F(WebRequestManagerTest, AFormInfoPostsItsFormWithItsUserData) {
    auto form = std::make_shared<Kelvo::WebForm>();
    form->AddField("level", "12");
    WebRequestFormInfo info = WebRequestFormInfo::Create(form, AnyValue(std::string("mine")));
    WebRequestManager& manager = WebRequestManager::Instance();
    manager.AddWebRequest(server.Url("/echo"), std::optional<Bytes>(info.WWWForm()->data()), 0, info.UserData(), Listener());
    RunUntilEnded(1);
    ASSERT_NE(Last(1), nullptr);
    // The form's bytes are sent as the post body, but the content type stays the JSON one that a
    // text post gets too.
    EXPECT_EQ(Last(1)->detail, "application/json;charset=UTF-8|level=12");
    EXPECT_EQ(heard[0].detail, "mine");
    info.Clear();
    EXPECT_EQ(info.WWWForm(), nullptr);
    EXPECT_TRUE(info.UserData().IsNull());
}

TEST_F(WebRequestManagerTest, HttpErrorFails) {
    // The server has no handler for this path, so it answers with status 404.
    WebRequestManager::Instance().AddWebRequest(server.Url("/missing"), Listener());
    RunUntilEnded(1);
    ASSERT_NE(Last(2), nullptr);
    EXPECT_NE(Last(2)->detail.find("404"), std::string::npos);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, "0");
    // An HTTP error is reported with code 2, unlike a timeout, which is reported with 0 and told
    // apart by its message.
    EXPECT_EQ(reports[0].errorCode, 2);
}

TEST_F(WebRequestManagerTest, FileAddress) {
    const Testing::TempFolder temp("vemt-web");
    Kelvo::Paths::SetPersistentDataPath(temp.path());
    const auto file = std::filesystem::path(temp.path()) / "answer.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the request reads it.
    std::ofstream(file) << R"({"langLibrary":7})";
    WebRequestManager::Instance().AddWebRequest("file://" + file.string(), Listener());
    RunUntilEnded(1);
    ASSERT_NE(Last(1), nullptr);
    EXPECT_EQ(Last(1)->detail, R"({"langLibrary":7})");
    Kelvo::Paths::Reset();
}

TEST_F(WebRequestManagerTest, TimeoutCountsRealTimeEvenWhenTheGameIsPaused) {
    SilentPort silent;
    // With the game's time stopped, only the unscaled frame time can move the timeout forward.
    Kelvo::Time::setTimeScale(0);
    WebRequestManager& manager = WebRequestManager::Instance();
    manager.AddWebRequest(silent.Url(), Listener());
    // 29.5 s of frames: still waiting.
    for (int frame = 0; frame < 60 * 29 + 30; ++frame) Kelvo::Engine::RunFrame();
    EXPECT_EQ(Ended(), 0);
    // At most 60 more frames, which takes the total from 29.5 s to 30.5 s and so past the 30 s
    // limit. The loop stops as soon as the request ends.
    for (int frame = 0; frame < 60 && Ended() == 0; ++frame) Kelvo::Engine::RunFrame();
    ASSERT_NE(Last(2), nullptr);
    EXPECT_EQ(Last(2)->detail, "Timeout");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].errorCode, 0);
    EXPECT_EQ(reports[0].errorMsg, "Timeout");
    // The loops run much faster than 30 real seconds, so this figure comes from the frame steps
    // and not from a clock.
    EXPECT_EQ(reports[0].timeMs, 30000);
}

TEST_F(WebRequestManagerTest, RequestsOfOneFrameStartTogetherUpToTheCapacity) {
    SilentPort silent;
    WebRequestManager& manager = WebRequestManager::Instance();
    for (int i = 0; i < 3; ++i) manager.AddWebRequest(silent.Url(), Listener());
    // The agents exist as soon as the requests are added; the frame below only sets them to work.
    EXPECT_EQ(manager.TotalAgentCount(), 3);
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(manager.WorkingAgentCount(), 3);
    EXPECT_EQ(manager.WaitingTaskCount(), 0);

    // These make 25 unanswered requests in all. The agents stop growing at 20, so 5 requests wait.
    for (int i = 0; i < 22; ++i) manager.AddWebRequest(silent.Url(), Listener());
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(manager.TotalAgentCount(), 20);
    EXPECT_EQ(manager.WorkingAgentCount(), 20);
    EXPECT_EQ(manager.WaitingTaskCount(), 5);
    EXPECT_EQ(Kelvo::SceneObject::FindObjectsOfType<VexorWebRequestAgentHelper>().size(), 20u) << "one helper object per agent";
    manager.RemoveAllWebRequests();
}

// Each helper is a component on its own object, named after its type; a
// scene load in the middle of a request leaves it running, and the module's
// shutdown takes the objects away.
TEST_F(WebRequestManagerTest, HelpersKeepTheirObjectsThroughASceneLoadUntilShutdown) {
    Kelvo::SceneManager::RegisterSceneBuilder("NextScene", [](Kelvo::Scene&) {});
    WebRequestManager& manager = WebRequestManager::Instance();
    manager.AddWebRequest(server.Url("/late"), Listener());
    // One frame starts the request, so the scene load below falls inside the server's 300 ms
    // delay.
    Kelvo::Engine::RunFrame();
    Kelvo::SceneManager::LoadScene("NextScene");
    RunUntilEnded(1);
    ASSERT_NE(Last(1), nullptr) << (Last(2) ? Last(2)->detail : "no end");
    EXPECT_EQ(Last(1)->detail, "late");
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("VexorWebRequestAgentHelper");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<VexorWebRequestAgentHelper>(), nullptr);
    // The new scene replaces the old one's objects, so the helper lives in the scene that loads
    // leave alone.
    EXPECT_EQ(object->scene(), Kelvo::SceneManager::DontDestroyOnLoadScene());

    // TearDown shuts the manager down again, so a second Shutdown has to be harmless.
    manager.Shutdown();
    // The objects are looked for one frame later, which leaves room for a removal that is carried
    // out during the frame.
    Kelvo::Engine::RunFrame();
    EXPECT_TRUE(Kelvo::SceneObject::FindObjectsOfType<VexorWebRequestAgentHelper>(true).empty());
}

TEST_F(WebRequestManagerTest, HigherPriorityStartsFirst) {
    SilentPort silent;
    WebRequestManager& manager = WebRequestManager::Instance();
    // With a single place, one request runs at a time and the order of the starts can be seen.
    manager.SetWorkingTaskCapacity(1);
    const int busy = manager.AddWebRequest(silent.Url(), Listener());
    // This frame lets busy take the only place before the others are queued; otherwise the request
    // with priority 5 would go first.
    Kelvo::Engine::RunFrame();
    const int low = manager.AddWebRequest(silent.Url(), 0, Listener());
    const int lowToo = manager.AddWebRequest(silent.Url(), 0, Listener());
    const int high = manager.AddWebRequest(silent.Url(), 5, Listener());
    std::vector<int> started;
    // Removing the running request frees the place for the next: removing busy starts high,
    // removing high starts low, and removing low starts lowToo. Equal priorities keep the order in
    // which they were added.
    for (int next : {busy, high, low}) {
        manager.RemoveWebRequest(next);
        Kelvo::Engine::RunFrame();
        // The newest entry is the start event of the request that has just taken the place.
        started.push_back(heard.back().serial);
    }
    EXPECT_EQ(started, (std::vector<int>{high, low, lowToo}));
    manager.RemoveAllWebRequests();
}

TEST_F(WebRequestManagerTest, EmptyAddressIsRefused) {
    EXPECT_THROW(WebRequestManager::Instance().AddWebRequest("", Listener()), FrameworkException);
    // The refusal comes before anything is queued, so no task is left behind.
    EXPECT_EQ(WebRequestManager::Instance().WaitingTaskCount(), 0);
}

TEST_F(WebRequestManagerTest, SecretsAreMaskedInLogs) {
    std::vector<std::string> lines;
    Kelvo::Log::SetEcho(false);
    // The listener writes into a local list, so it has to be removed before this test returns.
    const int id = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    CLog::SetIsShowLog(true);
    WebRequestManager& manager = WebRequestManager::Instance();
    manager.SetRequestHeader("token", "tok-123");
    manager.AddWebRequestJson(server.Url("/echo"),
                              {{"token", "tok-123"}, {"phone", "5550100"}, {"deviceId", "dev-9"}, {"name", "ann"}},
                              Listener(), AnyValue());
    RunUntilEnded(1);
    Kelvo::Log::RemoveListener(id);
    Kelvo::Log::SetEcho(true);
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    // This line and the next prove that the request was logged at all. Without them the search for
    // the secrets would also pass on an empty log.
    EXPECT_NE(all.find("AddWebRequest:"), std::string::npos) << all;
    EXPECT_NE(all.find("ann"), std::string::npos);
    for (const char* secret : {"tok-123", "5550100", "dev-9"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    // What was sent is untouched.
    ASSERT_NE(Last(1), nullptr);
    // The server echoes the body, so the token found here is what really went out: masking touches
    // the log text only.
    EXPECT_NE(Last(1)->detail.find("tok-123"), std::string::npos);
}

} // namespace
} // namespace Framework
