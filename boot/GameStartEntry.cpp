/*
 * Runs start-up as an exchange between the entry and its companion: each side does its step, then
 * waits for the other's call. Awake links the two and starts the modules, LoadingUIShow loads the
 * configuration, and InitConfigOver makes the last settings and starts the game. Each step checks
 * again that the companion is there, as time passes between them.
 */
#include "boot/GameStartEntry.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Framework::Base {

void IGameStart::LoadingUIShow() {
    // An answer that comes after the entry has gone is dropped.
    if (GameStartEntry* live = entry.get()) live->LoadingUIShow();
}

void IGameStart::InitConfigOver() {
    if (GameStartEntry* live = entry.get()) live->InitConfigOver();
}

void GameStartEntry::Awake() {
    if (!gameStart) gameStart = sceneObject()->GetComponent<IGameStart>();
    if (!gameStart) {
        CLog::Error(MissingCompanion);
        return;
    }
    // The link has to stand before the modules start, because the companion's answers travel back
    // through it.
    gameStart->entry = this;
    // Culture: the process keeps the "C" locale, which formats as en-US.
    if (AppSetting::IsGameColletion) {
        AppName = GlobalData::MineAppName;
        langLibrary = GlobalData::localELangLibrary;
        appDefaultLangType = GlobalData::appDefaultLangType;
    }
    StartModules(Guarded<GameStartEntry>(this, [](GameStartEntry& entry) { entry.OnCoreModulesReady(); }));
}

void GameStartEntry::OnCoreModulesReady() {
    if (IGameStart* game = gameStart.get()) game->InitPatchManager();
}

void GameStartEntry::LoadingUIShow() {
    if (isExit() || !gameStart) return;
    LoadConfigAsset([this](const std::shared_ptr<ResourcesInfo>& info) { OnConfigLoaded(info); });
    if (AppSetting::UseNewRes) gameStart->InitConfig_newRes();
}

void GameStartEntry::OnConfigLoaded(const std::shared_ptr<ResourcesInfo>& info) {
    InitLog("ConfigLoadOver");
    if (IGameStart* game = gameStart.get()) game->InitConfig(info);
}

void GameStartEntry::InitConfigOver() {
    if (isExit() || isModuleUpdate() || !gameStart) return;
    InitLog("开始初始化进游戏前的逻辑");
    if (AppSetting::IsGameColletion) ApplyCollectionSettings();
    gameStart->SetLayerCollisionMatrix();
    gameStart->MnieGameProjectSetting();
    gameStart->RegisterProcedure();
    gameStart->RegisterLogicCtr();
    // The flag is inverted: fast mode passes false, which leaves the controls uninitialised.
    BeginRunning(!m_Fastmode);
    ListenForExit();
    if (IGameStart* game = gameStart.get()) game->StartGame();
}

void GameStartEntry::ApplyCollectionSettings() {
    // Our engine has no gravity, sleep threshold, quality levels, shadows or
    // live vertical sync; the fixed step is the one setting it shares.
    Kelvo::Time::setFixedStep(0.02);
}

} // namespace Framework::Base
