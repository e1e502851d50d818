#pragma once
// ResourcesModule — the old loader's module through which game code loads
// bundles, object templates and scenes by path with a completion callback.
// One loader per bundle name; at most MaxLoadingCount loaders load at once;
// the handle of every completed load is kept by bundle name until released.
//
// Bundle names: the path in lower case + ".ab"; scenes "scene/" + the
// lower-case path + ".scene" + ".ab" (see content/README.md).
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "engine/scene/ObjectRef.h"
#include "resources/loader/ResLoader.h"
#include "resources/loader/ResourcesMono.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Kelvo { class SceneObject; }

namespace Framework {

class AssetBundleManager;

class ResourcesModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.ResourcesModule";
    const char* ModuleTypeName() const override { return TypeName; }
    static constexpr const char* SceneExtension = ".scene";
    static constexpr int MaxLoadingCount = 100;

    int ModulePriority() const override { return 119; }
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnModuleShutdown() override;

    // ---- loads ---------------------------------------------------------------
    std::shared_ptr<ResLoader> LoadAsset(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args = {});
    std::shared_ptr<ResLoader> LoadPrefab(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args = {});
    std::shared_ptr<ResLoader> LoadAssetNoExtName(const std::string& bundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    std::shared_ptr<ResLoader> LoadAssetImmediate(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args = {});
    std::shared_ptr<ResLoader> LoadScene(const std::string& sceneName, LoadAssetCompleteHandler callback, bool isAdditive,
                                         LoadProgressHandler progress = {});

    // ---- handles and unloading ---------------------------------------------
    std::shared_ptr<ResourcesInfo> GetBundleInfo(const std::string& bundleName) const;
    void UnloadUnusedBundle(const std::string& path);
    void UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& handle);
    // Keeps the named bundles (paths as LoadAsset takes them) and
    // "data/config"; every load in progress ends with null.
    void UnloadAllAssetBundle(std::vector<std::string> keepList);
    void UnloadAtlasForce(const std::string& atlasName);
    bool CheckLocalAssetHave(const std::string& bundleName) const;
    // Queues a download of a bundle that is not local and gives its task id,
    // or -1 when it is local or has no address to come from. A bundle already
    // queued keeps its task, which moves to the given priority.
    int DownloadAsset(const std::string& bundleName, int priority);
    void ChangeDownloadPriority(int taskId, int priority);
    bool IsBusy() const { return hasPendingWork; }
    int freeSlotCount() const { return freeSlots; }

    static std::string BundleNameOf(const std::string& path);

    // ---- loader side ---------------------------------------------------------
    void EnqueueLoader(const std::shared_ptr<ResLoader>& loader);
    void OnLoaderFinished(ResLoader& loader);
    void OnLoaderFailed(ResLoader& loader);
    std::shared_ptr<ResourcesInfo> CreateResourcesInfo(ResLoader& loader, std::shared_ptr<ResourcesInfo> handle,
                                                       std::shared_ptr<Kelvo::AssetBundle> bundle);
    ResourcesMono* routineRunner() const { return routineRunner_.get(); }

private:
    enum class LoaderKind { Scene = 0, Asset = 1 };
    std::shared_ptr<ResLoader> CreateLoader(LoaderKind kind);
    std::shared_ptr<ResLoader> GetOrCreateLoader(const std::string& bundleName, LoaderKind kind);
    std::shared_ptr<ResLoader> RequestLoad(const std::string& bundleName, LoadAssetCompleteHandler callback, EventArgs args);
    std::shared_ptr<ResLoader> StartLoaderNow(const std::string& bundleName, LoadAssetCompleteHandler callback, EventArgs args);
    void StartNewLoaders();
    void DrainQueue();
    void ReleaseHandle(const std::shared_ptr<ResourcesInfo>& handle);
    // Stops the loading routines and empties the queues and slots; the
    // loaders and loaded bundles stay.
    void StopQueues();
    void ResetLoaders();

    AssetBundleManager* bundleManager = nullptr;
    Kelvo::ObjectRef<ResourcesMono> routineRunner_;
    Kelvo::ObjectRef<Kelvo::SceneObject> runnerObject;
    int freeSlots = MaxLoadingCount;
    bool hasPendingWork = false;
    std::vector<std::shared_ptr<ResLoader>> waitingQueue;
    std::vector<std::shared_ptr<ResLoader>> newLoaders;
    std::set<std::shared_ptr<ResLoader>> loadingSet;
    std::set<ResLoader*> slotHolders; // loaders started from the queue, until they finish
    std::map<std::string, std::shared_ptr<ResLoader>> loaderCache;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> loadedHandles;
};

inline const bool kResourcesModuleRegistered = GameFrameEntry::RegisterModuleType<ResourcesModule>();

} // namespace Framework
