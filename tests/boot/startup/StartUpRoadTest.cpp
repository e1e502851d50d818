// The start-up road on the packaged content: from the boot scene to the
// start-game procedure and "GameScene", with the platform's start request
// early, late, twice, after the boot scene is gone, or never.
#include "tests/boot/startup/BootRig.h"

#include "framework/fsm/FsmManager.h"

namespace BootTesting {
namespace {

using Framework::GameFrameEntry;

class StartUpRoadTest : public BootRig {};

TEST_F(StartUpRoadTest, LogsTheStartUpInOrderAndThenPumpsEveryFrame) {
    StartGame();
    // The scene name can change before the last lines of the road are logged, so five more frames
    // run before the order is checked.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameScene"; })) << Dump();
    Frames(5);
    const std::vector<std::string> order = {
        "InitAppInfo",
        "初始化FrameWorkMono",
        "进入到FrameworkLoad场景",
        "创建模块===VersionMondule",
        "创建模块===AssetbundleModule",
        "创建模块===ResourcesModule",
        "模块Initialize完成",
        "VersionMondule初始化完成",
        "资源模块初始化完成，开始初始化其他次级模块",
        "创建模块===UIModule",
        "创建模块===ProcedureManager",
        "核心模块初始化完成",
        "OpenLoadingUI",
        "LoadingUIOpen",
        "ConfigLoadOver",
        "开始初始化进游戏前的逻辑",
        "开始游戏",
        "Enter 'Proj_vemt.Procedure.ProcedurePreLoad' procedure.",
        "预加载完成",
        StarGameEntered,
        "显示主UI",
        "Finished loading scene GameScene",
    };
    // `at` holds the position of the last match, and the next step is looked for from there. Other
    // lines may stand between two steps, but a step that was logged only before its predecessor
    // counts as missing.
    int at = 0;
    for (const std::string& step : order) {
        const int found = IndexOf(step, at);
        ASSERT_GE(found, 0) << "missing after line " << at << ": " << step << "\n" << Dump();
        at = found;
    }
    EXPECT_EQ(RoadErrors(), std::vector<std::string>{});
    EXPECT_EQ(Count("InitSDK useCommonGameActHelper"), 1) << "the common settings do not start the SDK again";

    // From now on every module is pumped once per frame.
    Proj_vemt::DodeZazuMain* entry = Proj_vemt::DodeZazuMain::Current();
    // An assertion, because the pointer is dereferenced on the next lines.
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isModuleUpdate());
    EXPECT_FALSE(entry->isResourcesUpdate());
    auto& time = GameFrameEntry::GetModule<Framework::TimeModule>();
    const double before = time.RealtimeSinceStartup();
    Frames(60);
    // Sixty frames must add 1000 to the module's clock, about 16.67 a frame. The tolerance of 1 is
    // far below one frame's share, so a single frame lost or counted twice fails.
    EXPECT_NEAR(time.RealtimeSinceStartup() - before, 1000.0, 1.0);
}

// The core step may use any module it names only once each has called back.
TEST_F(StartUpRoadTest, CoreStepWaitsForEveryModule) {
    std::vector<std::string> notReady;
    // The check runs inside a log listener, so it sees the modules as they are when the line is
    // logged. A check after StartGame() could miss a module that became ready too late.
    const int watch = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) {
        if (line.find("核心模块初始化完成") == std::string_view::npos) return;
        // `auto` makes a copy, so popping it empties only this local queue.
        auto modules = GameFrameEntry::GetAllModule();
        for (; !modules.empty(); modules.pop())
            if (!modules.front()->IsInitialized) notReady.emplace_back(modules.front()->ModuleTypeName());
    });
    StartGame();
    // The listener captures `notReady` by reference and must be gone before that vector is.
    Kelvo::Log::RemoveListener(watch);
    // Without this count the test would pass when the line never came, because the listener would
    // have checked nothing.
    EXPECT_EQ(Count("核心模块初始化完成"), 1);
    EXPECT_TRUE(notReady.empty()) << notReady.front();
}

