/*
 * Loads asset bundles with their dependencies, counts who holds them and unloads them some time
 * after the last holder lets go. A load puts a request in flight and returns an operation; Step
 * moves finished requests into the loaded map, updates the operations and then counts down bundles
 * without holders. The manifest must be loaded first, because other loads are refused without it.
 * Holds and releases work on names after the variant choice, so a release must use the name the
 * operation reports. All of this shares one ManagerState, which has no locking, so calls belong on
 * one thread.
 */
#include "resources/bundles/AssetBundleManager.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "resources/patch/BundleNames.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "resources/patch/ProviderBase.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Framework {

namespace {

// Timer value of a bundle that has holders. Only bundles in zeroRef are counted down, so it stays
// unchanged until the last release sets a real interval.
constexpr float kHeld = 2147483648.0f;

struct ManagerState {
    std::shared_ptr<Kelvo::AssetBundleManifest> manifest;
    // A name moves from requests to loaded when its request finishes well, or gets an entry in
    // errors when it fails.
    std::map<std::string, std::shared_ptr<LoadedAssetBundle>> loaded;
    std::map<std::string, std::unique_ptr<BundleRequest>> requests;
    // Reason of the last failure by bundle name. It stays until the name is requested anew,
    // UnloadAllExcept runs or the manager shuts down, and operations on the name or on a bundle
    // that depends on it end with it.
    std::map<std::string, std::string> errors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> running;
    // Dependency names after the variant choice. Releases walk the same list as the load did, so
    // both touch the same bundles. A bundle without dependencies has no entry.
    std::map<std::string, std::vector<std::string>> dependencyCache;
    Kelvo::ObjectRef<Kelvo::SceneObject> managerObject;
    // References asked for while the name is in flight, the first one included.
    std::map<std::string, int> pending;
    // Holders of each name through LoadAssetBundle: each one also holds one
    // reference of every dependency of the name.
    std::map<std::string, int> mainHolds;
    // Loaded bundles with no holders, waiting for their time to run out. A bundle must be in here
    // at most once, or its time would run down twice as fast.
    std::vector<std::shared_ptr<LoadedAssetBundle>> zeroRef;
    AssetBundleManager::RequestFactory factory;
};

ManagerState& S() {
    static ManagerState state;
    return state;
}

const std::string kManifestError = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

} // namespace

KELVO_REGISTER_COMPONENT(AssetBundleManager)

// ---- life cycle ---------------------------------------------------------------

void AssetBundleManager::Initialize() {
    auto& s = S();
    // A second call does nothing while the manager object exists.
    if (s.managerObject) return;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("AssetBundleManager");
    object->AddComponent<AssetBundleManager>();
    // The component's Update drives the loads and the countdown, so its object has to outlive
    // scene changes.
    Kelvo::Object::DontDestroyOnLoad(object);
    s.managerObject = object;
    // Scenes are read from the bundles that are loaded.
    Kelvo::SceneManager::SetSceneSource(Kelvo::AssetBundle::SceneSource());
}

Kelvo::SceneObject* AssetBundleManager::managerObject() { return S().managerObject.get(); }

// Null before Initialize and after Shutdown.
AssetBundleManager* AssetBundleManager::component() {
    auto* object = managerObject();
    return object ? object->GetComponent<AssetBundleManager>() : nullptr;
}

void AssetBundleManager::Shutdown() {
    auto& s = S();
    for (auto& [name, bundle] : s.loaded) bundle->m_AssetBundle->Unload(true);
    // Aborted before the list is cleared, so callers that still hold an unfinished operation see
    // it fail instead of waiting for good.
    for (auto& operation : s.running) operation->Abort("the bundle manager was shut down");
    s.pending.clear();
    s.mainHolds.clear();
    s.zeroRef.clear();
    s.loaded.clear();
    s.requests.clear();
    s.errors.clear();
    s.running.clear();
    s.dependencyCache.clear();
    s.manifest.reset();
    // Releases count again after a shutdown, even if they had been switched off. The request
    // factory, in contrast, stays as it was set.
    CloseAutoUnLoadAssetBundle = false;
    Kelvo::AssetBundle::UnloadAllAssetBundles(true);
    if (auto* object = s.managerObject.get()) Kelvo::Object::DestroyImmediate(object);
    s.managerObject = nullptr;
}

