/*
 * Loads assets, prefab copies and scenes out of asset bundles, by callback or as awaitable tasks.
 * The waiting is done in routines that run on the AssetBundleManager component, so OnModuleInit
 * has to come before the loads; without that component a load answers at once with null or an
 * empty name. SynLoadAssetOfKind looks in loadedAssets first and stores what it fetches, while
 * LoadAssetOfKind goes straight to the bundle. The task versions pass in a callback that completes
 * a shared LoadTask. Shutdown drops the caches before it closes the manager.
 */
#include "resources/assetbundle/AssetbundleModule.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"

#include <sstream>

namespace Framework {

// Lower-cases the path but not the extension: "UI/Icon.png" becomes "ui/icon.png" followed by
// ExtName.
std::string AssetbundleModule::BundleNameOf(const std::string& path) { return StringTools::ToLower(path) + AppSetting::ExtName; }

// "ui/common/Main" gives "Main", a path without a slash comes back whole, and one that ends in a
// slash gives empty text.
std::string AssetbundleModule::LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ---- life cycle -----------------------------------------------------------------

void AssetbundleModule::OnModuleInit(const EventArgs&) {
    // A second init loads nothing again but still reports completion, so a caller waiting for the
    // callback is not left hanging.
    if (IsInitialized) {
        if (InitCompleteCallback) InitCompleteCallback();
        return;
    }
    AssetBundleManager::logMode = LogMode::JustErrors;
    AssetBundleManager::Initialize();
    spriteCache.clear();
    textureCache.clear();
    // The routine needs the manager's component to run on, so Initialize has to come first.
    AssetBundleManager::component()->StartRoutine(InitRoutine(this));
}

Kelvo::Routine AssetbundleModule::InitRoutine(AssetbundleModule* self) {
    const std::string game = AppSetting::DodeZazuName();
    const auto manifest = AssetBundleManager::LoadManifest(game);
    // The predicate holds a raw pointer; the manifest handle in the routine's frame keeps it valid
    // through the wait.
    co_await Kelvo::WaitUntil([waited = manifest.get()] { return waited->IsDone(); });
    if (manifest->failed()) CLog::Error(game + "的Manifest文件加载失败：" + manifest->error());
    // Set after a failed manifest too: the error is logged, and the completion callback still runs
    // so that startup goes on.
    self->IsInitialized = true;
    co_await Kelvo::WaitFrame();
    co_await Kelvo::WaitFrame();
    CLog::Log(LogTAG::AssetBundles, "AssetbundleModule初始化完成");
    if (self->InitCompleteCallback) {
        // Calls a copy, so the callback may replace or clear InitCompleteCallback while it runs.
        auto callback = self->InitCompleteCallback;
        callback();
    }
}

void AssetbundleModule::OnModuleShutdown() {
    // The caches let go of their assets while the manager still exists. Clearing IsInitialized
    // makes the next OnModuleInit run in full.
    spriteCache.clear();
    textureCache.clear();
    loadedAssets.clear();
    AssetBundleManager::Shutdown();
    IsInitialized = false;
}

// ---- caches ---------------------------------------------------------------------

std::shared_ptr<Kelvo::BundleAsset> AssetbundleModule::GetLoadedAsset(const std::string& key) const {
    const auto found = loadedAssets.find(key);
    // A null entry or an asset no longer alive counts as a miss, so the caller loads it again.
    return found != loadedAssets.end() && found->second && found->second->alive() ? found->second : nullptr;
}

void AssetbundleModule::AddLoadedAsset(const std::string& key, std::shared_ptr<Kelvo::BundleAsset> asset) { loadedAssets[key] = std::move(asset); }

// Unlike GetLoadedAsset, the sprite and texture lookups return the stored pointer without asking
// whether the asset is still alive.
std::shared_ptr<Kelvo::Sprite> AssetbundleModule::GetSprite(const std::string& key) const {
    const auto found = spriteCache.find(key);
    return found == spriteCache.end() ? nullptr : found->second;
}

void AssetbundleModule::AddSprite(const std::string& key, std::shared_ptr<Kelvo::Sprite> sprite) { spriteCache[key] = std::move(sprite); }

std::shared_ptr<Kelvo::Texture> AssetbundleModule::GetTexture2D(const std::string& key) const {
    const auto found = textureCache.find(key);
    return found == textureCache.end() ? nullptr : found->second;
}

// Only stores, replacing an earlier texture under the key, and hands nothing back.
void AssetbundleModule::AddGetTexture2D(const std::string& key, std::shared_ptr<Kelvo::Texture> texture) {
    textureCache[key] = std::move(texture);
}

// ---- loads ----------------------------------------------------------------------

void AssetbundleModule::LoadAssetFromBundle(const std::string& bundleName, const std::string& assetName, Kelvo::AssetBundle::KindFilter kind,
                                            AssetCallback result) {
    // Expects the finished bundle name, as BundleNameOf builds it. Without a manager the callback
    // runs with null before this call returns, so callers must be ready for an immediate answer.
    AssetBundleManager* runner = AssetBundleManager::component();
    if (!runner) {
        CLog::Error("加载资源失败:" + bundleName + "  AssName:" + assetName);
        if (result) result(nullptr);
        return;
    }
    runner->StartRoutine(AssetRoutine(bundleName, assetName, std::move(kind), std::move(result)));
}

// Takes its arguments by value: the routine outlives the call that started it, and references to
// the caller's strings would dangle after the first wait.
Kelvo::Routine AssetbundleModule::AssetRoutine(std::string bundleName, std::string assetName, Kelvo::AssetBundle::KindFilter kind,
                                               AssetCallback result) {
    const auto operation = AssetBundleManager::LoadAssetAsync(bundleName, assetName, std::move(kind));
    // An operation that is already done skips the wait.
    if (!operation->IsDone()) co_await Kelvo::WaitUntil([waited = operation.get()] { return waited->IsDone(); });
    auto asset = operation->GetAsset<Kelvo::BundleAsset>();
    if (!asset) {
        CLog::Error("加载资源失败:" + bundleName + "  AssName:" + assetName);
        // Nothing holds the bundle for this load.
        AssetBundleManager::UnloadAssetBundle(operation->bundleName());
    }
    // Runs after a failure too, with null, so every load that has a callback gets an answer.
    if (result) result(std::move(asset));
}

// ---- awaitable loads --------------------------------------------------------------

LoadTaskPtr<std::shared_ptr<Kelvo::BundleAsset>> AssetbundleModule::LoadAssetOfKind(const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  Kelvo::AssetBundle::KindFilter kind) {
    // The callback shares ownership of the task, so it lives until the load ends even if the
    // caller drops it. A failed load completes it with null.
    auto task = std::make_shared<LoadTask<std::shared_ptr<Kelvo::BundleAsset>>>();
    LoadAssetFromBundle(BundleNameOf(assetBundleName), assetName, std::move(kind),
                        [task](std::shared_ptr<Kelvo::BundleAsset> asset) { task->Complete(std::move(asset)); });
    return task;
}

// The task completes with a new copy of the prefab, or null. An empty asset name is filled in by
// SynLoadPrefab.
LoadTaskPtr<Kelvo::SceneObject*> AssetbundleModule::LoadPrefab(const std::string& assetBundleName, std::string assetName) {
    auto task = std::make_shared<LoadTask<Kelvo::SceneObject*>>();
    SynLoadPrefab(assetBundleName, [task](Kelvo::SceneObject* copy) { task->Complete(copy); }, std::move(assetName));
    return task;
}

LoadTaskPtr<std::shared_ptr<Kelvo::SpriteAtlas>> AssetbundleModule::LoadSpriteAtlas(const std::string& assetBundleName) {
    // "Shop/Main" asks for the asset "Main" in the bundle of UIAtlasDir + "Shop/Main.spriteatlas".
    return LoadAsset<Kelvo::SpriteAtlas>(std::string(AppSetting::UIAtlasDir) + assetBundleName + ".spriteatlas", LastSegment(assetBundleName));
}

LoadTaskPtr<std::shared_ptr<Kelvo::TextAsset>> AssetbundleModule::LoadMaterial(const std::string& assetBundleName) {
    // Materials are loaded as text assets: "ui/Glow" asks for "Glow" in "Materials/ui/Glow.mat".
    return LoadAsset<Kelvo::TextAsset>("Materials/" + assetBundleName + ".mat", LastSegment(assetBundleName));
}

LoadTaskPtr<bool> AssetbundleModule::LoadScene(const std::string& sceneName, bool isAdditive, std::function<void(float)> cbProgress) {
    auto task = std::make_shared<LoadTask<bool>>();
    // The progress callback watches the task without owning it, so only the completion callback
    // keeps the task alive during the load.
    std::weak_ptr<LoadTask<bool>> watched = task;
    // An empty scene name is how the callback version reports failure; here it becomes false.
    SynLoadScene(sceneName, isAdditive, [task](const std::string& active) { task->Complete(!active.empty()); },
                 [watched, cbProgress = std::move(cbProgress)](float progress) {
                     if (auto live = watched.lock()) live->SetProgress(progress);
                     if (cbProgress) cbProgress(progress);
                 });
    return task;
}

// ---- callback loads -----------------------------------------------------------------

void AssetbundleModule::SynLoadAssetOfKind(const std::string& assetBundleName, const std::string& assetName,
                                           Kelvo::AssetBundle::KindFilter kind, AssetCallback result) {
    const std::string bundleName = BundleNameOf(assetBundleName);
    // The kind is not part of the key, so requests for different kinds of one asset share an
    // entry.
    const std::string key = bundleName + assetName;
    if (auto cached = GetLoadedAsset(key)) {
        // A cached asset may have been loaded under another kind, so the filter is applied again
        // and a mismatch answers null. An empty filter accepts everything.
        if (result) result(kind && !kind(*cached) ? nullptr : cached);
        return;
    }
    // The lambda uses this module when the load ends, so the module must outlive its running
    // loads.
    LoadAssetFromBundle(bundleName, assetName, std::move(kind), [this, key, result](std::shared_ptr<Kelvo::BundleAsset> asset) {
        // Stored before the callback runs, so a callback that asks for the same asset already
        // finds it. A failed load stores null, which GetLoadedAsset treats as a miss.
        AddLoadedAsset(key, asset);
        if (result) result(std::move(asset));
    });
}

void AssetbundleModule::SynLoadPrefab(const std::string& assetBundleName, std::function<void(Kelvo::SceneObject*)> result, std::string assetName) {
    // Taken before ".prefab" is added: "Shop/ItemCell" looks for "ItemCell" in the bundle of
    // "Shop/ItemCell.prefab".
    if (assetName.empty()) assetName = LastSegment(assetBundleName);
    SynLoadAsset<Kelvo::TemplateAsset>(assetBundleName + ".prefab", assetName, [result](std::shared_ptr<Kelvo::TemplateAsset> source) {
        // Each request makes its own copy; the template stays shared. A missing or dead template
        // gives null.
        Kelvo::SceneObject* copy = source && source->alive() ? Kelvo::Object::Instantiate(*source->source()) : nullptr;
        if (copy) {
            // The copy takes the name in the template's root object, or the asset's name if the
            // root has none or it is not a string.
            const auto& root = source->source()->root();
            copy->setName(root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : source->name());
        }
        if (result) result(copy);
    });
}

void AssetbundleModule::SynLoadSpriteAtlas(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::SpriteAtlas>)> result) {
    SynLoadAsset<Kelvo::SpriteAtlas>(std::string(AppSetting::UIAtlasDir) + assetBundleName + ".spriteatlas", LastSegment(assetBundleName),
                                     std::move(result));
}

