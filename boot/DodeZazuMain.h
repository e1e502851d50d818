#pragma once
// DodeZazuMain — the component that starts the game, on the object of the
// same name in the scene "DodeZazuMain". On creation it brings the modules
// up (StartEntry's chain), loads "data/config" into ConfigMgr, registers the
// procedures and controls and starts the preload procedure; from then on it
// pumps the registry once per frame. It saves on focus loss (once the
// start-game procedure is entered) and on quit, and tears down on
// "ExitGame". Its component type is registered by FrameworkServices.
#include "boot/StartEntry.h"
#include "engine/scene/ComponentRegistry.h"

#include <memory>

namespace Proj_vemt {

class DodeZazuMain : public Framework::StartEntry {
public:
    DodeZazuMain() : StartEntry(EnterGame) {}
    KELVO_FIELDS(DodeZazuMain, isShowInitGameLog, AppName, gameId, langLibrary, appDefaultLangType)

    // The start-game procedure has been entered (set by it, cleared by the exit).
    static inline bool EnterGame = false;

    // The live entry, or none.
    static DodeZazuMain* Current() { return current_.get(); }
    // Leaving for the boot scene: runs the exit now unless it has run, so the
    // old entry never pumps the next game's modules.
    void ExitForGameSwitch() { Exit(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // ---- after the modules, in order ---------------------------------------------
    void OpenLoadingUI();
    void LoadConfig();
    void OnConfigLoaded(const std::shared_ptr<Framework::ResourcesInfo>& info);
    void InitGameLogic();
    void RegisterProcedures();
    void RegisterLogicCtrls();

    static inline Kelvo::ObjectRef<DodeZazuMain> current_;
};

} // namespace Proj_vemt
