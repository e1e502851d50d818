/*
 * Keeps the named packages, finds which bundle file serves a location, opens it with its
 * dependencies and fills load handles. Asynchronous calls return an unfinished operation and queue
 * their work, which the driver component runs from UpdateAll on a later frame; LoadAssetSync does
 * the same work at once. All lookups go through active_, the manifest in use, which
 * InitializeAsync chooses and UpdatePackageManifestAsync replaces. An update asks for the remote
 * version, gets that version's manifest, downloads the missing files into the cache and switches
 * last, because the switch is refused while a file is not local.
 */
#include "resources/package/ResourcePackage.h"

#include "framework/log/CLog.h"
#include "data/text/StringTools.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace Framework::Package {

// ==== the system ===================================================================

namespace {

// Moves the packages' work along once per frame, on a kept scene object.
class ResourcePackageDriver : public Kelvo::Component {
protected:
    void Update() override { ResourcePackage::UpdateAll(); }
};

constexpr const char* kDriverName = "ResourcePackageSystem";

std::string Lower(std::string text) { return StringTools::ToLower(text); }

// A version file may end in a line break, and PackageManifest::IsVersion would refuse "12"
// followed by one. The casts matter because std::isspace is undefined for negative char values.
std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    return text.substr(begin);
}

} // namespace

// Repeated calls reuse the driver object unless it is about to be destroyed or lacks the
// component. It has to outlive scene changes: without its Update, queued loads, text fetches and
// downloads would all stand still.
void ResourcePackage::Initialize() {
    initialized_ = true;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find(kDriverName);
    if (object && !object->destroyRequested() && object->GetComponent<ResourcePackageDriver>()) return;
    object = Kelvo::SceneObject::Create(kDriverName);
    object->AddComponent<ResourcePackageDriver>();
    Kelvo::Object::DontDestroyOnLoad(object);
}

bool ResourcePackage::Initialized() { return initialized_; }

ResourcePackage* ResourcePackage::GetPackage(const std::string& packageName) {
    const auto found = packages_.find(packageName);
    return found == packages_.end() ? nullptr : found->second.get();
}

// Asking for an existing name returns that package with its state untouched. Packages are held by
// pointer, so the reference stays good when others are added and ends with Destroy.
ResourcePackage& ResourcePackage::CreatePackage(const std::string& packageName) {
    auto& slot = packages_[packageName];
    if (!slot) slot = std::make_unique<ResourcePackage>(packageName);
    return *slot;
}

void ResourcePackage::Destroy() {
    packages_.clear();
    default_ = nullptr;
    initialized_ = false;
}

void ResourcePackage::UpdateAll() {
    // Requests are polled before the packages, so one that finishes here is picked up by
    // PollFetches in the same frame.
    Kelvo::WebRequest::PollAll();
    for (auto& [name, package] : packages_) package->Update();
}

ResourcePackage::ResourcePackage(std::string packageName) : name_(std::move(packageName)) {}

void ResourcePackage::Update() {
    // Work queued while this runs waits for the next frame.
    std::vector<std::function<void()>> work;
    // Swapping also protects the loop: a step that calls Later would otherwise grow the vector
    // being walked.
    work.swap(later_);
    for (auto& step : work) step();
    PollFetches();
    for (const auto& downloader : downloaders_) downloader->Update();
    // Just the package's own reference is dropped; a caller that kept the downloader can still
    // read its status and counts.
    std::erase_if(downloaders_, [](const auto& downloader) { return downloader->isDone(); });
}

// ==== start-up =====================================================================

std::string ResourcePackage::CacheFolder() const {
    return (fs::path(Kelvo::Paths::persistentDataPath()) / "PackageCache" / name_).string();
}

std::optional<PackageManifest> ResourcePackage::ReadManifest(const std::string& folder, const std::string& version) const {
    // The version becomes part of a file name, so it is checked first: text such as "../x" never
    // reaches the path. Null stands for a bad version, an absent file and an invalid manifest
    // alike.
    if (!PackageManifest::IsVersion(version)) return std::nullopt;
    const fs::path path = fs::path(folder) / PackageManifest::ManifestFileName(version);
    const auto text = Kelvo::ReadTextFile(path);
    if (!text) return std::nullopt;
    return PackageManifest::Parse(*text, path.string());
}