void AssetbundleModule::SynLoadMaterial(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::TextAsset>)> result) {
    SynLoadAsset<Kelvo::TextAsset>("Materials/" + assetBundleName + ".mat", LastSegment(assetBundleName), std::move(result));
}

void AssetbundleModule::SynLoadScene(const std::string& sceneName, bool isAdditive, std::function<void(const std::string&)> complete,
                                     std::function<void(float)> cbProgress) {
    // Only the bundle name is lower-cased. "Battle/Arena" looks under "scene/battle/arena" plus
    // both extensions, while the level name stays "Arena".
    const std::string bundleName = "scene/" + StringTools::ToLower(sceneName) + ResourcesModule::SceneExtension + AppSetting::ExtName;
    // The two callbacks change places here: LoadSceneFromBundle takes progress before completion.
    LoadSceneFromBundle(bundleName, LastSegment(sceneName), isAdditive, std::move(cbProgress), std::move(complete));
}

void AssetbundleModule::LoadSceneFromBundle(const std::string& sceneAssetBundle, const std::string& levelName, bool isAdditive,
                                            std::function<void(float)> cbProgress, std::function<void(const std::string&)> complete) {
    AssetBundleManager* runner = AssetBundleManager::component();
    if (!runner) {
        // Empty text stands for failure, the same answer SceneRoutine gives when a load fails.
        if (complete) complete(std::string());
        return;
    }
    runner->StartRoutine(SceneRoutine(sceneAssetBundle, levelName, isAdditive, std::move(cbProgress), std::move(complete)));
}

