// The activity record and the chat-client shell.
#include "tests/sdk/SdkTestHost.h"
#include "tests/engine/net/LocalServer.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "sdk/account/AIMgr.h"
#include "sdk/account/ActivityManager.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// Progress given before any activity is logged and dropped; it does not create one. Both forms of
// EnterActivity are used, loose values and a ready Activity, and the second entry replaces the
// first, so the 4 of ChangeProgress(3, 4) ends up in "second".
TEST(ActivityManager, ProgressNeedsAnActivityAndFollowsTheLastOneEntered) {
    SdkTestHost host;
    ActivityManager activities;
    activities.ChangeProgress(1, 2);
    EXPECT_FALSE(activities.CurActivity());
    EXPECT_EQ(host.Count("Activity:请先进入某个活动"), 1);
    activities.EnterActivity("first", "m", "p", 0, 0);
    activities.EnterActivity(Activity{"second", "m", "p", 0, 0});
    activities.ChangeProgress(3, 4);
    ASSERT_TRUE(activities.CurActivity());
    EXPECT_EQ(activities.CurActivity()->activityName, "second");
    EXPECT_EQ(activities.CurActivity()->progress2, 4);
}

// Instance creates the manager with its own scene object on first use and returns the same one
// afterwards.
TEST(AIMgr, OneKeptManagerWhoseChatsNeverAnswerByThemselves) {
    SdkTestHost host;
    AIMgr* manager = AIMgr::Instance();
    EXPECT_EQ(AIMgr::Instance(), manager);
    EXPECT_EQ(manager->sceneObject()->name(), "AIMgr");
    // A second manager placed later removes its own object.
    Kelvo::SceneObject* extra = Kelvo::SceneObject::Create("Extra");
    extra->AddComponent<AIMgr>();
    // The removal shows once a frame has passed, so the lookup has to wait for it.
    host.Frames(1);
    EXPECT_EQ(Kelvo::SceneObject::Find("Extra"), nullptr);
    EXPECT_EQ(host.Count("场景里面有多个AIMgr"), 1);

    bool asked = false;
    manager->CreateAIChat().Ask("hello", [&](const std::string&) { asked = true; });
    host.Frames(2);
    EXPECT_FALSE(asked);
}

// Requests go to a local server and are handed to the chat already sent. The four paths cover a
// usable answer, valid JSON without choices, text that is no JSON, and an HTTP error.
TEST(AIChat, PollAnswersEachFinishedRequestOnceAndForgetsIt) {
    SdkTestHost host;
    Kelvo::Testing::LocalServer server;
    server.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"id":"c1","choices":[{"index":0,"message":{"role":"assistant","content":"hi"}}]})",
                        "application/json");
    });
    server.server.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"choices":[]})", "application/json");
    });
    server.server.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("not json", "text/plain"); });
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    struct Case {
        const char* path;
        std::vector<std::string> answers;
        // Expected number of parse warnings. An empty choices list counts as one, just like broken
        // JSON, and neither calls the callback.
        int parseWarnings;
    };
    const Case cases[] = {
        {"/ok", {"hi"}, 0},
        {"/empty", {}, 1},
        {"/text", {}, 1},
        // The error reaches the callback; the answer step then finds no body.
        {"/broken", {"<color=#FF0500>[AI:]错误[HTTP/1.1 500 Internal Server Error]</color>"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AIChat chat;
        std::vector<std::string> answers;
        auto request = Kelvo::WebRequest::Get(server.Url(c.path));
        request->Send();
        // The chat takes ownership of the request together with its callback; from here on the
        // test can follow it through requestCount only.
        chat.AddRequest(std::make_unique<AIRequest>(7, std::move(request),
                                                    [&](const std::string& text) { answers.push_back(text); }));
        // The host and its log serve all four cases, so warnings are measured as a difference from
        // this count.
        const int warningsBefore = host.Count("解析服务器数据错误：");
        chat.Poll(); // not sent yet: nothing answers
        EXPECT_TRUE(answers.empty());
        // Ends as soon as the chat has forgotten the request. The limit of 500 rounds turns a lost
        // reply into a failed check below instead of an endless loop.
        for (int i = 0; i < 500 && chat.requestCount() > 0; ++i) {
            Kelvo::WebRequest::WaitForActivity(10);
            host.Frames(1);
            chat.Poll();
        }
        EXPECT_EQ(chat.requestCount(), 0u);
        chat.Poll(); // forgotten: answered once only
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(host.Count("解析服务器数据错误：") - warningsBefore, c.parseWarnings);
    }
}

} // namespace