// The files are read during this call, but the outcome is delivered through Later, so the caller
// can attach a callback before the operation ends. Until then ready_ is false and asset loads fail
// with "Package not initialised", even though active_ may already be set.
std::shared_ptr<PackageOperation> ResourcePackage::InitializeAsync(InitializeParameters parameters) {
    auto operation = std::make_shared<PackageOperation>();
    parameters_ = std::move(parameters);
    ready_ = false;
    buildin_.reset();
    active_.reset();
    std::string root = parameters_.BuildinRootDirectory;
    // Editor simulation takes the folder of the simulated manifest as its root; the version file
    // in that folder then picks the manifest to read.
    if (parameters_.PlayMode == EPlayMode::EditorSimulateMode) root = fs::path(parameters_.SimulateManifestFilePath).parent_path().string();
    if (parameters_.PlayMode != EPlayMode::HostPlayMode && parameters_.PlayMode != EPlayMode::OfflinePlayMode &&
        parameters_.PlayMode != EPlayMode::EditorSimulateMode) {
        Later([operation] { operation->Fail("Play mode not supported"); });
        return operation;
    }
    parameters_.BuildinRootDirectory = root;
    if (const auto version = Kelvo::ReadTextFile(fs::path(root) / PackageManifest::VersionFileName))
        buildin_ = ReadManifest(root, Trim(*version));
    active_ = buildin_;
    // Host mode: the version this device switched to last, unless the app
    // now ships a newer one.
    if (parameters_.PlayMode == EPlayMode::HostPlayMode) {
        if (const auto saved = Kelvo::ReadTextFile(fs::path(CacheFolder()) / PackageManifest::VersionFileName)) {
            auto cached = ReadManifest(CacheFolder(), Trim(*saved));
            if (!cached) CLog::Error("缓存的资源清单不可用，使用包内资源: " + Trim(*saved));
            else if (!buildin_ || std::stoll(cached->Version) > std::stoll(buildin_->Version)) active_ = std::move(cached);
        }
    }
    const bool ok = active_.has_value();
    Later([this, operation, ok] {
        if (!ok) {
            operation->Fail("No package manifest in " + parameters_.BuildinRootDirectory);
            return;
        }
        ready_ = true;
        operation->Succeed();
    });
    return operation;
}

// ==== where files lie ===============================================================

bool ResourcePackage::IsBuildinFile(const std::string& fileName, const std::string& fileCRC) const {
    // Answers from the shipped manifest alone and does not look at the disk; LocalPath does that
    // afterwards.
    if (!buildin_) return false;
    return std::any_of(buildin_->Files.begin(), buildin_->Files.end(),
                       [&](const PackageFile& file) { return file.MD5 == fileCRC && file.FileName() == fileName; });
}

// Gives the path a bundle file can be opened from, or an empty string when this device does not
// have it. The shipped copy is preferred, then in host mode the cache. MissingFiles treats the
// empty string as "to be downloaded", and Open treats it as an error.
std::string ResourcePackage::LocalPath(const PackageFile& file) const {
    const bool buildin = parameters_.BuildinQueryServices
                             ? parameters_.BuildinQueryServices->QueryStreamingAssets(name_, file.FileName(), file.MD5)
                             : IsBuildinFile(file.FileName(), file.MD5);
    // A file the build lists but the app does not carry comes from the cache.
    const fs::path shipped = fs::path(parameters_.BuildinRootDirectory) / file.FileName();
    // The overloads taking an error code report an absent file through the result, where the
    // others would throw.
    std::error_code missing;
    if (buildin && fs::is_regular_file(shipped, missing)) return shipped.string();
    // Other modes have no download cache, so a file that was not shipped is simply not local.
    if (parameters_.PlayMode != EPlayMode::HostPlayMode) return {};
    const fs::path cached = fs::path(CacheFolder()) / "CacheFiles" / file.FileName();
    std::error_code error;
    const auto size = fs::file_size(cached, error);
    // The size must match exactly: a 5120-byte bundle of which 3000 bytes are on disk counts as
    // missing and is fetched again.
    return !error && static_cast<std::int64_t>(size) == file.Size ? cached.string() : std::string();
}

