/*
 * Binds the feature controls to start-up, to each other and to the screens, and owns the one board
 * in play. SetUpBoard replaces that board for each game scene and ReleaseBoard drops it. Both work
 * on a holder and a random sequence that live as long as the process, so SeedBoard can be called
 * with or without a board. The debug calls go to the same control singletons that the normal flow
 * uses.
 */
#include "boot/GameControls.h"

#include "boot/FrameworkServices.h"
#include "boot/ProcedureStarGame.h"
#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/reddot/RedDotModule.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "game/board/RandomSource.h"
#include "game/boardview/BoardAssets.h"
#include "game/boardview/OperationControl.h"
#include "game/boardview/ParInistance.h"
#include "game/boardview/PlaneControl.h"
#include "game/boardview/PlaneManager.h"
#include "game/config/ConfigMgr.h"
#include "game/config/SettingConfig.h"
#include "game/features/NewSkinManager.h"
#include "game/features/NewSkinUIControl.h"
#include "game/features/NewSkinUIManager.h"
#include "game/features/SignInActivityControl.h"
#include "game/features/SignInActivityManager.h"
#include "game/features/TesrC.h"
#include "game/features/UserInfoControl.h"
#include "game/features/UserInfoManager.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/features/challenge/ChallengeModeManager.h"
#include "game/features/rank/RankControl.h"
#include "game/features/rank/RankManager.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemManager.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelManager.h"
#include "game/level/PropControl.h"
#include "game/level/PropManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/UILevelScreens.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Proj_vemt {

namespace {

// The board draws from a sequence of its own, started once from the game's
// random source: what it deals then follows the board's own moves alone, not
// how many draws the loading, the rewards or the coin effects took between.
SeededRandom& BoardRandom() {
    // The seed is drawn on the first call only. SeedBoard comes through here too, so even an
    // explicitly seeded run takes that one draw from the game's random source.
    static SeededRandom random(static_cast<unsigned>(Framework::RandomHelper::Random(0, INT32_MAX)));
    return random;
}

// The game's board (PlaneControl::Instance() while it lives). The holder is
// never destroyed: the board must not be torn down after the engine at exit.
std::unique_ptr<PlaneControl>& Board() {
    static auto* board = new std::unique_ptr<PlaneControl>();
    return *board;
}

} // namespace

std::vector<Framework::IControl*> GameControls::InRegistrationOrder() {
    // The pointers name singletons that the caller does not own and must not delete.
    return {&NewSkinUIControl::I(),      &PropControl::I(),     &OperationControl::I(),
            &LevelControl::I(),          &SignInActivityControl::I(), &UserInfoControl::I(),
            &ChallengeModeControl::I(), &RankControl::I(),      &TesrC::I()};
}

void GameControls::DeclareDataManagers() {
    const Framework::ModelRegister vemt{Framework::FrameworkServices::GameName, true};
    auto& pool = Framework::DataManagerPool::Instance();
    pool.DeclareManager<LevelManager>(vemt);
    pool.DeclareManager<PropManager>(vemt);
    pool.DeclareManager<PlaneManager>(vemt);
    pool.DeclareManager<Item::ItemManager>(vemt);
    pool.DeclareManager<SignInActivityManager>(vemt);
    pool.DeclareManager<UserInfoManager>(vemt);
    pool.DeclareManager<HeadSkinManager>(vemt);
    pool.DeclareManager<HeadFrameSkinManager>(vemt);
    pool.DeclareManager<NewSkinUIManager>(vemt);
    pool.DeclareManager<ChallengeModeManager>(vemt);
    pool.DeclareManager<RankManager>(vemt);
}

void GameControls::ConnectFeatures() {
    // The hooks ask the control or setting when they are called, so the answer is the state at
    // that moment and not the one at start-up.
    UI::MainMenu::MainUI::SetSignInWaiting([] { return SignInActivityControl::I().GetHasRewardCanReceive(); });
    Framework::RedDotModule::SetGameNameSource([] { return Framework::AppSetting::DodeZazuName(); });
    // The rank rows show the head skin in use and follow its changes.
    RankControl::I().SetHeadSkinSource([] { return NewSkinUIControl::I().Heads().curSkinName(); });
    NewSkinUIControl::I().Heads().AddRefreshSkinAction({&RankControl::I(), &RankControl::OnPlayerHeadChanged});
}