const std::shared_ptr<Kelvo::AssetBundleManifest>& AssetBundleManager::AssetBundleManifestObject() { return S().manifest; }

void AssetBundleManager::SetAssetBundleManifestObject(std::shared_ptr<Kelvo::AssetBundleManifest> manifest) {
    S().manifest = std::move(manifest);
}

void AssetBundleManager::SetRequestFactory(RequestFactory factory) { S().factory = std::move(factory); }

// ---- lookups ------------------------------------------------------------------

std::optional<BundleAssetInfo> AssetBundleManager::LookUpBundleAssetInfo(const std::string& bundleName) {
    const auto& services = AssetBundleManager::bundleServices;
    if (!services) {
        CLog::Error("[" + bundleName + "]资源服务未设置");
        return std::nullopt;
    }
    BundleAssetInfo info = services->GetAssetBundleInfo(bundleName);
    // Used for the warning below only; MakeStoredRequest works out the offset for the request
    // itself.
    const std::uint64_t offset = info.IsEncrypAB ? AppSetting::BundleOffset : 0;
    if (info.LocalPath().empty()) {
        CLog::Warning("[" + bundleName + "]本地资源未找到 offset=" + std::to_string(offset));
        return std::nullopt;
    }
    return info;
}

std::unique_ptr<BundleRequest> AssetBundleManager::MakeRequest(const std::string& bundleName, const BundleAssetInfo& info) {
    // A factory that was set replaces every built-in kind of request, the scene delay included. It
    // may return null, which the caller records as a failure.
    if (S().factory) return S().factory(bundleName, info);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "scene/".
    if (SceneReadDelay > 0 && bundleName.rfind("scene/", 0) == 0)
        return std::make_unique<DelayedBundleRequest>(MakeStoredRequest(bundleName, info), SceneReadDelay);
    return MakeStoredRequest(bundleName, info);
}

std::unique_ptr<BundleRequest> AssetBundleManager::MakeStoredRequest(const std::string& bundleName, const BundleAssetInfo& info) {
    // Encrypted bundles under "data/" are the ones read through a request that takes a key. Other
    // encrypted bundles go on to the requests below.
    if (info.IsEncrypAB && bundleName.rfind("data/", 0) == 0) {
        std::string address;
        // Three cases: a file outside the package gets a file address, a packaged one uses its
        // local path when the patch services are active, and otherwise an address under the
        // streaming assets is built.
        if (!info.IsInPackage) address = "file:///" + info.LocalPath();
        else if (dynamic_cast<PatchManifestBundleServices*>(AssetBundleManager::bundleServices.get())) address = info.LocalPath();
        else address = AppSetting::StreamingAssetsURL() + info.ObfuscatorName();
        // Local paths are plain paths; the web request wants an address.
        if (address.find("://") == std::string::npos) address = "file://" + address;
        CLog::Log(LogTAG::AssetBundlesDetailed, "配置表资源加载路径：" + address);
        return std::make_unique<EncryptedConfigBundleRequest>(address, info.EncryptKey());
    }
    CLog::Log(LogTAG::AssetBundlesDetailed, "资源加载路径：" + info.LocalPath());
    // Tested before the file request, so in web mode the bundles that get here are fetched by a
    // web request.
    if (AppSetting::IsDYResMode_Web()) return std::make_unique<WebBundleRequest>(info.LocalPath());
    return std::make_unique<FileBundleRequest>(info.LocalPath(), 0, info.IsEncrypAB ? AppSetting::BundleOffset : 0);
}

// ---- loads --------------------------------------------------------------------

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& bundleName, bool, bool) {
    auto& s = S();
    // Takes one reference of the name in whichever state it is: loaded, in flight or new. The
    // result is true only when the name was already loaded or in flight; false covers both a new
    // request and a failure, so failures must be read from errors.
    if (auto found = s.loaded.find(bundleName); found != s.loaded.end()) {
        AddReference(*found->second);
        return true;
    }
    if (s.requests.count(bundleName)) {
        // There is no bundle to count on yet. Step turns this number into the reference count: two
        // loads and one release while in flight let the bundle arrive with a count of 1.
        ++s.pending[bundleName];
        return true;
    }
    // A new request retries a name that failed before.
    s.errors.erase(bundleName);
    // Looked up for new requests only; a name that is loaded or in flight has passed this already.
    const auto info = LookUpBundleAssetInfo(bundleName);
    if (!info) {
        s.errors[bundleName] = "[" + bundleName + "] is not in the bundle list or has no local file.";
        return false;
    }
    auto request = MakeRequest(bundleName, *info);
    if (!request) {
        s.errors[bundleName] = bundleName + " could not be requested.";
        return false;
    }
    s.requests[bundleName] = std::move(request);
    s.pending[bundleName] = 1;
    return false;
}