std::vector<PackageFile> ResourcePackage::MissingFiles(const PackageManifest& manifest) const {
    std::vector<PackageFile> missing;
    for (const auto& file : manifest.Files)
        if (LocalPath(file).empty()) missing.push_back(file);
    return missing;
}

// A location names either a whole bundle or an asset inside one, and the whole bundle is tried
// first. "UI/Home" looks for "ui/home.ab", then for "ui.ab" with the asset "Home". Manifest names
// need to be lower case, because the key is lowered and Find compares exactly. The result points
// into active_, so use it before the manifest can change.
std::optional<ResourcePackage::Location> ResourcePackage::Resolve(const std::string& location) const {
    if (!active_) return std::nullopt;
    const std::string key = Lower(location);
    if (const PackageFile* file = active_->Find(key + ".ab")) return Location{file, {}};
    const auto slash = location.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    // slash was found in location but also cuts key, so Lower has to keep the length of the text.
    if (const PackageFile* file = active_->Find(key.substr(0, slash) + ".ab")) return Location{file, location.substr(slash + 1)};
    return std::nullopt;
}

std::string ResourcePackage::GetBundleName(const std::string& location) const {
    const auto found = Resolve(location);
    return found ? found->file->Bundle : std::string();
}

// ==== loads =========================================================================

std::shared_ptr<Kelvo::AssetBundle> ResourcePackage::Open(const PackageFile& file,
                                                          std::vector<std::shared_ptr<Kelvo::AssetBundle>>& held,
                                                          std::string& error) {
    auto& slot = open_[file.Bundle];
    // An open bundle is reused while its MD5 matches the manifest. After a switch to a version
    // with another MD5 for the same name, the old bundle is unloaded and the new file opened.
    if (!slot.bundle || slot.md5 != file.MD5 || slot.bundle->unloaded()) {
        if (slot.bundle && !slot.bundle->unloaded()) slot.bundle->Unload(false);
        // Cleared before the attempt, so a failed open leaves an empty slot and the next load
        // tries again.
        slot = {};
        const std::string path = LocalPath(file);
        if (path.empty()) {
            error = "Bundle file not local: " + file.Bundle;
            return nullptr;
        }
        const DecryptFileInfo info{file.Bundle, path};
        auto* decryption = parameters_.DecryptionServices.get();
        std::shared_ptr<Kelvo::AssetBundle> bundle;
        // The last branch can only be "stream", since Parse refuses unknown forms. A plain bundle
        // needs no decryption services; the other forms fail without them.
        if (file.Form == "plain") bundle = Kelvo::AssetBundle::LoadFromFile(path);
        else if (!decryption) error = "No decryption services for " + file.Bundle;
        else if (file.Form == "offset") bundle = Kelvo::AssetBundle::LoadFromFile(path, decryption->LoadFromFileOffset(info));
        else if (file.Form == "memory") bundle = Kelvo::AssetBundle::LoadFromMemory(decryption->LoadFromMemory(info));
        else bundle = Kelvo::AssetBundle::LoadFromMemory(decryption->LoadFromStream(info));
        if (!bundle) {
            if (error.empty()) error = "Cannot open bundle " + file.Bundle;
            return nullptr;
        }
        slot = {file.MD5, bundle};
    }
    const std::shared_ptr<Kelvo::AssetBundle> bundle = slot.bundle;
    // The caller's list gets this bundle and, through the recursion, each dependency. That keeps
    // their use counts above one, which is what stops UnloadUnusedAssets from closing them. A
    // dependency shared by two bundles is listed twice but opened once.
    held.push_back(bundle);
    for (const auto& dependency : bundle->dependencies()) {
        const PackageFile* entry = active_->Find(dependency);
        if (!entry || !Open(*entry, held, error)) {
            // The innermost failure already explains itself, so its text is kept; this one covers
            // a dependency the manifest does not list.
            if (error.empty()) error = "Missing dependency " + dependency + " of " + file.Bundle;
            return nullptr;
        }
    }
    return bundle;
}