void GameControls::InstallScreens() {
    // Static because both controls are given its address and go on using it after this call
    // returns.
    static UILevelScreens screens;
    LevelControl::I().SetDefaultScreens(&screens);
    UserInfoControl::I().SetDefaultScreens(&screens);
}

void GameControls::OnEnterGame() {
    LevelControl& level = LevelControl::I();
    // The flag is cleared on the first entry; later entries find it false and change nothing.
    if (level.IsFirstEnterGame()) level.SetIsFirstEnterGame(false);
}

// Has to come before SetUpBoard when the first plates matter, because that call already fills the
// ready area from this sequence.
void GameControls::SeedBoard(unsigned seed) { BoardRandom().Seed(seed); }

void GameControls::SetUpBoard() {
    ParInistance* holder = ParInistance::Instance();
    // Both places are dereferenced further down. The test stands ahead of the reset, so a scene
    // without them leaves the present board as it was.
    if (!holder->Table || !holder->refreshPar) {
        Framework::CLog::Error("GameScene没有棋盘");
        return;
    }
    // A new board for each game scene; the old one goes with its scene.
    auto& board = Board();
    // The old board has to be gone before the new one is built. Assignment alone would construct
    // the new one first, and for a while two boards would compete for PlaneControl::Instance().
    board.reset();
    board = std::make_unique<PlaneControl>(BoardRandom(), BoardAssets::FromBundles(LevelControl::I().cubePool.get()));
    const SettingConfig& settings = ConfigMgr::Instance().settingConfig;
    // A speed of zero or less in the settings counts as not set and leaves the board's own
    // default; a setting of 5, say, becomes 5.0f.
    if (settings.moveSpeed > 0) board->moveSpeed = static_cast<float>(settings.moveSpeed);
    if (settings.RotateSpeed > 0) board->RotateSpeed = static_cast<float>(settings.RotateSpeed);
    // The level gets the board before it is placed and dealt, so whatever those two steps ask of
    // the level already finds the new board. The speeds are set by then as well.
    LevelControl::I().AttachBoard(*board);
    board->InitPlace(holder->Table.get(), holder->refreshPar.get());
    board->InitReadyPlane();
}

// With no board this does nothing, so it may be called more than once. The random sequence is not
// reseeded.
void GameControls::ReleaseBoard() { Board().reset(); }

void GameControls::AddTouchHandlers() { OperationControl::I().HookInput(); }

void GameControls::ChangeGold(int amount) { ItemModule::GlobalItemManager::Instance().ChangeGold(amount); }

void GameControls::JumpToLevel(int n) {
    const ConfigMgr& config = ConfigMgr::Instance();
    // The row is worked out ahead of the range check below, so JumpLevelRow has to cope with
    // numbers outside the table, zero and negatives included.
    const int row =
        Procedure::ProcedureStarGame::JumpLevelRow(n, static_cast<int>(config.dicLevel.size()), config.settingConfig.LoopLevel);
    // Saved as it is, a level outside the table would break every later start.
    if (n < 1 || n > LevelControl::MaxLevel || !config.IsLevelPlayable(row)) {
        Framework::CLog::Error("跳关: " + std::to_string(n) + " is no level of the table (1.." +
                               std::to_string(LevelControl::MaxLevel) + " with a playable row), not jumped");
        return;
    }
    LevelControl& level = LevelControl::I();
    // The level number and its table row are kept apart: the player is on level n, while the
    // content comes from the row, which can differ once levels loop. Both have to be set before
    // the restart, which plays what they name.
    level.SetCurLevel(n);
    level.SetConfigLevel(row);
    level.Level_ReStart();
}

void GameControls::PassLevel() { LevelControl::I().LevelPass(); }

void GameControls::SetSignInDays(int days) { SignInActivityControl::I().SetSignInDayNum(days); }

void GameControls::ToggleChallengeDebugKeys() {
    bool& keys = ChallengeModeControl::I().debugKeys;
    keys = !keys;
}

} // namespace Proj_vemt
