#pragma once
// A level played as the player plays it: the game scene from content/scenes,
// the board bound to the level control, the touch control on the input
// manager, the level record in the data manager pool, and replay scripts
// (tests/game/level/replays, in window pixels of the 720 x 1280 window)
// played as SDL events into a headless window, the road a player's mouse
// takes.
#include "tests/game/boardview/BoardViewSupport.h"
#include "tests/game/level/LevelTestSupport.h"

#include "data/managers/DataManagerPool.h"
#include "engine/input/ReplayScript.h"
#include "engine/loop/ReplayPlayer.h"
#include "game/level/LevelManager.h"
#include "tests/support/SuiteWindow.h"

namespace LevelTesting {

class LevelReplayFixture : public LevelFixture {
protected:
    static void SetUpTestSuite() { window_.Open(720, 1280); }
    static void TearDownTestSuite() { window_.Close(); }

    void SetUp() override {
        LevelFixture::SetUp();
        Kelvo::SceneManager::SetSceneSource(
            Kelvo::FolderSource(std::string(VEMT_SOURCE_DIR) + "/content/scenes", ".scene"));
        Framework::DataManagerPool::Instance().OnRelease();
        Framework::DataManagerPool::SetSaveDisabled(false);
        Framework::DataManagerPool::Instance().AddModel(std::make_unique<Proj_vemt::LevelManager>(), true);
        level.OnInit();
        level.SetScreens(&screens);
        // The touch control lives for the process: a fresh tutorial for each test.
        Proj_vemt::OperationControl::I().isFirstOperate = false;
        Proj_vemt::OperationControl::I().guideEndSent = false;
    }
    void TearDown() override {
        Proj_vemt::OperationControl::I().UnhookInput();
        Proj_vemt::OperationControl::I().dotLineList.clear();
        Proj_vemt::OperationControl::I().hooks = {};
        board.reset();
        level.OnDispose();
        Framework::DataManagerPool::Instance().OnRelease();
        Kelvo::Engine::Reset();
        Kelvo::SceneManager::SetSceneSource(nullptr);
        LevelFixture::TearDown();
    }

    // Other tables in place of the authored ones, the control started again on them.
    void UseLevelTables(const std::map<std::string, std::optional<std::string>>& tables) {
        UseTables(tables);
        level.OnInit();
    }

    // The game scene, the board of the current level with its ready plates,
    // the touch control listening, and the level started.
    void OpenLevel() {
        Kelvo::SceneManager::LoadScene("GameScene");
        Frames(1);
        Proj_vemt::ParInistance* holder = Proj_vemt::ParInistance::Instance();
        ASSERT_TRUE(holder->Table && holder->refreshPar);
        board = std::make_unique<Proj_vemt::PlaneControl>(random, Proj_vemt::test::BuiltAssets());
        board->InitPlace(holder->Table.get(), holder->refreshPar.get());
        level.AttachBoard(*board);
        const auto rule = level.GetReadyPlateRule();
        ASSERT_TRUE(rule);
        board->InitReadyPlane(level.CurLevel(), *rule);
        Framework::InputManager::Instance();
        Proj_vemt::OperationControl::I().HookInput();
        ASSERT_TRUE(level.Level_Start());
        Frames(1);
    }

    // Plays a script to its end, a step at the start of each frame as the
    // game's replay does, then lets the board settle.
    void Replay(const std::string& name) {
        ASSERT_TRUE(window_.open()) << "no headless window for the replay's events";
        std::string error;
        auto script = Kelvo::ReplayScript::Load(std::string(VEMT_SOURCE_DIR) + "/tests/game/level/replays/" + name, &error);
        ASSERT_TRUE(script) << name << ": " << error;
        Kelvo::ReplayPlayer player(std::move(*script), {}, {}, window_.id());
        for (int i = 0; i < 20000 && !player.finished(); ++i) { // a bound, so a stuck script fails
            player.Step();
            Frames(1);
        }
        ASSERT_TRUE(player.passed()) << name << ": " << player.failure();
        for (int i = 0; i < 600 && board->isMove; ++i) Frames(1);
        Frames(40); // removals outlast the last flight
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }

    Proj_vemt::SeededRandom random{7};
    std::unique_ptr<Proj_vemt::PlaneControl> board;

private:
    static inline ::Testing::SuiteWindow window_;
};

} // namespace LevelTesting
