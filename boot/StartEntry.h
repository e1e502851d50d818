#pragma once
// StartEntry — what the two start entries (the game's DodeZazuMain and the
// framework's GameStartEntry) share: the fields set in the scene, the module
// chain that brings the modules up one step per completion callback, the
// frame pump, the saves on focus loss and quit, and the exit on "ExitGame".
// Each entry class has its own class-wide EnterGame flag, handed in here.
//
// What must stay true however slowly the modules start:
//   - the chain goes past the secondary modules only when every one of them
//     has called back, and each step runs once;
//   - each "GamePause" [true] is followed by exactly one [false];
//   - after the quit, and after the exit, the hooks do nothing.
#include "framework/core/AnyValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Framework {

class ResourcesInfo;

class StartEntry : public Kelvo::Component {
public:
    // ---- set in the scene ------------------------------------------------------
    bool isShowInitGameLog = true;
    std::string AppName;
    int gameId = 0;
    int langLibrary = 1;        // LocalELangLibrary bit flags; 1: ZH_CN
    int appDefaultLangType = 0; // ELangType; 0: ZH_CN

    bool isModuleUpdate() const { return isModuleUpdate_; }
    bool isResourcesUpdate() const { return isResourcesUpdate_; }
    bool isExit() const { return isExit_; }

protected:
    explicit StartEntry(bool& enterGame) : enterGame_(enterGame) {}

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // ---- the start, in order ------------------------------------------------------
    void InitLog(const std::string& text) const;
    // Names the app, keeps the object across scene loads, opens the user
    // store and brings the modules up; coreReady runs once every module has
    // called back, the registry has started and the language library is set.
    void StartModules(std::function<void()> coreReady);
    // The loading screen is up: tells the SDK and loads "data/config"
    // (none on the new loader, whose tables come by name).
    void LoadConfigAsset(std::function<void(const std::shared_ptr<ResourcesInfo>&)> loaded);
    // The sound table, the controls (initControls), the module pump, the
    // game id and the common settings.
    void BeginRunning(bool initControls);
    // The report of the start and the exit handler.
    void ListenForExit();
    // Runs the exit now unless it has run.
    void Exit();

    // A callback into the entry that does nothing once the entry is gone or
    // has exited: a module may call back long after either.
    template <class Self>
    static std::function<void()> Guarded(Self* self, std::function<void(Self&)> step) {
        return [ref = Kelvo::ObjectRef<Self>(self), step = std::move(step)] {
            if (Self* live = ref.get(); live && !live->isExit()) step(*live);
        };
    }

private:
    void OnVersionModuleInit();
    void OnResourceModuleInit();
    void OnSecondaryModuleInit();
    void OnCoreModulesInit();
    // Handler of "ExitGame"; the arguments are not read.
    void OnExitGame(const EventArgs* args);
    void SaveAll();

    bool& enterGame_;
    std::function<void()> coreReady_;
    bool isModuleUpdate_ = false;
    bool isResourcesUpdate_ = false;
    bool isExit_ = false;
    bool hasQuit_ = false;
    // Secondary modules that have not called back yet.
    int waitingModules_ = 0;
    bool coreModulesReady_ = false;
    // A "GamePause" [true] was sent and its [false] is owed.
    bool gamePauseSent_ = false;
};

} // namespace Framework
