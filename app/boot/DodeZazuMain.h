#pragma once
// DodeZazuMain — the component that starts the game, on the object of the
// same name in the scene "DodeZazuMain". On creation it brings the modules
// up one step per completion callback, loads "data/config" into ConfigMgr,
// registers the procedures and controls and starts the preload procedure;
// from then on it pumps the registry once per frame. It saves on focus loss
// (once the start-game procedure is entered) and on quit, and tears down on
// "ExitGame". Its component type is registered by FrameworkServices.
//
// What must stay true however slowly the modules start:
//   - the chain goes past the secondary modules only when every one of them
//     has called back, and each step runs once;
//   - each "GamePause" [true] is followed by exactly one [false];
//   - after the quit, and after the exit, the hooks do nothing.
#include "app/framework/core/AnyValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Framework {
class ResourcesInfo;
}

namespace Proj_vemt {

class DodeZazuMain : public Kelvo::Component {
public:
    // ---- set in the scene ------------------------------------------------------
    bool isShowInitGameLog = true;
    std::string AppName;
    int gameId = 0;
    int langLibrary = 1;         // LocalELangLibrary bit flags; 1: ZH_CN
    int appDefaultLangType = 0;  // ELangType; 0: ZH_CN
    KELVO_FIELDS(DodeZazuMain, isShowInitGameLog, AppName, gameId, langLibrary, appDefaultLangType)

    // The start-game procedure has been entered (set by it, cleared by the exit).
    static inline bool EnterGame = false;

    // The live entry, or none.
    static DodeZazuMain* Current() { return current_.get(); }
    // Leaving for the boot scene: runs the exit now unless it has run, so the
    // old entry never pumps the next game's modules.
    void ExitForGameSwitch();

    bool isModuleUpdate() const { return isModuleUpdate_; }
    bool isResourcesUpdate() const { return isResourcesUpdate_; }
    bool isExit() const { return isExit_; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // ---- start-up chain, in order ----------------------------------------------
    void InitLog(const std::string& text) const;
    void OnVersionModuleInit();
    void OnAssetbundleModuleInit();
    void OnSecondaryModuleInit();
    void OnCoreModulesInit();
    void OpenLoadingUI();
    void LoadConfig();
    void OnConfigLoaded(const std::shared_ptr<Framework::ResourcesInfo>& info);
    void InitGameLogic();
    void RegisterProcedures();
    void RegisterLogicCtrls();
    // Handler of "ExitGame"; the arguments are not read.
    void OnExitGame(const Framework::EventArgs* args);
    void SaveAll();

    bool isModuleUpdate_ = false;
    bool isResourcesUpdate_ = false;
    bool isExit_ = false;
    bool hasQuit_ = false;
    // Secondary modules that have not called back yet.
    int waitingModules_ = 0;
    bool coreModulesReady_ = false;
    // A "GamePause" [true] was sent and its [false] is owed.
    bool gamePauseSent_ = false;

    static inline Kelvo::ObjectRef<DodeZazuMain> current_;
};

} // namespace Proj_vemt
