#pragma once
// FrameworkLoad — the component of the boot scene "FrameworkLoad", built
// into the app (RegisterScene). It shuts down whatever a previous game left,
// waits for the platform to name the game to start (or goes to the game
// menu), initialises the registered modules one per frame and loads
// "DodeZazuMain" from the bundles, pumping the resources module every frame
// until that scene replaces this one.
//
// One start request counts per boot scene: a second one, one after the quit
// and one after the scene is gone are ignored.
#include "engine/scene/Component.h"

#include <cstdint>
#include <queue>
#include <string>

namespace Framework {

class GameFrameModule;

class FrameworkLoad : public Kelvo::Component {
public:
    static constexpr const char* SceneName = "FrameworkLoad";
    static constexpr const char* GameEntrySceneName = "DodeZazuMain";

    // Makes the boot scene loadable by name (once per process).
    static void RegisterScene();

    // The first entry into the boot scene has not happened yet.
    static inline bool isFirstEnter = true;

    // The platform asks for a game.
    void OnPlatformStartGame(const std::string& gameName);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InitModules();
    void StartNextModule();
    void OnModuleInitOver();
    void OnAllModulesInit();
    void EnterDodeZazu();

    bool isInitModules_ = false;
    bool isModuleReady_ = false;
    std::int64_t readyFrame_ = 0;
    std::queue<GameFrameModule*> moduleQueue_;
    // A start request has been taken: later ones are ignored.
    bool hasStartRequest_ = false;
    bool isLoadingGame_ = false;
    bool hasQuit_ = false;
};

} // namespace Framework