void AssetBundleManager::LoadAssetBundle(const std::string& bundleName, bool isLoadingManifest) {
    // Without the manifest the dependencies are unknown, so only the manifest bundle itself may
    // load. This return comes before any reference is taken.
    if (!isLoadingManifest && !S().manifest) {
        Kelvo::Log::Error(kManifestError);
        // The operations made for the name end on this failure.
        S().errors[bundleName] = kManifestError;
        return;
    }
    LoadAssetBundleInternal(bundleName, false, true);
    // Counted even if the request has just failed, because the dependencies are held below all the
    // same. UnloadAssetBundle gives both back.
    if (!isLoadingManifest) ++S().mainHolds[bundleName];
    // Each holder of a bundle also holds every dependency, so a later holder
    // still holds one that is in flight or was unloaded meanwhile.
    if (!isLoadingManifest) LoadDependencies(bundleName);
}

void AssetBundleManager::LoadDependencies(const std::string& bundleName) {
    auto& s = S();
    if (!s.manifest) {
        Kelvo::Log::Error(kManifestError);
        return;
    }
    auto cached = s.dependencyCache.find(bundleName);
    if (cached == s.dependencyCache.end()) {
        auto dependencies = s.manifest->GetAllDependencies(bundleName);
        // Nothing is cached in this case; the releases and queries read a missing entry as no
        // dependencies.
        if (dependencies.empty()) return;
        // The variant is chosen before caching, so a later change of ActiveVariants cannot make a
        // release name a different bundle than the load did.
        for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
        cached = s.dependencyCache.emplace(bundleName, std::move(dependencies)).first;
    }
    // Each dependency gets one reference per holder. LoadAssetBundleInternal does not look for
    // further dependencies, so the manifest's list has to include the indirect ones.
    for (const auto& dependency : cached->second) {
        if (!BundleNames::IsSafeRelative(dependency)) {
            CLog::Error("资源包[" + bundleName + "]的依赖资源名不合法：" + dependency);
            // Recorded under the dependency's name, which makes GetLoadedAssetBundle fail for the
            // bundle that needs it. The other dependencies are still loaded.
            s.errors[dependency] = dependency + " is not a valid bundle name.";
            continue;
        }
        CLog::Log(LogTAG::AssetBundlesDetailed, "加载资源包[" + bundleName + "]的依赖资源[" + dependency + "]");
        LoadAssetBundleInternal(dependency, false, false);
    }
}

// Also rescues a bundle whose countdown is running: it leaves zeroRef, so TickPendingUnloads no
// longer sees it.
void AssetBundleManager::AddReference(LoadedAssetBundle& bundle) {
    ++bundle.m_ReferencedCount;
    bundle.m_retrieveStartTime = kHeld;
    auto& zero = S().zeroRef;
    zero.erase(std::remove_if(zero.begin(), zero.end(), [&](const auto& entry) { return entry.get() == &bundle; }), zero.end());
}

