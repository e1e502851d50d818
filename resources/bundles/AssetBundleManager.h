#pragma once
// AssetBundleManager — the old loader's bundle manager: loads bundles by name
// with their dependencies, counts holders, unloads a bundle 60 s of game time
// after its last holder let go, records failures and pumps the load
// operations once per frame. One per process; the static state is driven by
// the component on the scene object "AssetBundleManager".
//
// Counting rules (what must stay true):
// - Every load request (a main bundle or a dependency, loaded, in flight or
//   new) adds exactly one reference, and UnloadAssetBundle gives back one
//   reference of the bundle and one of each of its dependencies. A request
//   in flight counts its references until the bundle arrives.
// - Counts never go below zero; a bundle is unloaded only from its countdown
//   (or by UnloadAllExcept, ForceUnloadBundle, Shutdown).
// - A failure is kept for the name until a later request retries it.
// - UnloadAllExcept gives back the references that the holders of what it
//   unloads held on the kept bundles; ForceUnloadBundle leaves a bundle that
//   a held bundle depends on.
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/scene/Component.h"
#include "resources/bundles/AssetBundleLoadOperation.h"
#include "resources/bundles/BundleRequest.h"
#include "resources/bundles/DebugReport.h"
#include "resources/patch/BundleAssetInfo.h"
#include "resources/patch/IBundleServices.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

enum class LogMode { All = 0, JustErrors = 1 };

struct Utility {
    static inline int AssetUnloadinterval = 60;
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
    static std::string GetPlatformName() { return "Android"; }
};

class AssetBundleManager : public Kelvo::Component {
public:
    // ---- life cycle --------------------------------------------------------
    static void Initialize();
    static void Shutdown();
    static Kelvo::SceneObject* managerObject();
    static AssetBundleManager* component();

    // ---- loads -------------------------------------------------------------
    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifest(const std::string& manifestBundleName);
    static std::shared_ptr<AssetBundleLoadOperationFull> LoadAssetBundleAsync(const std::string& bundleName);
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                                                             Kelvo::AssetBundle::KindFilter type = {});
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
        return LoadAssetAsync(bundleName, assetName, Kelvo::AssetBundle::KindOf<T>());
    }
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& bundleName, const std::string& levelName,
                                                                         bool isAdditive);

    static void LoadAssetBundle(const std::string& bundleName, bool isLoadingManifest = false);
    static bool LoadAssetBundleInternal(const std::string& bundleName, bool ignoredFlag, bool isMainRequest);
    static void LoadDependencies(const std::string& bundleName);

    // ---- releases ----------------------------------------------------------
    static void UnloadAssetBundle(const std::string& bundleName);
    static void UnloadDependencies(const std::string& bundleName);
    static void UnloadAssetBundleInternal(const std::string& bundleName);
    static void UnloadAllExcept(std::vector<std::string> keepList);
    static void ForceUnloadBundle(const std::string& bundleName);

    // ---- queries -----------------------------------------------------------
    // The bundle when it and all its dependencies are usable. error gets the
    // failure of the bundle or of a dependency; dependencyMissing is set
    // while a dependency is still in flight.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& bundleName, std::string* error = nullptr,
                                                                  bool* dependencyMissing = nullptr);
    static BundleRequest* GetBundleRequest(const std::string& bundleName);
    static std::string RemapVariantName(const std::string& bundleName);
    static DebugReport GetDebugReport();
    // References held, counting those of a request in flight; none when the
    // name is neither loaded nor in flight.
    static std::optional<int> GetReferenceCount(const std::string& bundleName);
    static bool IsLoaded(const std::string& bundleName);
    static bool IsInFlight(const std::string& bundleName);
    static int runningOperationCount();

    // ---- settings ----------------------------------------------------------
    static inline LogMode logMode = LogMode::All;
    static inline std::vector<std::string> ActiveVariants;
    static inline bool CloseAutoUnLoadAssetBundle = false;
    static const std::shared_ptr<Kelvo::AssetBundleManifest>& AssetBundleManifestObject();
    static void SetAssetBundleManifestObject(std::shared_ptr<Kelvo::AssetBundleManifest> manifest);

    // ---- base addresses (no load reads them; tools and debug builds do) --------
    static const std::string& BaseDownloadingURL() { return baseDownloadingURL_; }
    static void SetBaseDownloadingURL(std::string url) { baseDownloadingURL_ = std::move(url); }
    // url + platform name + "/".
    static void SetSourceAssetBundleURL(const std::string& url);
    // The packaged files' base address + the relative path.
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    // The address written in the packaged text "AssetBundleServerURL.txt";
    // an error is logged when there is none.
    static void SetDevelopmentAssetBundleServer();
    // The phone reads its packaged files by their path, not by a file:// address.
    static std::string GetStreamingAssetsBaseURL();

    // Where bundle bytes come from. The default picks the file, enciphered
    // configuration or web request by the bundle's info; another source (a
    // test's slow or failing loads) may replace it. Null: cannot start.
    using RequestFactory = std::function<std::unique_ptr<BundleRequest>(const std::string& bundleName, const BundleAssetInfo& info)>;
    static void SetRequestFactory(RequestFactory factory);
    // Where bundles lie; set by the version module.
    static inline std::shared_ptr<IBundleServices> bundleServices;
    // Seconds of game time a scene bundle's read takes longer
    // (DelayedBundleRequest): a testing aid for slow storage, 0 in play.
    static inline double SceneReadDelay = 0;

    // The per-frame work: finished requests, operations, countdowns.
    static void Step(float deltaTime);

protected:
    void Update() override;

private:
    static inline std::string baseDownloadingURL_;
    static std::optional<BundleAssetInfo> LookUpBundleAssetInfo(const std::string& bundleName);
    static std::unique_ptr<BundleRequest> MakeRequest(const std::string& bundleName, const BundleAssetInfo& info);
    // The request for where the bundle lies: file, enciphered configuration or web.
    static std::unique_ptr<BundleRequest> MakeStoredRequest(const std::string& bundleName, const BundleAssetInfo& info);
    static void AddReference(LoadedAssetBundle& bundle);
    static void TickPendingUnloads(float deltaTime);
    template <class Op> static std::shared_ptr<Op> Run(std::shared_ptr<Op> operation);
};

} // namespace Framework
