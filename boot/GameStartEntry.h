#pragma once
// GameStartEntry — the framework's game-independent start entry: the same
// module start-up as the game's own entry, with the game-specific steps left
// to an IGameStart companion on the same scene object. Without a companion
// it logs the error and stays idle (no flag set, so its frame pump does
// nothing). Its class-wide EnterGame is its own; nothing here sets it true.
//
// Usage: a game derives from IGameStart, puts it and this component on one
// scene object, and answers InitPatchManager with LoadingUIShow and
// InitConfig with InitConfigOver.
#include "boot/IGameStart.h"
#include "boot/StartEntry.h"
#include "engine/scene/ComponentRegistry.h"

#include <memory>

namespace Framework::Base {

class GameStartEntry : public StartEntry {
public:
    static constexpr const char* MissingCompanion = "游戏启动失败，缺少游戏启动入口脚本";

    GameStartEntry() : StartEntry(EnterGame) {}
    KELVO_FIELDS(GameStartEntry, isShowInitGameLog, AppName, gameId, langLibrary, appDefaultLangType, m_Fastmode)

    // When true the controls are not initialised.
    bool m_Fastmode = false;
    // The companion; when not set in the scene, the one on this object.
    Kelvo::ObjectRef<IGameStart> gameStart;

    static inline bool EnterGame = false;

    // ---- the companion's answers ----------------------------------------------------
    void LoadingUIShow();
    void InitConfigOver();

protected:
    void Awake() override;

private:
    void OnCoreModulesReady();
    void OnConfigLoaded(const std::shared_ptr<ResourcesInfo>& info);
    // The engine settings of an app hosting several games.
    static void ApplyCollectionSettings();
};

} // namespace Framework::Base