// Lists the operation for Step to update. The bundle must have been requested before that first
// update, or the operation fails with "is not loaded".
template <class Op> std::shared_ptr<Op> AssetBundleManager::Run(std::shared_ptr<Op> operation) {
    S().running.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifest(const std::string& manifestBundleName) {
    auto& s = S();
    // An already loaded manifest bundle is dropped first; otherwise LoadAssetBundle would just add
    // a reference to it and the old content would be read again.
    if (auto found = s.loaded.find(manifestBundleName); found != s.loaded.end()) {
        found->second->m_AssetBundle->Unload(true);
        s.loaded.erase(found);
    }
    LoadAssetBundle(manifestBundleName, true);
    return Run(std::make_shared<AssetBundleLoadManifestOperation>(manifestBundleName, "AssetBundleManifest",
                                                                  Kelvo::AssetBundle::KindOf<Kelvo::AssetBundleManifest>()));
}

std::shared_ptr<AssetBundleLoadOperationFull> AssetBundleManager::LoadAssetBundleAsync(const std::string& bundleName) {
    CLog::Log(LogTAG::AssetBundlesDetailed, "Loading " + bundleName + " bundle");
    // One name serves both the load and the operation. With the unmapped name, the operation could
    // poll a bundle that nobody requested.
    const std::string name = RemapVariantName(bundleName);
    LoadAssetBundle(name, false);
    return Run(std::make_shared<AssetBundleLoadOperationFull>(name));
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                                     const std::string& assetName,
                                                                                     Kelvo::AssetBundle::KindFilter type) {
    const std::string name = RemapVariantName(bundleName);
    // Each call takes its own hold on the bundle, even for the same asset, so each needs its own
    // UnloadAssetBundle.
    LoadAssetBundle(name, false);
    return Run(std::make_shared<AssetBundleLoadAssetOperationFull>(name, assetName, std::move(type)));
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                                 const std::string& levelName, bool isAdditive) {
    CLog::Log("Loading " + levelName + " from " + bundleName + " bundle");
    const std::string name = RemapVariantName(bundleName);
    LoadAssetBundle(name, false);
    return Run(std::make_shared<AssetBundleLoadLevelOperation>(name, levelName, isAdditive));
}

// ---- releases -----------------------------------------------------------------

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName) {
    // The holder count changes only when releases are switched on, because
    // UnloadAssetBundleInternal then lowers the references too. Otherwise the two would drift
    // apart.
    if (!CloseAutoUnLoadAssetBundle)
        if (auto holds = S().mainHolds.find(bundleName); holds != S().mainHolds.end() && holds->second > 0) --holds->second;
    UnloadAssetBundleInternal(bundleName);
    UnloadDependencies(bundleName);
}

void AssetBundleManager::UnloadDependencies(const std::string& bundleName) {
    // An unknown name and a bundle without dependencies both end here, with nothing to release.
    const auto cached = S().dependencyCache.find(bundleName);
    if (cached == S().dependencyCache.end()) return;
    for (const auto& dependency : cached->second) UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& bundleName) {
    if (CloseAutoUnLoadAssetBundle) return;
    auto& s = S();
    // The request is not cancelled. Once the count reaches 0 the bundle still arrives, but goes
    // straight into the countdown.
    if (s.requests.count(bundleName)) {
        auto& count = s.pending[bundleName];
        count = std::max(0, count - 1);
        return;
    }
    const auto found = s.loaded.find(bundleName);
    if (found == s.loaded.end()) return;
    LoadedAssetBundle& bundle = *found->second;
    // A release too many must not push the count below 0 or put the bundle into zeroRef a second
    // time.
    if (bundle.m_ReferencedCount <= 0) {
        CLog::Warning("[" + bundleName + "]引用计数已为0，忽略多余的卸载");
        return;
    }
    // The last release only starts the timer. Going from 2 to 1 changes nothing else; going from 1
    // to 0 queues the bundle, and a new load before the time is up keeps it in memory.
    if (--bundle.m_ReferencedCount == 0) {
        bundle.m_retrieveStartTime = static_cast<float>(Utility::AssetUnloadinterval);
        s.zeroRef.push_back(found->second);
    }
}

