/*
 * Turns load requests into shared loaders and runs them through a limited queue. A request finds
 * or makes the loader for its bundle name and puts it in newLoaders; the next update moves it to
 * loadingSet and calls Start, which for a scene puts it in waitingQueue, and DrainQueue then calls
 * LoadBundle while slots are free. Loaders report back through OnLoaderFinished or OnLoaderFailed,
 * which return the slot. Finished handles sit in loadedHandles until released, while the loaders
 * stay in loaderCache for later requests.
 */
#include "resources/loader/ResourcesModule.h"

#include "framework/log/CLog.h"
#include "framework/pool/TempListPool.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/download/DownloadManager.h"
#include "resources/loader/AssetResLoader.h"
#include "resources/loader/ResourcesMono.h"
#include "resources/loader/SceneLoader.h"

#include <algorithm>

namespace Framework {

// Every key built from a path comes from here: "UI/Main.prefab" becomes "ui/main.prefab.ab".
std::string ResourcesModule::BundleNameOf(const std::string& path) { return StringTools::ToLower(path) + AppSetting::ExtName; }

// ---- module hooks ---------------------------------------------------------------

void ResourcesModule::OnModuleInit(const EventArgs&) {
    if (!IsInitialized) {
        if (!AssetBundleManager::component()) {
            CLog::Warning("ResourcesModule：资源管理器未初始化，现在初始化");
            AssetBundleManager::Initialize();
        }
        bundleManager = AssetBundleManager::component();
        Kelvo::SceneObject* runner = Kelvo::SceneObject::Create("ResourcesMono");
        routineRunner_ = runner->AddComponent<ResourcesMono>();
        Kelvo::Object::DontDestroyOnLoad(runner);
        runnerObject = runner;
        // The pump captures this, so OnModuleShutdown has to clear it before the module goes away.
        GameFrameEntry::SetResourcesModulePump([this](float elapse, float realElapse) {
            if (!AppSetting::UseNewRes) OnModuleUpdate(elapse, realElapse);
        });
    }
    CompleteInit();
}

void ResourcesModule::OnModuleUpdate(float, float) {
    // hasPendingWork keeps idle frames cheap; whoever queues a loader for the update must set it.
    if (AppSetting::UseNewRes || !hasPendingWork) return;
    StartNewLoaders();
    DrainQueue();
}

// The pump goes first so that no update runs on a half-closed module. ResetLoaders comes before
// routineRunner_ is cleared, because StopQueues needs the runner to stop its routines; the runner
// object is destroyed last.
void ResourcesModule::OnModuleShutdown() {
    GameFrameEntry::SetResourcesModulePump(nullptr);
    bundleManager = nullptr;
    IsInitialized = false;
    ResetLoaders();
    routineRunner_ = nullptr;
    if (Kelvo::SceneObject* runner = runnerObject.get()) Kelvo::Object::DestroyImmediate(runner);
    runnerObject = nullptr;
}

// ---- loads ----------------------------------------------------------------------

std::shared_ptr<ResLoader> ResourcesModule::CreateLoader(LoaderKind kind) {
    if (kind == LoaderKind::Scene) return std::make_shared<SceneLoader>();
    return std::make_shared<AssetResLoader>();
}

// The kind counts only when the loader is first made. A name already in the cache returns its
// existing loader whatever its kind, which is why LoadScene checks the type it gets back.
std::shared_ptr<ResLoader> ResourcesModule::GetOrCreateLoader(const std::string& bundleName, LoaderKind kind) {
    auto& slot = loaderCache[bundleName];
    if (!slot) {
        slot = CreateLoader(kind);
        slot->module = this;
        slot->assetBundleName = bundleName;
    }
    return slot;
}

// Requests for one name share a loader: callbacks add up, but args are replaced, so the latest
// caller's arguments win. The search keeps a loader from standing in newLoaders twice when it is
// asked for several times before the next update.
std::shared_ptr<ResLoader> ResourcesModule::RequestLoad(const std::string& bundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    auto loader = GetOrCreateLoader(bundleName, LoaderKind::Asset);
    loader->AddCallback(std::move(callback));
    loader->args = std::move(args);
    hasPendingWork = true;
    if (std::find(newLoaders.begin(), newLoaders.end(), loader) == newLoaders.end()) newLoaders.push_back(loader);
    return loader;
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAsset(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args) {
    return RequestLoad(BundleNameOf(path), std::move(callback), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadPrefab(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args) {
    return LoadAsset(path + ".prefab", std::move(callback), std::move(args));
}

// The name is lower-cased but gets no extension. To share a loader with
// LoadAsset("UI/Main.prefab") the caller must pass "UI/Main.prefab.ab".
std::shared_ptr<ResLoader> ResourcesModule::LoadAssetNoExtName(const std::string& bundleName, LoadAssetCompleteHandler callback,
                                                               EventArgs args) {
    return RequestLoad(StringTools::ToLower(bundleName), std::move(callback), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAssetImmediate(const std::string& path, LoadAssetCompleteHandler callback, EventArgs args) {
    return StartLoaderNow(BundleNameOf(path), std::move(callback), std::move(args));
}

// Starts the bundle without waiting for the update or for a slot. The loader never enters
// slotHolders on this path, so finishing it gives no slot back and the limit counts queued starts
// only.
std::shared_ptr<ResLoader> ResourcesModule::StartLoaderNow(const std::string& bundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    auto loader = GetOrCreateLoader(bundleName, LoaderKind::Asset);
    loader->AddCallback(std::move(callback));
    loader->args = std::move(args);
    // This start serves the callbacks of a queued request too: a second
    // start would load again for nobody.
    std::erase(newLoaders, loader);
    loader->Start(true);
    // Only a loader that Start left in the loading state still has a bundle to load.
    if (loader->state == LoadState::State_Loading) loader->LoadBundle();
    return loader;
}

// "Map/Town" gives the bundle "scene/map/town.scene.ab" and the level name "Town", which keeps its
// case. The level name and additive flag belong to the shared loader, so a later request for the
// same scene overwrites them.
std::shared_ptr<ResLoader> ResourcesModule::LoadScene(const std::string& sceneName, LoadAssetCompleteHandler callback, bool isAdditive,
                                                      LoadProgressHandler progress) {
    const std::string bundleName = "scene/" + StringTools::ToLower(sceneName) + SceneExtension + AppSetting::ExtName;
    auto loader = GetOrCreateLoader(bundleName, LoaderKind::Scene);
    auto scene = std::dynamic_pointer_cast<SceneLoader>(loader);
    // The name is already taken by an asset loader. The callback is answered with null at once,
    // and the loader returned is that other one.
    if (!scene) {
        CLog::Error("场景资源名与其他资源冲突：" + bundleName);
        if (callback) callback(nullptr);
        return loader;
    }
    scene->AddCallback(std::move(callback));
    scene->AddProgress(std::move(progress));
    const auto slash = sceneName.rfind('/');
    scene->levelName = slash == std::string::npos ? sceneName : sceneName.substr(slash + 1);
    scene->isAdditive = isAdditive;
    hasPendingWork = true;
    if (std::find(newLoaders.begin(), newLoaders.end(), loader) == newLoaders.end()) newLoaders.push_back(loader);
    return loader;
}

// ---- per frame ------------------------------------------------------------------

void ResourcesModule::StartNewLoaders() {
    if (newLoaders.empty()) return;
    auto batch = TempListPool<std::shared_ptr<ResLoader>>::Get();
    // Swapping first lets a callback run by Start request further loads: they go into the emptied
    // newLoaders for the next update and do not disturb this loop.
    batch->swap(newLoaders);
    // All loaders enter loadingSet before the first one starts. If the first finished inside Start
    // while the second was not yet listed, OnLoaderFinished would find both lists empty and clear
    // hasPendingWork too early.
    for (const auto& loader : *batch) loadingSet.insert(loader);
    for (const auto& loader : *batch) loader->Start(false);
    TempListPool<std::shared_ptr<ResLoader>>::Release(std::move(batch));
}

void ResourcesModule::DrainQueue() {
    while (freeSlots > 0 && !waitingQueue.empty()) {
        auto loader = waitingQueue.front();
        waitingQueue.erase(waitingQueue.begin());
        // A loader queued twice, or started at once meanwhile, starts once.
        if (loader->isComplete() || loader->bundleStarted() || slotHolders.count(loader.get())) continue;
        // The slot is taken before LoadBundle so that a load ending inside that call can return
        // it. Taken afterwards, with 100 free, the return would be capped at 100 and the late
        // decrement would leave 99 for good.
        slotHolders.insert(loader.get());
        --freeSlots;
        loader->LoadBundle();
    }
}

void ResourcesModule::EnqueueLoader(const std::shared_ptr<ResLoader>& loader) {
    if (freeSlots < 0) freeSlots = 0;
    waitingQueue.push_back(loader);
}

void ResourcesModule::OnLoaderFinished(ResLoader& loader) {
    // Only a loader that took a slot gives one back.
    if (slotHolders.erase(&loader)) freeSlots = std::min(freeSlots + 1, MaxLoadingCount);
    // The set is keyed by shared pointer and only a reference is at hand, so the entry is found by
    // address.
    for (auto it = loadingSet.begin(); it != loadingSet.end(); ++it)
        if (it->get() == &loader) {
            loadingSet.erase(it);
            break;
        }
    if (loadingSet.empty() && newLoaders.empty()) hasPendingWork = false;
}

// A failure ends in OnLoaderFinished too, so a failed load gives its slot back like a completed
// one.
void ResourcesModule::OnLoaderFailed(ResLoader& loader) {
    Kelvo::Log::Warning("Cant load AB : " + loader.assetBundleName);
    OnLoaderFinished(loader);
}

// A handle passed in is reused and given the new bundle; null makes a fresh one. The entry under
// the lower-case name is overwritten, so lookups return the latest handle.
std::shared_ptr<ResourcesInfo> ResourcesModule::CreateResourcesInfo(ResLoader& loader, std::shared_ptr<ResourcesInfo> handle,
                                                                    std::shared_ptr<Kelvo::AssetBundle> bundle) {
    if (!handle) handle = std::make_shared<ResourcesInfo>();
    handle->SetAssetBundle(std::move(bundle));
    handle->SetBundleName(StringTools::ToLower(loader.assetBundleName));
    loadedHandles[handle->bundleName()] = handle;
    return handle;
}

// ---- handles --------------------------------------------------------------------

std::shared_ptr<ResourcesInfo> ResourcesModule::GetBundleInfo(const std::string& bundleName) const {
    const auto found = loadedHandles.find(bundleName);
    return found == loadedHandles.end() ? nullptr : found->second;
}

void ResourcesModule::UnloadUnusedBundle(const std::string& path) {
    const std::string key = BundleNameOf(path);
    const auto found = loadedHandles.find(key);
    if (found == loadedHandles.end()) {
        CLog::Warning("卸载资源失败，未找到资源：[" + key + "]");
        return;
    }
    UnloadUnusedBundle(found->second);
}

void ResourcesModule::UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& handle) {
    if (!handle) return;
    CLog::Log(LogTAG::AssetBundles, "准备卸载资源：[" + handle->bundleName() + "]");
    ReleaseHandle(handle);
}

void ResourcesModule::ReleaseHandle(const std::shared_ptr<ResourcesInfo>& handle) {
    if (handle->isReleased()) {
        CLog::Warning("卸载资源失败,资源已经被释放了[" + handle->bundleName() + "]");
        return;
    }
    // The parameter may refer to the map's own element, as it does when unloading by path. This
    // copy keeps the handle alive through Release and the erase.
    const auto keep = handle;
    handle->Release(true);
    // Erased only while the entry is this very handle; one stored since under the same name stays.
    if (auto found = loadedHandles.find(handle->bundleName()); found != loadedHandles.end() && found->second == handle)
        loadedHandles.erase(found);
}

void ResourcesModule::UnloadAllAssetBundle(std::vector<std::string> keepList) {
    CLog::Log(LogTAG::AssetBundles, "ResourcesModule:开始卸载所有资源");
    keepList.push_back("data/config");
    std::vector<std::string> kept;
    for (const auto& name : keepList) {
        const std::string key = BundleNameOf(name);
        // Compared as finished keys, so "Data/Config" and "data/config" count as one.
        if (std::find(kept.begin(), kept.end(), key) != kept.end()) {
            CLog::Log(LogTAG::AssetBundles, "ResourcesModule:资源重复[" + key + "]");
            continue;
        }
        CLog::Log(LogTAG::AssetBundles, "ResourcesModule:保留资源[" + key + "]");
        kept.push_back(key);
    }
    CLog::Log(LogTAG::AssetBundles, "ResourcesModule：开始卸载资源异常，_loaderCache个数[" + std::to_string(loaderCache.size()) +
                                        "]和_loadedAssetBundle个数[" + std::to_string(loadedHandles.size()) + "]");
    // Loads in progress end now, with null, kept or not.
    std::vector<std::shared_ptr<ResLoader>> inProgress(loadingSet.begin(), loadingSet.end());
    inProgress.insert(inProgress.end(), newLoaders.begin(), newLoaders.end());
    for (auto& [name, loader] : loaderCache)
        if (loader->state == LoadState::State_Loading) inProgress.push_back(loader);
    // A loader can be in loadingSet and turn up again in the cache scan. Sorting brings equal
    // pointers together for unique, so each loader is dropped once.
    std::sort(inProgress.begin(), inProgress.end());
    inProgress.erase(std::unique(inProgress.begin(), inProgress.end()), inProgress.end());
    StopQueues();
    for (auto& loader : inProgress) loader->Drop();

    for (auto it = loaderCache.begin(); it != loaderCache.end();) {
        if (std::find(kept.begin(), kept.end(), it->first) != kept.end()) {
            ++it;
            continue;
        }
        if (auto handle = loadedHandles.find(it->first); handle != loadedHandles.end()) {
            // The manager drops the bundle itself: the handle is spent, and a
            // late release of it must not take a reference of a newer load.
            handle->second->Release(false);
            loadedHandles.erase(handle);
        }
        it = loaderCache.erase(it);
    }
    AssetBundleManager::UnloadAllExcept(kept);
}

// "Main" gives "uiatlas/main.spriteatlas.ab". A handle known here is released first, then the
// manager is told to unload the bundle in either case.
void ResourcesModule::UnloadAtlasForce(const std::string& atlasName) {
    const std::string key = BundleNameOf("UIAtlas/" + atlasName + ".spriteatlas");
    if (auto handle = GetBundleInfo(key)) UnloadUnusedBundle(handle);
    else CLog::Warning("图集资源未通过ResourcesModule加载，跳过此步骤");
    AssetBundleManager::ForceUnloadBundle(key);
}

// Also false when there are no bundle services, so DownloadAsset tests for those separately.
bool ResourcesModule::CheckLocalAssetHave(const std::string& bundleName) const {
    return AssetBundleManager::bundleServices && AssetBundleManager::bundleServices->CheckHaveLocalAsset(bundleName);
}

int ResourcesModule::DownloadAsset(const std::string& bundleName, int priority) {
    if (CheckLocalAssetHave(bundleName)) {
        CLog::Log(LogTAG::AssetBundles, "不进行资源下载-因为资源已经存在与本地=" + bundleName);
        return -1;
    }
    if (!AssetBundleManager::bundleServices) {
        CLog::Error("没有资源服务，无法下载=" + bundleName);
        return -1;
    }
    const BundleAssetInfo info = AssetBundleManager::bundleServices->GetAssetBundleInfo(bundleName);
    // The packaged list gives no address: nothing to ask for.
    if (info.RemoteURL().empty() || info.LocalPath().empty()) {
        CLog::Error("资源没有下载地址=" + bundleName);
        return -1;
    }
    // Checked as the new loader checks: a file of another size or content is
    // refused, and one that grows past its size is stopped.
    if (info.MD5.empty() || info.Size == 0) {
        CLog::Error("资源没有大小和MD5，无法校验下载=" + bundleName);
        return -1;
    }
    auto& downloads = Download::DownloadManager::Instance();
    // Looked up by address; a negative result means no task for it is queued yet.
    const int queued = downloads.HaveDownTask(info.RemoteURL());
    if (queued < 0)
        return downloads.AddDownload(info.LocalPath(), info.RemoteURL(), 0, AnyValue(),
                                     Download::DownloadCheck{static_cast<std::int64_t>(info.Size), info.MD5});
    if (downloads.HaveDownTask(queued)) downloads.ChangeDownTaskPriority(queued, priority);
    CLog::Log(LogTAG::AssetBundles, "资源已经在等待下载中" + bundleName);
    return queued;
}

void ResourcesModule::ChangeDownloadPriority(int taskId, int priority) {
    Download::DownloadManager::Instance().ChangeDownTaskPriority(taskId, priority);
}

void ResourcesModule::StopQueues() {
    if (ResourcesMono* runner = routineRunner_.get()) runner->StopAllRoutines();
    loadingSet.clear();
    newLoaders.clear();
    waitingQueue.clear();
    slotHolders.clear();
    // Restored together with clearing slotHolders: loaders no longer listed there return nothing
    // when they finish, so their slots would otherwise be lost.
    freeSlots = MaxLoadingCount;
    hasPendingWork = false;
}

void ResourcesModule::ResetLoaders() {
    StopQueues();
    loadedHandles.clear();
    loaderCache.clear();
}

} // namespace Framework
