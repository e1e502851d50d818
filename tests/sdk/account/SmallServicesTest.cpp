// The activity record and the chat-client shell.
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneObject.h"
#include "sdk/account/AIMgr.h"
#include "sdk/account/ActivityManager.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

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

TEST(AIMgr, OneKeptManagerAndAnswersReadFromTheFirstChoice) {
    SdkTestHost host;
    AIMgr* manager = AIMgr::Instance();
    EXPECT_EQ(AIMgr::Instance(), manager);
    EXPECT_EQ(manager->sceneObject()->name(), "AIMgr");
    // A second manager placed later removes its own object.
    Kelvo::SceneObject* extra = Kelvo::SceneObject::Create("Extra");
    extra->AddComponent<AIMgr>();
    host.Frames(1);
    EXPECT_EQ(Kelvo::SceneObject::Find("Extra"), nullptr);
    EXPECT_EQ(host.Count("场景里面有多个AIMgr"), 1);

    bool asked = false;
    manager->CreateAIChat().Ask("hello", [&](const std::string&) { asked = true; });
    host.Frames(2);
    EXPECT_FALSE(asked);

    std::vector<std::string> answers;
    AIRequest request(1, [&](const std::string& text) { answers.push_back(text); });
    request.CallBack(R"({"choices":[{"index":0,"message":{"role":"assistant","content":"hi"}}]})");
    request.CallBack(R"({"choices":[]})");
    request.CallBack("not json");
    EXPECT_EQ(answers, std::vector<std::string>{"hi"});
    EXPECT_EQ(host.Count("解析服务器数据错误："), 2);
}

} // namespace