// Unloads whatever is not in the list or a dependency of a listed name, whoever still holds it.
// Names are compared as given, so variants must be spelled out. The list is taken by value because
// one more name is added to it.
void AssetBundleManager::UnloadAllExcept(std::vector<std::string> keepList) {
    auto& s = S();
    keepList.push_back(AppSetting::DodeZazuName());
    std::set<std::string> keep(keepList.begin(), keepList.end());
    for (const auto& name : keepList)
        if (auto cached = s.dependencyCache.find(name); cached != s.dependencyCache.end()) keep.insert(cached->second.begin(), cached->second.end());

    for (auto it = s.loaded.begin(); it != s.loaded.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        // The reference count is not asked here; holders of such a bundle lose it at once.
        it->second->m_AssetBundle->Unload(true);
        it = s.loaded.erase(it);
    }
    // Kept bundles that nobody holds go on counting down.
    s.zeroRef.erase(std::remove_if(s.zeroRef.begin(), s.zeroRef.end(),
                                   [&](const auto& bundle) { return !keep.count(bundle->m_assetBundleName); }),
                    s.zeroRef.end());
    // Loads in flight lose their holders; they arrive unowned and count down.
    for (auto& [name, request] : s.requests)
        if (!keep.count(name)) s.pending[name] = 0;
    // The holders of what went also held its kept dependencies: give those
    // references back, or the kept bundles never unload.
    for (auto holds = s.mainHolds.begin(); holds != s.mainHolds.end();) {
        // The dependencies of a kept holder were put into keep above, so its references still
        // stand.
        if (keep.count(holds->first)) {
            ++holds;
            continue;
        }
        // With two holders of a dropped bundle, a kept dependency with a count of 3 goes down to
        // 1, which is the reference of somebody else.
        if (const auto cached = s.dependencyCache.find(holds->first); cached != s.dependencyCache.end())
            for (const auto& dependency : cached->second)
                if (keep.count(dependency))
                    for (int i = 0; i < holds->second; ++i) UnloadAssetBundleInternal(dependency);
        holds = s.mainHolds.erase(holds);
    }
    s.errors.clear();
    // Every running operation is dropped, those for kept bundles included. The clear is needed
    // because a moved-from vector has no guaranteed content.
    auto dropped = std::move(s.running);
    s.running.clear();
    for (auto& operation : dropped) operation->Abort("all bundles were unloaded");
}

// Unloads a loaded bundle at once, whatever its own reference count. It does nothing for a bundle
// in flight, and refuses when another held bundle depends on it.
void AssetBundleManager::ForceUnloadBundle(const std::string& bundleName) {
    auto& s = S();
    const auto found = s.loaded.find(bundleName);
    if (found == s.loaded.end()) return;
    // A reload would start its count anew while the holders of a bundle
    // that depends on this one still count on it.
    for (const auto& [holder, holds] : s.mainHolds) {
        // Entries stay in the map with 0 after their last release, so they must be skipped here.
        if (holds <= 0) continue;
        const auto cached = s.dependencyCache.find(holder);
        if (cached == s.dependencyCache.end()) continue;
        if (std::find(cached->second.begin(), cached->second.end(), bundleName) != cached->second.end()) {
            CLog::Warning("[" + bundleName + "]仍被[" + holder + "]依赖，不强制卸载");
            return;
        }
    }
    found->second->m_AssetBundle->Unload(true);
    auto& zero = s.zeroRef;
    // Left in the list, the old entry would run out later and erase by name whatever bundle had
    // been loaded under it since.
    zero.erase(std::remove(zero.begin(), zero.end(), found->second), zero.end());
    s.loaded.erase(found);
}

// ---- queries ------------------------------------------------------------------

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& bundleName, std::string* error,
                                                                           bool* dependencyMissing) {
    // Three outcomes: the bundle when it and its dependencies are loaded, null with error text
    // when it failed, and null with empty text while something is still in flight. Callers that
    // poll rely on that difference.
    auto& s = S();
    if (error) error->clear();
    if (dependencyMissing) *dependencyMissing = false;
    auto fail = [&](std::string text) -> std::shared_ptr<LoadedAssetBundle> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    // Asked before the loaded map, so a recorded failure wins even if the bundle is in memory.
    if (auto failed = s.errors.find(bundleName); failed != s.errors.end()) return fail(failed->second);
    const auto found = s.loaded.find(bundleName);
    if (found == s.loaded.end()) {
        if (s.requests.count(bundleName)) return nullptr;
        return fail(bundleName + " is not loaded.");
    }
    const auto cached = s.dependencyCache.find(bundleName);
    if (cached == s.dependencyCache.end()) return found->second;
    for (const auto& dependency : cached->second) {
        // The first dependency in list order that failed or is missing decides the outcome, so a
        // failure further down shows only once those before it have loaded.
        if (auto failed = s.errors.find(dependency); failed != s.errors.end())
            return fail("Dependency " + dependency + " of " + bundleName + " failed: " + failed->second);
        if (s.loaded.count(dependency)) continue;
        if (s.requests.count(dependency)) {
            // Set only when a dependency is in flight, not when the bundle itself is.
            if (dependencyMissing) *dependencyMissing = true;
            return nullptr;
        }
        return fail("Dependency " + dependency + " of " + bundleName + " is not loaded.");
    }
    return found->second;
}

