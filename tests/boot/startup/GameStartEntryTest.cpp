// The framework's game-independent entry on a scene object: with a companion
// it runs the module start-up and calls the companion's steps in order, the
// companion answering as a game would; without one it logs its error and
// starts nothing.
#include "tests/boot/startup/BootRig.h"

#include "boot/GameStartEntry.h"
#include "framework/event/GlobalEventType.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/loader/ResourcesInfo.h"

namespace BootTesting {
namespace {

using Framework::Base::GameStartEntry;
using Framework::Base::IGameStart;

// A game's half: records each step and answers as the game would.
class RecordingStart : public IGameStart {
public:
    // The steps are static so that the test can read them without a pointer to the component. They
    // outlive each object, so SetUp has to clear them.
    static inline std::vector<std::string> steps;
    static inline bool configGiven = false;

    void InitPatchManager() override {
        steps.emplace_back("InitPatchManager");
        LoadingUIShow();
    }
    // This step is missing from the expected list, so a call to it makes the comparison of the
    // steps fail.
    void InitConfig_newRes() override { steps.emplace_back("InitConfig_newRes"); }
    void InitConfig(std::shared_ptr<Framework::ResourcesInfo> info) override {
        steps.emplace_back("InitConfig");
        // True only for a non-null info that is already ready. The list of steps alone could not
        // tell a loaded configuration from an empty one.
        configGiven = info && info->isReady;
        if (info) Proj_vemt::ConfigMgr::Instance().SetConfigABRes(info); // the tables, as the game applies them
        // Reported last, once the tables are applied. The step was recorded at the top, so
        // whatever this call sets off is listed behind "InitConfig".
        InitConfigOver();
    }
    void StartGame() override { steps.emplace_back("StartGame"); }
    void MnieGameProjectSetting() override { steps.emplace_back("MnieGameProjectSetting"); }
    void RegisterProcedure() override { steps.emplace_back("RegisterProcedure"); }
    void RegisterLogicCtr() override { steps.emplace_back("RegisterLogicCtr"); }
    void SetLayerCollisionMatrix() override { steps.emplace_back("SetLayerCollisionMatrix"); }
};

class GameStartEntryTest : public BootRig {
protected:
    void SetUp() override {
        BootRig::SetUp();
        RecordingStart::steps.clear();
        RecordingStart::configGiven = false;
        GameStartEntry::EnterGame = false;
        Framework::APPInfo::InitializeApp();
        BootModules();
    }
    // What the boot scene initialises before any entry runs, one module at a time.
    void BootModules() {
        using namespace Framework;
        // BootState::Reset sets this name to "-1", so it gets the game's name before AppSetting
        // and the modules are set up.
        GlobalData::MineAppName = FrameworkServices::GameName;
        AppSetting::SetDodeZazuName(GlobalData::MineAppName);
        // The list fetches all three modules before the first is initialised. Each must then call
        // back before the next begins, and a failed wait ends the loop.
        for (GameFrameModule* module : std::initializer_list<GameFrameModule*>{
                 &GameFrameEntry::GetModule<VersionMondule>(), &GameFrameEntry::GetModule<AssetbundleModule>(),
                 &GameFrameEntry::GetModule<ResourcesModule>()}) {
            bool calledBack = false;
            GameFrameEntry::Initialize(*module, [&calledBack] { calledBack = true; }, {});
            ASSERT_TRUE(RunUntil([&] {
                // No entry component is placed yet, so the wait drives the resource modules'
                // update itself.
                GameFrameEntry::ResourcesModuleUpdate(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
                return calledBack;
            })) << module->ModuleTypeName() << "\n" << Dump();
        }
    }
    // An entry (and a companion when asked) on an object that wakes once
    // the fields are set.
    GameStartEntry* Place(bool withCompanion, bool fastMode) {
        // The game's scene holds the UI module's canvas and camera.
        Kelvo::SceneObject* canvas = Kelvo::SceneObject::Create("GFUICanvas");
        canvas->setTag("GFUICanvas");
        canvas->AddComponent<Kelvo::Canvas>();
        Kelvo::SceneObject::Create("UICamera", canvas->transform())->AddComponent<Kelvo::Camera>();
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create("GameStart");
        object->SetActive(false);
        // Added while the object is inactive, so the companion is already there when
        // SetActive(true) wakes the entry.
        if (withCompanion) object->AddComponent<RecordingStart>();
        auto* entry = object->AddComponent<GameStartEntry>();
        entry->AppName = Framework::FrameworkServices::GameName;
        entry->gameId = 3712;
        entry->m_Fastmode = fastMode;
        object->SetActive(true);
        return entry;
    }
};

TEST_F(GameStartEntryTest, RunsTheModuleStartUpAndTheCompanionsStepsInOrder) {
    for (const bool fastMode : {false, true}) {
        SCOPED_TRACE(fastMode ? "fast mode" : "normal");
        // The framework calls SetUp and TearDown once per test, not per loop pass. The second
        // round makes the calls itself, so it starts with no recorded steps and EnterGame false.
        if (fastMode) {
            TearDown();
            SetUp();
        }
        // An ObjectRef rather than a plain pointer, because the entry is tested again after the
        // exit has destroyed it.
        const Kelvo::ObjectRef<GameStartEntry> entry = Place(true, fastMode);
        // The empty check comes first because back() on an empty vector is undefined. "StartGame"
        // is the last step expected, so the wait ends there.
        ASSERT_TRUE(RunUntil([] { return !RecordingStart::steps.empty() && RecordingStart::steps.back() == "StartGame"; }))
            << Dump();
        // Compares the whole list, so a missing, repeated or extra step fails as well as a wrong
        // order.
        EXPECT_EQ(RecordingStart::steps,
                  (std::vector<std::string>{"InitPatchManager", "InitConfig", "SetLayerCollisionMatrix", "MnieGameProjectSetting",
                                            "RegisterProcedure", "RegisterLogicCtr", "StartGame"}));
        EXPECT_TRUE(RecordingStart::configGiven) << "the companion gets the loaded \"data/config\"";
        int at = 0;
        for (const char* step : {"VersionMondule初始化完成", "资源模块初始化完成", "核心模块初始化完成", "LoadingUIOpen",
                                 "ConfigLoadOver", "开始初始化进游戏前的逻辑", "开始游戏"}) {
            // Each search begins where the previous step was found, so a step logged only earlier
            // counts as missing.
            const int found = IndexOf(step, at);
            ASSERT_GE(found, 0) << step << "\n" << Dump();
            at = found;
        }
        EXPECT_EQ(Count("框架急速模式启动"), fastMode ? 1 : 0) << "fast mode initialises no control";
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->isModuleUpdate());
        EXPECT_FALSE(entry->isResourcesUpdate());
        // The recording companion's StartGame only notes its name, so both EnterGame flags are
        // expected to stay false.
        EXPECT_FALSE(GameStartEntry::EnterGame);
        EXPECT_FALSE(Proj_vemt::DodeZazuMain::EnterGame);
        EXPECT_EQ(RoadErrors(), std::vector<std::string>{});

        Framework::MsgDispatcher::SendMessage(Framework::GlobalEventType::ExitGame, {});
        // The exit is checked after one more frame, not straight after the message.
        Frames(1);
        EXPECT_FALSE(entry) << "the exit destroys the entry's object";
    }
}

TEST_F(GameStartEntryTest, WithoutACompanionItLogsTheErrorAndStartsNothing) {
    const Kelvo::ObjectRef<GameStartEntry> entry = Place(false, false);
    // There is no event to wait for when nothing should happen, so a fixed run of frames gives a
    // wrong start time to show up.
    Frames(30);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(RoadErrors().size(), 1u);
    EXPECT_NE(RoadErrors()[0].find(GameStartEntry::MissingCompanion), std::string::npos);
    // BootModules has already initialised VersionMondule directly, and the count is still expected
    // to be 0, so this line stands for the entry's own start-up.
    EXPECT_EQ(Count("VersionMondule初始化完成"), 0) << Dump();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isModuleUpdate());
    EXPECT_FALSE(entry->isResourcesUpdate());
    EXPECT_FALSE(entry->isExit());
}

} // namespace
} // namespace BootTesting