std::shared_ptr<Kelvo::BundleAsset> ResourcePackage::FindAsset(Kelvo::AssetBundle& bundle, const std::string& asset,
                                                               const KindFilter& kind) const {
    const auto names = bundle.GetAllAssetNames();
    if (asset.empty()) {
        // A bundle's main asset is the first one of the asked kind.
        for (const auto& name : names)
            if (auto found = bundle.LoadAsset(name, kind)) return found;
        return nullptr;
    }
    const std::string wanted = Lower(asset);
    // Names are matched without regard to case. If a name fits but the asset is not of the asked
    // kind, the search goes on, so a later asset of the same name can still be found.
    for (const auto& name : names)
        if (Lower(name) == wanted)
            if (auto found = bundle.LoadAsset(name, kind)) return found;
    return nullptr;
}

// The common path of synchronous and queued loads; the outcome is left on the handle. mainObject
// is set before Succeed, because callbacks run by the finished handle read it.
void ResourcePackage::LoadInto(AssetHandle& handle, const std::string& location, const KindFilter& kind) {
    const auto found = Resolve(location);
    if (!ready_ || !found) {
        handle.Fail(ready_ ? "Unknown location " + location : "Package not initialised");
        return;
    }
    std::string error;
    auto bundle = Open(*found->file, handle.held, error);
    if (!bundle) {
        CLog::Error(error);
        handle.Fail(error);
        return;
    }
    handle.mainObject = FindAsset(*bundle, found->asset, kind);
    if (!handle.mainObject) {
        // With no asset to keep alive, the bundles are let go so that UnloadUnusedAssets can close
        // them.
        handle.held.clear();
        handle.Fail("No asset at " + location);
        return;
    }
    handle.Succeed();
}

std::shared_ptr<AssetHandle> ResourcePackage::LoadAssetAsync(const std::string& location, KindFilter kind) {
    auto handle = std::make_shared<AssetHandle>();
    // The location is resolved when the step runs, so a manifest switched in the meantime decides
    // which file is opened. The captured handle keeps the operation alive even if the caller drops
    // it.
    Later([this, handle, location, kind] { LoadInto(*handle, location, kind); });
    return handle;
}

std::shared_ptr<AssetHandle> ResourcePackage::LoadAssetSync(const std::string& location, KindFilter kind) {
    // Runs without the queue, so the handle has already succeeded or failed when it is returned.
    auto handle = std::make_shared<AssetHandle>();
    LoadInto(*handle, location, kind);
    return handle;
}

std::shared_ptr<AllAssetsHandle> ResourcePackage::LoadAllAssetsAsync(const std::string& location) {
    auto handle = std::make_shared<AllAssetsHandle>();
    Later([this, handle, location] {
        const auto found = Resolve(location);
        std::string error = found ? "" : "Unknown location " + location;
        auto bundle = found ? Open(*found->file, handle->held, error) : nullptr;
        if (!bundle) {
            handle->Fail(error);
            return;
        }
        // Assets that do not load are left out without failing the handle, and a bundle with no
        // assets succeeds with an empty list.
        for (const auto& name : bundle->GetAllAssetNames())
            if (auto asset = bundle->LoadAsset(name)) handle->AllAssetObjects.push_back(asset);
        handle->Succeed();
    });
    return handle;
}

// The unnamed flag has no effect; the priority is just stored on the handle.
std::shared_ptr<SceneHandle> ResourcePackage::LoadSceneAsync(const std::string& location, bool, int priority) {
    auto handle = std::make_shared<SceneHandle>();
    handle->setPriority(priority);
    Later([this, handle, location] {
        const auto found = Resolve(location);
        std::string error = found ? "" : "Unknown location " + location;
        auto bundle = found ? Open(*found->file, handle->held, error) : nullptr;
        // An empty error here means the bundle did open but holds no scene.
        if (!bundle || bundle->GetAllScenePaths().empty()) {
            handle->Fail(error.empty() ? "No scene at " + location : error);
            return;
        }
        handle->SceneName = bundle->GetAllScenePaths().front();
        // The scene source has to be in place before LoadSceneAsync, which is given a path that
        // comes from a bundle. A bundle with several scenes loads its first.
        Kelvo::SceneManager::SetSceneSource(Kelvo::AssetBundle::SceneSource());
        auto load = Kelvo::SceneManager::LoadSceneAsync(handle->SceneName);
        // Capturing the handle keeps its held bundles open until the scene has finished loading.
        load->OnCompleted([handle](Kelvo::AsyncOperation&) { handle->Succeed(); });
    });
    return handle;
}