// The manager owns the request and destroys it in the Step that finishes it, so the pointer must
// not be kept across frames. Null once the request is gone.
BundleRequest* AssetBundleManager::GetBundleRequest(const std::string& bundleName) {
    const auto found = S().requests.find(bundleName);
    return found == S().requests.end() ? nullptr : found->second.get();
}

// Picks the variant whose suffix comes first in ActiveVariants. With "hd" before "sd" there, both
// "ui/icons" and "ui/icons.sd" give "ui/icons.hd" if the manifest lists both variants, as their
// fits are 0 and 1.
std::string AssetBundleManager::RemapVariantName(const std::string& bundleName) {
    const auto& manifest = S().manifest;
    if (!manifest) return bundleName;
    // Cut at the first dot, so a suffix in the request does not influence the choice. A name
    // without a dot is used whole.
    const std::string base = bundleName.substr(0, bundleName.find('.'));
    const auto variants = manifest->GetAllAssetBundlesWithVariant();
    int bestFit = 2147483647;
    int bestIndex = -1;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto dot = variants[i].find('.');
        if (variants[i].substr(0, dot) != base) continue;
        const std::string variant = dot == std::string::npos ? std::string() : variants[i].substr(dot + 1);
        const auto active = std::find(ActiveVariants.begin(), ActiveVariants.end(), variant);
        // The position in ActiveVariants is the rank, lower being better. An inactive variant gets
        // one less than the starting bestFit, so it is still taken when nothing better exists.
        const int fit = active == ActiveVariants.end() ? 2147483646 : static_cast<int>(active - ActiveVariants.begin());
        // The strict comparison keeps the first listed variant among equals.
        if (fit < bestFit) {
            bestFit = fit;
            bestIndex = static_cast<int>(i);
        }
    }
    if (bestIndex < 0) return bundleName;
    if (bestFit == 2147483646)
        Kelvo::Log::Warning("Ambigious asset bundle variant chosen because there was no matching active variant: " + variants[bestIndex]);
    return variants[bestIndex];
}

// Empty means neither loaded nor in flight, which differs from 0: that is a bundle without holders
// that is still in memory or on its way.
std::optional<int> AssetBundleManager::GetReferenceCount(const std::string& bundleName) {
    auto& s = S();
    if (auto found = s.loaded.find(bundleName); found != s.loaded.end()) return found->second->m_ReferencedCount;
    if (s.requests.count(bundleName)) return s.pending[bundleName];
    return std::nullopt;
}

bool AssetBundleManager::IsLoaded(const std::string& bundleName) { return S().loaded.count(bundleName) > 0; }

bool AssetBundleManager::IsInFlight(const std::string& bundleName) { return S().requests.count(bundleName) > 0; }

int AssetBundleManager::runningOperationCount() { return static_cast<int>(S().running.size()); }

DebugReport AssetBundleManager::GetDebugReport() {
    auto& s = S();
    DebugReport report;
    report.FrameCount = static_cast<int>(Kelvo::Time::frameCount());
    report.BundleCount = static_cast<int>(s.loaded.size());
    for (const auto& [name, bundle] : s.loaded) {
        DebugProviderInfo info;
        info.BundleName = name;
        std::ostringstream spawn;
        spawn << bundle->m_SpawnTime;
        info.SpawnTime = spawn.str();
        info.RefCount = bundle->m_ReferencedCount;
        if (auto cached = s.dependencyCache.find(name); cached != s.dependencyCache.end()) {
            info.DependCount = static_cast<int>(cached->second.size());
            for (const auto& dependency : cached->second) {
                DependBundle entry;
                entry.BundleName = dependency;
                // The lookup also gives null while the dependency or one of its own dependencies
                // is in flight, so Fail in the report does not prove an error.
                if (auto loaded = GetLoadedAssetBundle(dependency)) entry.RefCount = loaded->m_ReferencedCount;
                else entry.Status = static_cast<int>(ProviderBase::EStatus::Fail);
                info.DependBundleInfos.push_back(std::move(entry));
            }
        }
        report.ProviderInfos.push_back(std::move(info));
    }
    return report;
}

