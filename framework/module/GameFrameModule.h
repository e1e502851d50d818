#pragma once
// GameFrameModule — base of the framework's modules. The registry
// (GameFrameEntry) creates each module on first request, orders them by
// ModulePriority (higher first), initialises, starts, pumps and shuts them
// down.
//
// Every concrete module declares its namespace-qualified name, which the
// registry checks and keys its type table with:
//     static constexpr const char* TypeName = "Framework.TimeModule";
//     const char* ModuleTypeName() const override { return TypeName; }
#include "framework/core/AnyValue.h"

#include <functional>

namespace Framework {

class GameFrameModule {
public:
    virtual ~GameFrameModule() = default;

    // Place in the registry, higher first.
    virtual int ModulePriority() const { return 0; }
    // Initialise; when done (possibly in a later frame) call CompleteInit().
    // A module already initialised completes at once.
    virtual void OnModuleInit(const EventArgs& args) = 0;
    virtual void OnModuleStart() = 0;
    virtual void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnModuleLateUpdate() {}
    virtual void OnModuleShutdown() = 0;

    virtual const char* ModuleTypeName() const = 0;

    // Set by the module itself when its initialisation has completed.
    bool IsInitialized = false;
    // Set by GameFrameEntry::Initialize just before OnModuleInit runs.
    std::function<void()> InitCompleteCallback;

protected:
    // Marks the module initialised and calls the completion callback.
    void CompleteInit() {
        IsInitialized = true;
        if (InitCompleteCallback) {
            auto callback = InitCompleteCallback; // the callback may replace it
            callback();
        }
    }
};

} // namespace Framework