// When the platform's request arrives relative to the boot scene. `NotAGame` shares the early
// timing but sends a name that must be refused.
enum class Request { BeforeFirstFrame, Late, TwiceInOneFrame, AgainAfterTheBootIsGone, NotAGame };

struct RequestCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    Request request;
};

class StartRequestTest : public BootRig, public ::testing::WithParamInterface<RequestCase> {};

// Each timing takes its own way to the shared counts at the end, which hold for one start and no
// more. Only the refused name leaves early, since nothing may start there.
TEST_P(StartRequestTest, OneRequestStartsTheGameOnce) {
    const Request request = GetParam().request;
    if (request == Request::BeforeFirstFrame || request == Request::NotAGame) {
        // The request reaches the SDK manager before the boot scene exists.
        Framework::APPInfo::InitializeApp();
        if (request == Request::NotAGame) Platform::SimulatedPlatform::Current()->RequestStartGame("../Vemt");
        else RequestStart();
        Frames(1);
        // With no boot scene yet, a valid request finds nobody to call and logs this once. The
        // refused name logs nothing here, so it was dropped before the callback was looked up.
        ASSERT_EQ(Count("没有启动游戏的回调"), request == Request::NotAGame ? 0 : 1);
        BootState::LoadBootScene();
    } else {
        Boot();
    }
    // The late case lets the boot scene idle for 30 frames before its request; the others go on
    // after one.
    Frames(request == Request::Late ? 30 : 1);
    if (request == Request::NotAGame) {
        Frames(60);
        EXPECT_EQ(Count("创建模块===VersionMondule"), 0) << "a name outside the game's folder is refused";
        EXPECT_EQ(ActiveScene(), Framework::FrameworkLoad::SceneName);
        return;
    }
    if (request == Request::Late || request == Request::AgainAfterTheBootIsGone) RequestStart();
    if (request == Request::TwiceInOneFrame) {
        RequestStart();
        RequestStart();
    }
    // The early case has sent nothing since the boot scene was loaded, so this wait ends only if
    // the first request was kept.
    ASSERT_TRUE(RunUntilLogged(StarGameEntered)) << Dump();
    if (request == Request::AgainAfterTheBootIsGone) {
        RequestStart();
        // Gives a wrongly accepted second start time to show up in the counts below.
        Frames(30);
    }
    EXPECT_EQ(Count("创建模块===VersionMondule"), 1);
    EXPECT_EQ(Count("模块Initialize完成"), 1);
    EXPECT_EQ(Count(StarGameEntered), 1);
    EXPECT_EQ(Count("Already exist FSM"), 0);
    EXPECT_EQ(Kelvo::SceneObject::FindObjectsOfType<Proj_vemt::DodeZazuMain>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Timings, StartRequestTest,
                         ::testing::Values(RequestCase{"BeforeFirstFrame", Request::BeforeFirstFrame},
                                           RequestCase{"Late", Request::Late},
                                           RequestCase{"TwiceInOneFrame", Request::TwiceInOneFrame},
                                           RequestCase{"AgainAfterTheBootIsGone", Request::AgainAfterTheBootIsGone},
                                           RequestCase{"NotAGame", Request::NotAGame}),
                         [](const auto& info) { return std::string(info.param.name); });

// After 120 idle frames the boot scene must still be active with no module created, which shows
// that modules come into being only after a request. The request at the end proves that the long
// wait did not break the road.
TEST_F(StartUpRoadTest, WithoutARequestTheBootWaitsAndStartsNothing) {
    Boot();
    Frames(120);
    EXPECT_EQ(ActiveScene(), Framework::FrameworkLoad::SceneName);
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
    EXPECT_EQ(RoadErrors(), std::vector<std::string>{});
    RequestStart();
    EXPECT_TRUE(RunUntilLogged(StarGameEntered)) << "a request long after still starts the game";
}

} // namespace
} // namespace BootTesting