Kelvo::Routine AssetbundleModule::SceneRoutine(std::string bundleName, std::string levelName, bool isAdditive,
                                               std::function<void(float)> cbProgress, std::function<void(const std::string&)> complete) {
    const double started = Kelvo::Time::realtimeSinceStartup();
    const auto operation = AssetBundleManager::LoadLevelAsync(bundleName, levelName, isAdditive);
    // Reports progress once per frame end. Progress may reach 1 before the operation is done, so
    // the loop after this one waits out the rest without reporting.
    while (operation->Progress() < 1.0f && !operation->IsDone()) {
        co_await Kelvo::WaitForEndOfFrame();
        if (cbProgress) cbProgress(operation->Progress());
    }
    while (!operation->IsDone()) co_await Kelvo::WaitFrame();
    // The bundle is given back once the operation is done and before the result is examined, so
    // success and failure both release it.
    AssetBundleManager::UnloadAssetBundle(operation->bundleName());
    if (operation->failed()) {
        CLog::Error("场景加载失败：" + levelName + "，" + operation->error());
        if (complete) complete(std::string());
        co_return;
    }
    // The loop above can end with its last report below 1, so the full value is sent here, ahead
    // of the completion callback.
    if (cbProgress) cbProgress(1.0f);
    std::ostringstream elapsed;
    elapsed << Kelvo::Time::realtimeSinceStartup() - started;
    Kelvo::Log::Info("Finished loading scene " + levelName + " in " + elapsed.str() + " seconds");
    // The callback gets the name of the active scene, which after an additive load need not be
    // levelName.
    const auto active = Kelvo::SceneManager::GetActiveScene();
    const std::string activeName = active ? active->name() : std::string();
    Kelvo::Log::Info("当前场景 " + activeName);
    if (complete) complete(activeName);
}

} // namespace Framework