// ---- per frame ----------------------------------------------------------------

void AssetBundleManager::Update() { Step(Kelvo::Time::deltaTime()); }

// The order matters: finished requests are stored first, so operations can use them in the same
// frame, and the countdown comes last, so a bundle taken up again by an operation's callback is
// spared.
void AssetBundleManager::Step(float deltaTime) {
    auto& s = S();
    std::vector<std::string> finished;
    for (auto& [name, request] : s.requests) {
        if (!request->IsDone()) continue;
        // Only noted here and erased after the loop, since erasing the current entry would break
        // the iteration.
        finished.push_back(name);
        const int holders = s.pending[name];
        s.pending.erase(name);
        if (!request->m_assetBundle) {
            // The emplace keeps a reason that is already recorded. Operations waiting for this
            // name fail in the loop further down, within the same Step.
            s.errors.emplace(name, name + " is not a valid asset bundle.");
            continue;
        }
        auto bundle = std::make_shared<LoadedAssetBundle>(request->m_assetBundle, name, static_cast<float>(Kelvo::Time::realtimeSinceStartup()));
        bundle->m_ReferencedCount = holders;
        if (holders == 0) {
            // Everyone who asked has let go while it was in flight.
            bundle->m_retrieveStartTime = static_cast<float>(Utility::AssetUnloadinterval);
            s.zeroRef.push_back(bundle);
        } else {
            bundle->m_retrieveStartTime = kHeld;
        }
        s.loaded[name] = std::move(bundle);
    }
    for (const auto& name : finished) s.requests.erase(name);

    // Operations may finish callbacks that start new ones: walk by index.
    for (std::size_t i = 0; i < s.running.size();) {
        // The copied pointer keeps the operation alive and reachable if its Update adds to the
        // list and the vector moves its elements. Operations added this way are updated in the
        // same pass.
        auto operation = s.running[i];
        if (operation->Update()) ++i;
        else s.running.erase(s.running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    TickPendingUnloads(deltaTime);
}

void AssetBundleManager::TickPendingUnloads(float deltaTime) {
    auto& s = S();
    // Collected first, because erasing from zeroRef inside the first loop would invalidate its
    // iterators. The copies also keep each bundle alive while its name is read after it has left
    // the map.
    std::vector<std::shared_ptr<LoadedAssetBundle>> expired;
    for (auto it = s.zeroRef.rbegin(); it != s.zeroRef.rend(); ++it) {
        (*it)->m_retrieveStartTime -= deltaTime;
        // With an interval of 1 and steps of 0.4 the time goes 0.6, 0.2, -0.2, so the bundle is
        // unloaded in the third step.
        if ((*it)->m_retrieveStartTime <= 0) expired.push_back(*it);
    }
    for (const auto& bundle : expired) {
        bundle->m_AssetBundle->Unload(true);
        s.loaded.erase(bundle->m_assetBundleName);
        CLog::Log(LogTAG::AssetBundlesDetailed, bundle->m_assetBundleName + " has been unloaded successfully");
        s.zeroRef.erase(std::remove(s.zeroRef.begin(), s.zeroRef.end(), bundle), s.zeroRef.end());
    }
}

// ---- base addresses ----------------------------------------------------------------

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& url) {
    // Nothing is put between the two parts, so the given address must end with a slash.
    SetBaseDownloadingURL(url + AppSetting::PlatformName() + "/");
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // Joined without a separator as well, so the relative path must start with a slash.
    SetBaseDownloadingURL(GetStreamingAssetsBaseURL() + relativePath);
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    // A file that cannot be opened reads as an empty string and ends in the same error as an empty
    // one; the base address then stays unchanged.
    std::ifstream in(Kelvo::Paths::packagedDataPath() + "/AssetBundleServerURL.txt", std::ios::binary);
    std::string url((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A line break at the end of the file would otherwise end up in the middle of the address,
    // before the platform name.
    url = StringTools::Trim(url);
    if (url.empty()) {
        CLog::Error("Development Server URL could not be found.");
        return;
    }
    SetSourceAssetBundleURL(url);
}

// Returns the plain packaged data path, without adding a scheme or a slash.
std::string AssetBundleManager::GetStreamingAssetsBaseURL() { return Kelvo::Paths::packagedDataPath(); }

} // namespace Framework
