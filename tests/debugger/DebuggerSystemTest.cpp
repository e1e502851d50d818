// The debugger system on the simulated phone: on from the start in a test
// build; in a release build only after the test gesture and the SDK's yes;
// registrations kept while off; the GM window's functions.
#include "framework/core/FrameworkException.h"
#include "framework/event/MsgDispatcher.h"
#include "debugger/DebugCostomControl.h"
#include "debugger/DebuggerSystem.h"
#include "debugger/windows/OperationsWindow.h"
#include "engine/scene/SceneObject.h"
#include "sdk/bridge/SDKToolManager.h"
#include "tests/sdk/SdkTestHost.h"

#include <gtest/gtest.h>

namespace {

using Debugger::DebugCostomControl;
using Debugger::DebuggerSystem;
using SdkTesting::SdkTestHost;

// A window that does nothing but count its Initialize calls, so a test can tell whether and how
// often the system set it up.
class Blank : public Debugger::IDebuggerWindow {
public:
    void Initialize(const Debugger::WindowArgs&) override { ++initialized; }
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    void OnDraw() override {}
    int initialized = 0;
};

// The host, then the debugger's scene object, started.
struct DebuggerHost {
    // The host is built before the body runs, so the settings and the simulated platform are ready
    // when the component starts. The frame then gives the component its start.
    explicit DebuggerHost(const nlohmann::json& settings) : host(settings) {
        Kelvo::SceneObject::Create("DebuggerSystem")->AddComponent<DebuggerSystem>();
        host.Frames(1);
    }
    // Goes through the static pointer, so it is valid only while the system component exists.
    DebuggerSystem& system() { return *DebuggerSystem::I; }
    std::vector<std::string> RootTabs() { return system().Manager()->DebuggerWindowRoot().GetDebuggerWindowNames(); }
    SdkTestHost host;
};

TEST(DebuggerSystem, ATestBuildIsOnFromTheStartWithItsTabsInOrder) {
    DebuggerHost debugger(nlohmann::json{{"debug", true}});
    ASSERT_NE(DebuggerSystem::I, nullptr);
    EXPECT_TRUE(debugger.system().ActiveWindow());
    EXPECT_EQ(debugger.RootTabs(), (std::vector<std::string>{"游戏日志", "Information", "Profiler", "Other"}));
    // A slash in the name steps into a group: "Information/Input/Touch" is the Touch window in the
    // Input group of the Information tab.
    EXPECT_NE(debugger.system().GetDebuggerWindow("Information/Input/Touch"), nullptr);
    EXPECT_NE(debugger.system().GetDebuggerWindow("Profiler/Memory/贴图"), nullptr);
    // Registered while on: behind "Other".
    debugger.system().RegisterDebuggerWindow("Late", std::make_shared<Blank>());
    EXPECT_EQ(debugger.RootTabs().back(), "Late");
    // While the system is on, a name already taken throws. While it is off, as in the next test,
    // the second registration is dropped without an error.
    EXPECT_THROW(debugger.system().RegisterDebuggerWindow("Late", std::make_shared<Blank>()),
                 Framework::FrameworkException);
}

TEST(DebuggerSystem, AReleaseBuildKeepsRegistrationsUntilTheGestureIsAllowed) {
    DebuggerHost debugger(nlohmann::json{{"debug", false}, {"testModeCode", 1}});
    DebuggerSystem& system = debugger.system();
    EXPECT_FALSE(system.ActiveWindow());
    auto gm = std::make_shared<Blank>();
    system.RegisterDebuggerWindow("GM", gm);
    system.RegisterDebuggerWindow("GM", std::make_shared<Blank>()); // dropped silently
    // While the system is off even its own windows cannot be found or selected.
    EXPECT_EQ(system.GetDebuggerWindow("游戏日志"), nullptr);
    EXPECT_FALSE(system.SelectDebuggerWindow("游戏日志"));
    EXPECT_FALSE(system.UnregisterDebuggerWindow("Nothing"));

    // The gesture without arguments, or with another mode, does nothing.
    Framework::MsgDispatcher::SendMessage("AppChangeTestMode");
    Framework::MsgDispatcher::SendMessage("AppChangeTestMode", {Framework::AnyValue(0)});
    // These frames give a check the time to finish, so the system being off below does not just
    // mean it was too early to look.
    debugger.host.Frames(5);
    EXPECT_FALSE(system.ActiveWindow());

    Framework::MsgDispatcher::SendMessage("AppChangeTestMode", {Framework::AnyValue(1)});
    // The answer to the gesture arrives over later frames, not inside SendMessage.
    debugger.host.Frames(5);
    ASSERT_TRUE(system.ActiveWindow());
    // What waited sits right after the game log; the kept window is the first one.
    EXPECT_EQ(debugger.RootTabs(), (std::vector<std::string>{"游戏日志", "GM", "Information", "Profiler", "Other"}));
    // The same object as in the first registration, so the second "GM" did not replace it. It was
    // initialized once, when the system came on.
    EXPECT_EQ(system.GetDebuggerWindow("GM"), gm.get());
    EXPECT_EQ(gm->initialized, 1);
    EXPECT_EQ(debugger.host.Count("收到消息改变APP测试模式:1"), 1);
    // A release build that turns it on says so.
    EXPECT_EQ(debugger.host.platform->CallCount("showToast"), 2);
}

TEST(DebuggerSystem, AGestureThePlatformNeverAnswersEndsOffAndStartsOneCheck) {
    DebuggerHost debugger(nlohmann::json{{"debug", false}, {"testModeCode", 1}, {"testModeAnswers", false}});
    DebuggerSystem& system = debugger.system();
    // While one check is open, further gestures do not ask the platform again: three messages make
    // one call.
    for (int i = 0; i < 3; ++i) Framework::MsgDispatcher::SendMessage("AppChangeTestMode", {Framework::AnyValue(1)});
    EXPECT_TRUE(system.IsCheckingGM());
    EXPECT_EQ(debugger.host.platform->CallCount("checkTestModeStatic"), 1);
    // Simulated time moves just past the limit. The check then ends by itself and counts as a
    // refusal.
    debugger.host.Seconds(ZelSDK::SDKToolManager::GMCheckTimeLimit + 0.5);
    EXPECT_FALSE(system.IsCheckingGM());
    EXPECT_FALSE(system.ActiveWindow());
}

TEST(DebuggerSystem, PendingRegistrationsAreDroppedPastAHundred) {
    DebuggerHost debugger(nlohmann::json{{"debug", false}});
    DebuggerSystem& system = debugger.system();
    // 102 windows wait while the system is off. Taking one away leaves 101, still over a hundred,
    // and the whole list is dropped, not just the surplus.
    for (int i = 0; i < 102; ++i) system.RegisterDebuggerWindow("W" + std::to_string(i), std::make_shared<Blank>());
    system.UnregisterDebuggerWindow("W0"); // 101 left: all go
    // Switches the system on directly, without the gesture or the platform's answer.
    system.SetDebuggerActive(true);
    // Four is the number of built-in tabs, so not one of the waiting windows came through.
    EXPECT_EQ(debugger.RootTabs().size(), 4u);
}

TEST(DebugCostomControl, FunctionsRunWithTheTypedTextAndGoWithExitGame) {
    DebuggerHost debugger(nlohmann::json{{"debug", true}});
    std::vector<std::string> calls;
    DebugCostomControl::AddFunction("跳关", [&](const std::string& text) { calls.push_back("jump " + text); });
    DebugCostomControl::AddFunction("跳关", [&](const std::string& text) { calls.push_back("again " + text); });
    DebugCostomControl::AddFunction("过关", [&](const std::string& text) { calls.push_back("pass " + text); }, "pass");
    // The caption is new but the key "pass" is taken, so this call adds no button and logs the one
    // warning counted below.
    DebugCostomControl::AddFunction("also pass", [](const std::string&) {}, "pass");
    // Two callbacks under one caption are two buttons; one callback (its key) twice is one.
    EXPECT_EQ(debugger.host.Count("当前已经注册过"), 1);
    EXPECT_EQ(debugger.host.Count("当前已经注册过 pass"), 1);
    ASSERT_EQ(DebugCostomControl::Functions().size(), 3u);
    EXPECT_EQ(debugger.RootTabs().back(), "GM"); // registered while on

    // One input text is shared by all the buttons; each function receives it when it runs.
    DebugCostomControl::s_InputText = "3 7";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(DebugCostomControl::Run(i));
    // Index 3 is one past the end: Run reports false and calls nothing.
    EXPECT_FALSE(DebugCostomControl::Run(3));
    // The button is found by its key and not by its caption, and it keeps its place in the list.
    DebugCostomControl::SetFunName("pass", "pass now");
    EXPECT_EQ(DebugCostomControl::Functions()[2].functionName, "pass now");
    EXPECT_EQ(calls, (std::vector<std::string>{"jump 3 7", "again 3 7", "pass 3 7"}));

    // A caller registering again on each start keeps one button, with its newest function.
    DebugCostomControl::ReplaceFunction("过关", [&](const std::string& text) { calls.push_back("replaced " + text); });
    DebugCostomControl::ReplaceFunction("过关", [&](const std::string& text) { calls.push_back("newest " + text); });
    ASSERT_EQ(DebugCostomControl::Functions().size(), 4u);
    DebugCostomControl::Run(3);
    EXPECT_EQ(calls.back(), "newest 3 7");

    // Leaving the game removes the GM tab and empties the static function list, including the
    // callbacks that hold a reference to the local calls list.
    Framework::MsgDispatcher::SendMessage("ExitGame");
    EXPECT_EQ(debugger.system().GetDebuggerWindow("GM"), nullptr);
    EXPECT_TRUE(DebugCostomControl::Functions().empty());
    // The first function added after that brings the GM tab back.
    DebugCostomControl::AddFunction("new", [](const std::string&) {});
    EXPECT_EQ(DebugCostomControl::Functions().size(), 1u);
    EXPECT_EQ(debugger.RootTabs().back(), "GM");
    // The function list outlives this test, so it is emptied again for the tests that follow.
    Framework::MsgDispatcher::SendMessage("ExitGame");
}

TEST(OperationsWindow, RemovesAdsOnlyInATestBuild) {
    {
        DebuggerHost debugger(nlohmann::json{{"debug", false}});
        EXPECT_FALSE(Debugger::OperationsWindow::RemoveAds());
        // The refusal must leave the global flag as it was, not only return false.
        EXPECT_FALSE(Framework::GlobalData::JumpVideo());
        EXPECT_EQ(debugger.host.Count("只有测试包才能去广告"), 1);
    }
    DebuggerHost debugger(nlohmann::json{{"debug", true}});
    EXPECT_TRUE(Debugger::OperationsWindow::RemoveAds());
    EXPECT_TRUE(Framework::GlobalData::JumpVideo());
    EXPECT_EQ(debugger.host.Count("去广告成功"), 1);
}

} // namespace
