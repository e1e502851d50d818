// What the running game does on focus changes, on quit and when it leaves
// for the boot scene: saves, "GamePause" pairs, and a clean hand-over to the
// next game's boot.
#include "tests/boot/startup/BootRig.h"

#include "framework/event/GlobalEventType.h"
#include "sdk/bridge/permission/PermissionMgr.h"

#include <filesystem>

namespace BootTesting {
namespace {

using Framework::GameFrameEntry;
using Framework::MsgDispatcher;

class SaveAndSwitchTest : public BootRig {
protected:
    // Keeps the "GamePause" arguments as they are sent.
    void ListenToGamePause() {
        MsgDispatcher::AddEventListener("GamePause", [this](const Framework::EventArgs* args) {
            pauses.push_back(args->at(0).Get<bool>());
        });
    }
    std::vector<bool> pauses;
};

TEST_F(SaveAndSwitchTest, FocusLossSavesOnlyOnceTheGameIsEntered) {
    Boot();
    RequestStart();
    ASSERT_TRUE(RunUntilLogged("LoadingUIOpen"));
    Kelvo::Engine::SetFocus(false);
    Kelvo::Engine::SetFocus(true);
    EXPECT_EQ(Count("OnApplicationFocus：False"), 1);
    EXPECT_EQ(ProbeManager::saves, 0);
    EXPECT_FALSE(std::filesystem::exists(UserDataFile()));

    ASSERT_TRUE(RunUntilLogged(StarGameEntered)) << Dump();
    Kelvo::Engine::SetFocus(false);
    EXPECT_EQ(ProbeManager::saves, 1);
    EXPECT_TRUE(std::filesystem::exists(UserDataFile()));
    EXPECT_EQ(Count("数据存储完成"), 1);

    Kelvo::Engine::SetFocus(true);
    Framework::UserDataPrefs::SetInt("BootProbeKey", 7);
    Kelvo::Engine::Shutdown();
    EXPECT_EQ(ProbeManager::saves, 2) << "the quit saves";
    EXPECT_NE(Framework::Testing::ReadAll(UserDataFile()).find("BootProbeKey"), std::string::npos);
}

// The phone cancels the account: the local data goes, and nothing is saved
// again in this run, the quit's save included.
TEST_F(SaveAndSwitchTest, AnAccountCancelledOnThePhoneWipesTheDataAndSavingStaysOff) {
    StartGame();
    ProbeManager::saves = 0;
    Platform::SimulatedPlatform::Current()->CancelAccount();
    ASSERT_TRUE(RunUntilLogged("清空本地数据文件夹")) << Dump();
    EXPECT_FALSE(std::filesystem::exists(UserDataFile()));
    Kelvo::Engine::SetFocus(false);
    Kelvo::Engine::Shutdown();
    EXPECT_EQ(ProbeManager::saves, 0);
    EXPECT_FALSE(std::filesystem::exists(UserDataFile()));
}

TEST_F(SaveAndSwitchTest, EveryGamePauseTrueIsAnsweredByOneFalse) {
    enum Step { Lost, Back, VideoOn, VideoOff };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<bool> sent;
    };
    const Case cases[] = {
        {"focus lost and back", {Lost, Back}, {true, false}},
        {"a video starts while away", {Lost, VideoOn, Back, VideoOff}, {true, false}},
        {"a video that ends while away", {VideoOn, Lost, VideoOff, Back}, {}},
        {"away twice", {Lost, Back, Lost, Back}, {true, false, true, false}},
    };
    StartGame();
    ListenToGamePause();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pauses.clear();
        for (Step step : c.steps) {
            if (step == Lost) Kelvo::Engine::SetFocus(false);
            if (step == Back) Kelvo::Engine::SetFocus(true);
            Framework::GlobalData::IsLookVideo = step == VideoOn || (Framework::GlobalData::IsLookVideo && step != VideoOff);
        }
        EXPECT_EQ(pauses, c.sent);
    }
}

TEST_F(SaveAndSwitchTest, QuitWhileTheConfigurationLoadsSavesWhatThereIs) {
    Boot();
    RequestStart();
    ASSERT_TRUE(RunUntilLogged("LoadingUIOpen"));
    Kelvo::Engine::Shutdown();
    EXPECT_EQ(ProbeManager::saves, 0) << "no data manager exists yet";
    EXPECT_TRUE(std::filesystem::exists(UserDataFile()));
    EXPECT_EQ(RoadErrors(), std::vector<std::string>{});
}

