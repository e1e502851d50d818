#pragma once
// VersionMondule — the first module of start-up. Under the old loader it
// reads the keyword table and ProjectSetting.json, waits for the SDK's game
// information, reads the bundle list "ABFiles.txt" (from a store asset pack
// or the packaged files) and hands the bundle services to ResourcesModule.
//
// A list that cannot be read or is empty ends the start as failed: the
// error is logged, initError() holds it, a toast shows it, and the
// completion callback still runs so start-up can show it (IsInitialized
// stays false).
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "resources/patch/IBundleServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kelvo { class SceneObject; }

namespace Framework {

class ResourcesMono;

class VersionMondule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.VersionMondule";
    const char* ModuleTypeName() const override { return TypeName; }

    int ModulePriority() const override { return 130; }
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override;

    const std::string& initError() const { return initError_; }
    const std::shared_ptr<IBundleServices>& bundleServices() const { return chosen_; }

    // What the module needs of the platform SDK; the SDK side installs it.
    // Until then there is no asset pack and the game information is ready.
    struct SdkHooks {
        std::function<bool()> isGameInfoLoaded;
        std::function<GPAssetPackType(const std::string& gameName)> getGameAssetType;
        std::function<std::string(const std::string& gameName)> getGoogleAssetPath;
        std::function<void(const std::string& text)> showToast;
    };
    static void SetSdkHooks(SdkHooks hooks);
    // The packaged-files service per game name, kept for the run.
    static void ForgetCachedServices();

private:
    static Kelvo::Routine InitRoutine(VersionMondule* self);
    static Kelvo::Routine LoadStreamingABFiles(VersionMondule* self);
    void FinishInit();
    void Fail(const std::string& error);
    ResourcesMono* Runner();

    std::shared_ptr<IBundleServices> chosen_;
    std::string initError_;
    Kelvo::ObjectRef<Kelvo::SceneObject> runnerObject_;
};

inline const bool kVersionMonduleRegistered = GameFrameEntry::RegisterModuleType<VersionMondule>();

} // namespace Framework
