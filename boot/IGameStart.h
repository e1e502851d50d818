#pragma once
// IGameStart — the game's half of GameStartEntry: a component on the same
// scene object that the entry calls for the game-specific steps. The entry
// calls InitPatchManager once the core modules are ready; the game answers
// with LoadingUIShow once its loading screen is up, gets InitConfig (or
// InitConfig_newRes on the new loader), and answers with InitConfigOver
// once its configuration is applied; the pre-game hooks and StartGame follow.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <memory>

namespace Framework {
class ResourcesInfo;
}

namespace Framework::Base {

class GameStartEntry;

class IGameStart : public Kelvo::Component {
public:
    // The entry this companion serves; set by the entry on its creation.
    Kelvo::ObjectRef<GameStartEntry> entry;

    // ---- steps the entry calls, in slot order -------------------------------------
    virtual void InitPatchManager() = 0;
    // Instead of the configuration load on the new loader; it loads the
    // tables itself and then calls InitConfigOver.
    virtual void InitConfig_newRes() {}
    virtual void InitConfig(std::shared_ptr<ResourcesInfo> info) = 0;
    virtual void StartGame() = 0;
    // Pre-game setup, in the order SetLayerCollisionMatrix,
    // MnieGameProjectSetting, RegisterProcedure, RegisterLogicCtr.
    virtual void MnieGameProjectSetting() {}
    virtual void RegisterProcedure() {}
    virtual void RegisterLogicCtr() {}
    virtual void SetLayerCollisionMatrix() {}

    // ---- the game's answers --------------------------------------------------------
    // The loading screen is up: the entry runs the configuration step.
    void LoadingUIShow();
    // The configuration is applied: the entry runs the pre-game setup.
    void InitConfigOver();
};

} // namespace Framework::Base