TEST_F(SaveAndSwitchTest, AGameSwitchAndAQuitInOneFrameSaveTheDataManagers) {
    StartGame();
    ProbeManager::saves = 0;
    GameFrameEntry::StartGame(Framework::FrameworkServices::GameName, "");
    Kelvo::Engine::Quit();
    Frames(1);
    Kelvo::Engine::Shutdown();
    EXPECT_GE(ProbeManager::saves, 1);
    EXPECT_EQ(Count("客户端逻辑退出完成，开始释放资源"), 1);
}

// The switch comes while the configuration loads, before the start-game
// procedure could hear "ReadyExitGame".
TEST_F(SaveAndSwitchTest, ASwitchBeforeTheGameIsEnteredTearsTheOldEntryDown) {
    Boot();
    RequestStart();
    ASSERT_TRUE(RunUntilLogged("LoadingUIOpen"));
    GameFrameEntry::StartGame(Framework::FrameworkServices::GameName, "");
    ASSERT_TRUE(RunUntilLogged(StarGameEntered)) << Dump();
    Frames(10);
    EXPECT_EQ(Count("客户端逻辑退出完成，开始释放资源"), 1);
    EXPECT_EQ(Count("进入到FrameworkLoad场景"), 2);
    EXPECT_EQ(Count("创建模块===VersionMondule"), 2);
    EXPECT_EQ(Count(StarGameEntered), 1);
    EXPECT_EQ(Count("Already exist FSM"), 0);
    EXPECT_EQ(Kelvo::SceneObject::FindObjectsOfType<Proj_vemt::DodeZazuMain>().size(), 1u);
    EXPECT_EQ(RoadErrors(), std::vector<std::string>{});
}

// "GameScene" is still loading when the switch comes: the boot scene that
// follows is replaced only by the next game's own "DodeZazuMain".
TEST_F(SaveAndSwitchTest, ASceneLoadFromBeforeTheSwitchCannotReplaceTheBootScene) {
    StartGame();
    std::vector<std::string> loaded;
    const int watch = Kelvo::SceneManager::sceneLoaded().Add(
        [&](Kelvo::Scene& scene, Kelvo::LoadSceneMode) { loaded.push_back(scene.name()); });
    GameFrameEntry::StartGame(Framework::FrameworkServices::GameName, "");
    const bool entered = RunUntil([&] { return Count(StarGameEntered) == 2; });
    const bool board = RunUntil([&] { return ActiveScene() == "GameScene"; });
    Kelvo::SceneManager::sceneLoaded().Remove(watch);
    ASSERT_TRUE(entered) << Dump();
    ASSERT_TRUE(board);
    const auto boot = std::find(loaded.begin(), loaded.end(), Framework::FrameworkLoad::SceneName);
    ASSERT_NE(boot, loaded.end());
    ASSERT_NE(boot + 1, loaded.end());
    EXPECT_EQ(*(boot + 1), Framework::FrameworkLoad::GameEntrySceneName);
}

// The permissions live as long as the framework: the boot scene's shutdown
// and a game switch forget them, the next game entry defines them again,
// and the quit forgets them for good.
TEST_F(SaveAndSwitchTest, EachGameEntryDefinesThePermissionsAndTheQuitForgetsThem) {
    using ZelSDK::Permission::PermissionMgr;
    StartGame();
    EXPECT_TRUE(PermissionMgr::hasDefinedPermission());
    GameFrameEntry::StartGame(Framework::FrameworkServices::GameName, "");
    ASSERT_TRUE(RunUntil([&] { return Count(StarGameEntered) == 2; })) << Dump();
    EXPECT_TRUE(PermissionMgr::hasDefinedPermission());
    // The executable's quit: the loop ends, then the framework goes.
    Kelvo::Engine::Quit();
    Frames(1);
    Kelvo::Engine::Shutdown();
    GameFrameEntry::Shutdown();
    EXPECT_FALSE(PermissionMgr::hasDefinedPermission());
    EXPECT_EQ(Count("权限申请错误---重复的权限申请"), 0);
}

TEST_F(SaveAndSwitchTest, NothingLeavesOrStartsAfterTheQuit) {
    StartGame();
    int readyExit = 0;
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::ReadyExitGame, [&](const Framework::EventArgs*) { ++readyExit; });
    Kelvo::Engine::Quit();
    GameFrameEntry::StartGame(Framework::FrameworkServices::GameName, "");
    GameFrameEntry::BackToGameGameMenu();
    Frames(1);
    EXPECT_EQ(readyExit, 0);
    EXPECT_EQ(Count("客户端逻辑退出完成，开始释放资源"), 0);
    EXPECT_EQ(Count("进入到FrameworkLoad场景"), 1);
}

} // namespace
} // namespace BootTesting
