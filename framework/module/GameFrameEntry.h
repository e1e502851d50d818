#pragma once
// GameFrameEntry — the static registry of the framework's modules.
//
// Modules are found by exact type. A module type must be entered in the
// registry's type table before it is asked for; each module header does that
// with one line after its class:
//     inline const bool kTimeModuleRegistered = GameFrameEntry::RegisterModuleType<TimeModule>();
// GetModule<T>() then checks that T's name lies in "Framework." and is in
// the table, and creates T on first request.
//
// The registry owns its modules. A reference from GetModule stays valid
// until that module is shut down (ShutdownModule or Shutdown).
//
// Main thread only. Module hooks must not create or remove modules while
// Start, Update or Shutdown walk the list.
#include "framework/core/AnyValue.h"
#include "framework/core/FrameworkException.h"
#include "framework/module/GameFrameModule.h"

#include <functional>
#include <list>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>

namespace Framework {

class GameFrameEntry {
public:
    using ModuleFactory = std::function<std::unique_ptr<GameFrameModule>()>;

    // ---- module types ----------------------------------------------------
    template <class T>
    static bool RegisterModuleType() {
        return RegisterType(T::TypeName, [] { return std::unique_ptr<GameFrameModule>(new T()); });
    }

    // ---- modules ---------------------------------------------------------
    // The module of type T, created and inserted by priority when absent.
    template <class T>
    static T& GetModule() {
        ResolveType(T::TypeName);
        if (T* found = FindFromBack<T>()) return *found;
        return static_cast<T&>(CreateModule(T::TypeName));
    }
    // The module of type T, or nullptr; never creates.
    template <class T>
    static T* HaveModule() {
        for (auto& module : Modules()) {
            // A named reference: typeid of a dereference reads as a side effect to clang.
            GameFrameModule& held = *module;
            if (typeid(held) == typeid(T)) return static_cast<T*>(&held);
        }
        return nullptr;
    }
    // Removes the module of type T and shuts it down (when initialised).
    template <class T>
    static void ShutdownModule() {
        ShutdownModule(std::type_index(typeid(T)));
    }

    // Sets the module's InitCompleteCallback, then runs its OnModuleInit.
    static void Initialize(GameFrameModule& module, std::function<void()> callback, const EventArgs& args);
    // Starts every module not started yet, in list order, then counts as
    // started. Both entries call it; a module is started once in its life.
    static void Start();
    // Pumps every initialised module, highest priority first, once started.
    static void Update(float elapseSeconds, float realElapseSeconds);
    // Pumps only the resources module, through the pump the resources
    // subsystem installs (it decides which loader is in use).
    static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
    // Shuts every module down, lowest priority first, and empties the list.
    static void Shutdown();

    // The modules in list order.
    static std::queue<GameFrameModule*> GetAllModule();
    static bool IsStarted();

    // ---- seams for later subsystems ---------------------------------------
    using Pump = std::function<void(float elapseSeconds, float realElapseSeconds)>;
    static void SetResourcesModulePump(Pump pump);
    // Run by Shutdown after the modules are gone, in the order added (input
    // listeners, permission manager, config reader flag).
    static void AddShutdownHook(std::function<void()> hook);
    // Run at the very end of Shutdown.
    static void AddDisposableAction(std::function<void()> action);

    // ---- app-wide settings and the game pause -----------------------------
    // What CommonSettings needs of the SDK bridge, the screen, the ads and
    // report managers and the global data; each subsystem installs its part.
    // A hook not installed yet is skipped (no release information counts as
    // a development build, so logging stays on).
    struct CommonSettingsHooks {
        std::function<void()> initSdk;
        std::function<float()> screenDpi;
        std::function<void(float dpi)> setConverterDpi;
        std::function<void()> keepScreenAwake;
        std::function<void()> setAdsGameName;
        std::function<bool()> isReleaseVersion;
        std::function<bool()> isSupportLog;
        std::function<void(const std::string& text)> showToast;
        // The warning toast of a release build with logging on, in the
        // display language; without it no toast is shown.
        std::function<std::string()> logOnWarningText;
        std::function<void()> reportGMLogOpen;
        std::function<void()> checkResourceCollection;
    };
    static void SetCommonSettingsHooks(CommonSettingsHooks hooks);
    static void CommonSettings();

    // The host component's pause arbitration, installed by the host.
    struct PauseHost {
        std::function<bool()> isInitialized;
        // Arbitrates `pause` from the active-trigger source.
        std::function<void(bool pause)> setGamePause;
        std::function<bool()> isPaused;
    };
    static void SetPauseHost(PauseHost host);

    // ---- the home screen's visits ----------------------------------------
    // Counts a visit and hands the count to the host's hook (the SDK's
    // permission and update prompts, installed at start-up).
    static void EnterHomeUI();
    static void SetHomeEntryHook(std::function<void(int visits)> hook);
    // With setTimeScale the engine's time scale becomes 0 (pause) or 1.
    static void PauseGame(bool pause, bool setTimeScale);
    static bool IsPauseGame();

    // ---- leaving the running game for the boot scene ---------------------
    // They need the scenes, the screens and the SDK, so they are defined with
    // the boot code (boot/GameSwitch.cpp). The game itself calls none.
    static void StartGame(const std::string& appName, const std::string& gameMenuScene);
    static void StartOtherEngineGame(int engineType, const std::string& gameName);
    static void BackToGameGameMenu();

    // ---- app-wide state --------------------------------------------------
    static std::string GameMenuSceneName;
    static bool IsGoGameMenu;
    static int EnterHomeCount;

    // Back to a fresh process: no modules, not started, no hooks (tests).
    static void ResetForTests();

private:
    using ModuleList = std::list<std::unique_ptr<GameFrameModule>>;
    static ModuleList& Modules();
    static bool RegisterType(std::string_view typeName, ModuleFactory factory);
    static void ResolveType(std::string_view typeName);
    static GameFrameModule& CreateModule(std::string_view typeName);
    static void ShutdownModule(std::type_index type);

    template <class T>
    static T* FindFromBack() {
        auto& modules = Modules();
        for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
            GameFrameModule& held = **it;
            if (typeid(held) == typeid(T)) return static_cast<T*>(&held);
        }
        return nullptr;
    }
};

} // namespace Framework
