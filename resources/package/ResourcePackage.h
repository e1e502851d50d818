#pragma once
// ResourcePackage — one package of the asset-package system: a versioned
// manifest of bundle files, the files shipped in the app (the built-in
// folder), a local cache of downloaded files, and the versions published
// on a server.
//
//   ResourcePackage::Initialize();
//   auto& package = ResourcePackage::CreatePackage("DefaultPackage");
//   auto init = package.InitializeAsync(parameters);      // ends on a later frame
//   auto handle = package.LoadAssetAsync("data/config/LevelConfig");
//
// Files: the built-in folder and the server hold "PackageVersion.txt",
// "PackageManifest_<v>.json" and the bundle files under their MD5. The cache
// (<data>/PackageCache/<name>/) holds the manifests it switched to, the
// version in use ("PackageVersion.txt") and the files ("CacheFiles/<md5>").
//
// What always holds:
// - The manifest in use only changes in UpdatePackageManifestAsync, and only
//   to a version whose every file is local and was checked when it came;
//   a failed or cut-off update leaves the last good version in use, also for
//   the next start.
// - A location is the asset's path inside the package: a bundle name
//   without ".ab" ("prefabs/plate.prefab"), or a bundle and an asset
//   ("data/config/LevelConfig"). Asset names match in any letter case.
// - Every operation ends once, on a later frame than the call that made it.
#include "engine/bundle/AssetBundle.h"
#include "resources/package/PackageManifest.h"
#include "resources/package/PackageOperation.h"
#include "resources/package/PackageServices.h"
#include "resources/package/ResourceDownloader.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Package {

class PreDownloadContentOperation;

class ResourcePackage {
public:
    using KindFilter = Kelvo::AssetBundle::KindFilter;

    // ---- the system ------------------------------------------------------------
    static void Initialize();
    static bool Initialized();
    static void SetOperationSystemMaxTimeSlice(std::int64_t milliseconds) { timeSlice_ = milliseconds; }
    static ResourcePackage* GetPackage(const std::string& packageName);
    static ResourcePackage& CreatePackage(const std::string& packageName);
    static void SetDefaultPackage(ResourcePackage& package) { default_ = &package; }
    static ResourcePackage* DefaultPackage() { return default_; }
    // Forgets every package (tests and a restart of the system).
    static void Destroy();
    // Moves every package's work along; once per frame.
    static void UpdateAll();

    explicit ResourcePackage(std::string packageName);
    const std::string& PackageName() const { return name_; }
    bool Ready() const { return ready_; }
    EPlayMode PlayMode() const { return parameters_.PlayMode; }

    std::shared_ptr<PackageOperation> InitializeAsync(InitializeParameters parameters);

    // ---- loads -----------------------------------------------------------------
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& location, KindFilter kind = {});
    std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location, KindFilter kind = {});
    std::shared_ptr<AllAssetsHandle> LoadAllAssetsAsync(const std::string& location);
    // Opens the scene's bundle and loads the scene in place of the loaded ones.
    std::shared_ptr<SceneHandle> LoadSceneAsync(const std::string& location, bool suspendLoad, int priority);
    // The bundle that holds the location, or empty text.
    std::string GetBundleName(const std::string& location) const;
    // Closes the bundles that no live handle holds.
    void UnloadUnusedAssets();

    // ---- the build and its versions ---------------------------------------------
    // Whether the built-in manifest has this file under this CRC (MD5).
    bool IsBuildinFile(const std::string& fileName, const std::string& fileCRC) const;
    std::string GetPackageVersion() const { return active_ ? active_->Version : std::string(); }
    std::shared_ptr<PackageOperation> RequestPackageVersionAsync(bool appendTimeTicks, int timeout);
    std::shared_ptr<PreDownloadContentOperation> PreDownloadContentAsync(const std::string& version, int timeout);
    std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(const std::string& version, bool autoSaveVersion,
                                                                 int timeout);
    std::shared_ptr<ResourceDownloader> CreateResourceDownloader(const std::vector<std::string>& tags,
                                                                 int downloadingMaxNumber, int failedTryAgain,
                                                                 int timeout);
    // A downloader of these files into the cache, moved along by this package.
    std::shared_ptr<ResourceDownloader> MakeDownloader(std::vector<PackageFile> files, int downloadingMaxNumber,
                                                       int failedTryAgain, int timeout);
    // The files of a manifest that are not local.
    std::vector<PackageFile> MissingFiles(const PackageManifest& manifest) const;
    std::string CacheFolder() const;

    // Fetches one text from the server through the engine's web request.
    void FetchText(const std::string& fileName, int timeout, std::function<void(bool ok, const std::string& text)> done);

private:
    struct OpenBundle {
        std::string md5;
        std::shared_ptr<Kelvo::AssetBundle> bundle;
    };
    struct Location {
        const PackageFile* file = nullptr;
        std::string asset; // empty: the bundle's main asset
    };

    std::optional<Location> Resolve(const std::string& location) const;
    // Where the entry's file lies on this device, or empty text.
    std::string LocalPath(const PackageFile& file) const;
    // Opens the entry's bundle and its dependencies; null with an error text.
    std::shared_ptr<Kelvo::AssetBundle> Open(const PackageFile& file, std::vector<std::shared_ptr<Kelvo::AssetBundle>>& held,
                                             std::string& error);
    std::shared_ptr<Kelvo::BundleAsset> FindAsset(Kelvo::AssetBundle& bundle, const std::string& asset,
                                                   const KindFilter& kind) const;
    void LoadInto(AssetHandle& handle, const std::string& location, const KindFilter& kind);
    void Later(std::function<void()> work) { later_.push_back(std::move(work)); }
    void Update();
    void PollFetches();
    void FetchManifest(const std::string& version, int timeout,
                       std::function<void(std::optional<PackageManifest>, const std::string& error)> done);
    std::optional<PackageManifest> ReadManifest(const std::string& folder, const std::string& version) const;

    std::string name_;
    InitializeParameters parameters_;
    bool ready_ = false;
    std::optional<PackageManifest> buildin_;
    std::optional<PackageManifest> active_;
    std::map<std::string, OpenBundle> open_; // by bundle name
    std::vector<std::function<void()>> later_;
    std::vector<std::shared_ptr<ResourceDownloader>> downloaders_;
    struct Fetch;
    std::vector<std::shared_ptr<Fetch>> fetches_;

    static inline std::map<std::string, std::unique_ptr<ResourcePackage>> packages_;
    static inline ResourcePackage* default_ = nullptr;
    static inline std::int64_t timeSlice_ = 30;
    static inline bool initialized_ = false;
};

// The manifest of a newer version, fetched; its downloader fetches the
// files of that version that are not local.
class PreDownloadContentOperation : public PackageOperation {
public:
    PreDownloadContentOperation(ResourcePackage& package) : package_(package) {}
    std::shared_ptr<ResourceDownloader> CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain, int timeout);
    std::optional<PackageManifest> manifest;

private:
    ResourcePackage& package_;
};

} // namespace Framework::Package