void ResourcePackage::UnloadUnusedAssets() {
    for (auto it = open_.begin(); it != open_.end();) {
        // A count of one means that open_ is the last owner. A bundle held by two handles counts
        // three and stays until both have let go of it.
        if (it->second.bundle && it->second.bundle.use_count() == 1) {
            it->second.bundle->Unload(false);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

// ==== versions and downloads =========================================================

struct ResourcePackage::Fetch {
    std::unique_ptr<Kelvo::WebRequest> request;
    // Receives true with the response text, or false with an error text.
    std::function<void(bool, const std::string&)> done;
};

void ResourcePackage::FetchText(const std::string& fileName, int timeout,
                                std::function<void(bool, const std::string&)> done) {
    if (!parameters_.RemoteServices) {
        // Even this failure is queued, so done never runs inside FetchText and the caller can
        // finish setting up its operation first.
        Later([done] { done(false, "No remote services"); });
        return;
    }
    auto fetch = std::make_shared<Fetch>();
    fetch->request = Kelvo::WebRequest::Get(parameters_.RemoteServices->GetRemoteMainURL(fileName));
    fetch->request->SetTimeout(timeout);
    fetch->request->Send();
    fetch->done = std::move(done);
    fetches_.push_back(std::move(fetch));
}

void ResourcePackage::PollFetches() {
    // Finished fetches leave the list before their callbacks run, because a callback may start
    // another fetch and change fetches_ during the walk.
    std::vector<std::shared_ptr<Fetch>> finished;
    std::erase_if(fetches_, [&](const auto& fetch) {
        if (!fetch->request->isDone()) return false;
        finished.push_back(fetch);
        return true;
    });
    for (const auto& fetch : finished) {
        const auto& request = *fetch->request;
        const bool ok = request.result() == Kelvo::WebRequest::Result::Success;
        fetch->done(ok, ok ? request.text() : request.url() + ": " + request.error());
    }
}

std::shared_ptr<PackageOperation> ResourcePackage::RequestPackageVersionAsync(bool appendTimeTicks, int timeout) {
    auto operation = std::make_shared<PackageOperation>();
    std::string file = PackageManifest::VersionFileName;
    // A changing query makes each address new, so an HTTP cache on the way does not answer with an
    // old version number.
    if (appendTimeTicks)
        file += "?t=" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    FetchText(file, timeout, [operation](bool ok, const std::string& text) {
        const std::string version = Trim(text);
        if (!ok) operation->Fail(text);
        else if (!PackageManifest::IsVersion(version)) operation->Fail("Remote version is not a number: " + version);
        else operation->Succeed(version);
    });
    return operation;
}

// The manifest of a version: from the cache when it was fetched before,
// else from the server.
void ResourcePackage::FetchManifest(const std::string& version, int timeout,
                                    std::function<void(std::optional<PackageManifest>, const std::string&)> done) {
    if (!PackageManifest::IsVersion(version)) {
        Later([done, version] { done(std::nullopt, "Version is not a number: " + version); });
        return;
    }
    if (auto cached = ReadManifest(CacheFolder(), version)) {
        Later([done, cached] { done(cached, {}); });
        return;
    }
    const std::string file = PackageManifest::ManifestFileName(version);
    FetchText(file, timeout, [done, file, version](bool ok, const std::string& text) {
        if (!ok) {
            done(std::nullopt, text);
            return;
        }
        auto manifest = PackageManifest::Parse(text, file);
        // The manifest has to name the version that was asked for: a request for 12 answered with
        // 11 is refused.
        if (manifest && manifest->Version != version) manifest.reset();
        done(manifest, manifest ? "" : "Bad manifest " + file);
    });
}

// Gets the manifest of another version without touching active_, so loads go on with the current
// version while its files are downloaded. The operation refers back to this package and must not
// be used after the package is destroyed.
std::shared_ptr<PreDownloadContentOperation> ResourcePackage::PreDownloadContentAsync(const std::string& version, int timeout) {
    auto operation = std::make_shared<PreDownloadContentOperation>(*this);
    FetchManifest(version, timeout, [operation](std::optional<PackageManifest> manifest, const std::string& error) {
        if (!manifest) {
            operation->Fail(error);
            return;
        }
        operation->manifest = std::move(manifest);
        operation->Succeed();
    });
    return operation;
}

std::shared_ptr<ResourceDownloader> PreDownloadContentOperation::CreateResourceDownloader(int downloadingMaxNumber,
                                                                                          int failedTryAgain, int timeout) {
    // Without a manifest the downloader has no files and succeeds as soon as it is begun.
    if (!manifest) return package_.MakeDownloader({}, downloadingMaxNumber, failedTryAgain, timeout);
    return package_.MakeDownloader(package_.MissingFiles(*manifest), downloadingMaxNumber, failedTryAgain, timeout);
}

std::shared_ptr<ResourceDownloader> ResourcePackage::CreateResourceDownloader(const std::vector<std::string>& tags,
                                                                              int downloadingMaxNumber, int failedTryAgain,
                                                                              int timeout) {
    // Takes the files of the active version that are not local and carry at least one of the tags.
    std::vector<PackageFile> files;
    if (active_)
        for (auto& file : MissingFiles(*active_))
            if (file.HasAnyTag(tags)) files.push_back(std::move(file));
    return MakeDownloader(std::move(files), downloadingMaxNumber, failedTryAgain, timeout);
}

std::shared_ptr<ResourceDownloader> ResourcePackage::MakeDownloader(std::vector<PackageFile> files, int downloadingMaxNumber,
                                                                    int failedTryAgain, int timeout) {
    // The target folder is the one LocalPath searches, and both use FileName, so a finished file
    // counts as local without any further step.
    auto downloader = std::make_shared<ResourceDownloader>(std::move(files), (fs::path(CacheFolder()) / "CacheFiles").string(),
                                                           parameters_.RemoteServices, downloadingMaxNumber,
                                                           failedTryAgain, timeout);
    downloaders_.push_back(downloader);
    return downloader;
}

// Switches to another version in a fixed order: get the manifest, check its files, write the
// cache, replace active_. A failure at any of these steps leaves the current version in use.
std::shared_ptr<PackageOperation> ResourcePackage::UpdatePackageManifestAsync(const std::string& version, bool autoSaveVersion,
                                                                             int timeout) {
    auto operation = std::make_shared<PackageOperation>();
    FetchManifest(version, timeout, [this, operation, autoSaveVersion](std::optional<PackageManifest> manifest,
                                                                       const std::string& error) {
        if (!manifest) {
            operation->Fail(error);
            return;
        }
        // Never switch to a version that cannot be played from this device.
        if (const auto missing = MissingFiles(*manifest); !missing.empty()) {
            operation->Fail("Files of version " + manifest->Version + " are not local, e.g. " + missing.front().Bundle);
            return;
        }
        const fs::path folder = CacheFolder();
        // A failure here needs no check of its own, as the write below then fails and reports it.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        // The manifest is written before the version file, so the saved number does not point at a
        // manifest that failed to be written. Without autoSaveVersion the switch lasts until the
        // next InitializeAsync, which reads the saved number again.
        if (!Kelvo::WriteFileAtomic(folder / PackageManifest::ManifestFileName(manifest->Version), manifest->ToJson()) ||
            (autoSaveVersion && !Kelvo::WriteFileAtomic(folder / PackageManifest::VersionFileName, manifest->Version))) {
            operation->Fail("Cannot write the package cache in " + folder.string());
            return;
        }
        CLog::Log(LogTAG::Patch, "资源版本更新为 " + manifest->Version);
        // Ends the life of the old manifest and of pointers into its Files. Bundles already open
        // stay so until Open meets a different MD5 for them.
        active_ = std::move(manifest);
        operation->Succeed();
    });
    return operation;
}

} // namespace Framework::Package
