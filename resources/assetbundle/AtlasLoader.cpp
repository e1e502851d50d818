/*
 * Connects the engine's atlas requests to the old loader while the component is enabled. A request
 * is first looked up in the bundles already loaded; on a miss, with automatic loading on, it joins
 * a waiting list under its atlas name, and the first on the list starts the load. When that load
 * ends, the list is taken off and answered with one result.
 */
#include "resources/assetbundle/AtlasLoader.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/scene/ComponentRegistry.h"
#include "resources/assetbundle/ResLoadHelper.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(AtlasLoader)

std::string AtlasLoader::BundleNameOf(const std::string& atlasName) {
    // OnAtlasRequested loads by this same path, so the two have to change together.
    return ResourcesModule::BundleNameOf(std::string(AppSetting::UIAtlasDir) + atlasName + ".spriteatlas");
}

void AtlasLoader::OnEnable() {
    // A nonzero subscription_ means already subscribed; a second Add would handle each request
    // twice.
    if (AppSetting::UseNewRes || subscription_) return;
    subscription_ = Kelvo::SpriteAtlasManager::atlasRequested().Add(
        [this](const std::string& atlasName, Kelvo::SpriteAtlasManager::AtlasCallback callback) { OnAtlasRequested(atlasName, std::move(callback)); });
}

void AtlasLoader::OnDisable() {
    if (!subscription_) return;
    Kelvo::SpriteAtlasManager::atlasRequested().Remove(subscription_);
    subscription_ = 0;
}

void AtlasLoader::OnAtlasRequested(const std::string& atlasName, Kelvo::SpriteAtlasManager::AtlasCallback callback) {
    CLog::Log(LogTAG::AssetBundles, "RequestAtlas:" + atlasName);
    auto atlas = FindLoadedAtlas(BundleNameOf(atlasName), atlasName);
    if (atlas || !isAutoLoaderAtlas) {
        if (callback) callback(std::move(atlas));
        return;
    }
    auto& waiting = pendingCallbacks[atlasName];
    waiting.push_back(std::move(callback));
    // The size counts this request too: 1 means it opened the list and must start the load.
    if (waiting.size() > 1) return; // the load is under way
    CLog::Log(atlasName + "图集未找到，重新加载");
    // The component may be gone when the load ends, so the callback tests a reference instead of
    // using a bare this.
    Kelvo::ObjectRef<AtlasLoader> self(this);
    const auto loader = ResLoadHelper::LoadAsset(std::string(AppSetting::UIAtlasDir) + atlasName + ".spriteatlas",
                                                 [self, atlasName](const std::shared_ptr<ResourcesInfo>& handle) {
                                                     if (AtlasLoader* alive = self.get()) alive->OnAtlasLoaded(atlasName, handle);
                                                 });
    if (!loader) OnAtlasLoaded(atlasName, nullptr);
}

std::shared_ptr<Kelvo::SpriteAtlas> AtlasLoader::FindLoadedAtlas(const std::string& bundleName, const std::string& assetName) {
    const auto bundle = AssetBundleManager::GetLoadedAssetBundle(bundleName);
    if (!bundle) {
        CLog::Log(LogTAG::AssetBundles, "图集资源包未加载：" + bundleName);
        return nullptr;
    }
    auto atlas = bundle->m_AssetBundle->LoadAsset<Kelvo::SpriteAtlas>(assetName);
    if (!atlas) CLog::Log(LogTAG::AssetBundles, "图集资源加载失败：" + assetName);
    return atlas;
}

void AtlasLoader::OnAtlasLoaded(const std::string& atlasName, const std::shared_ptr<ResourcesInfo>& handle) {
    auto atlas = handle ? std::dynamic_pointer_cast<Kelvo::SpriteAtlas>(handle->mainObject()) : nullptr;
    if (atlas) CLog::Log("图集重新加载成功：" + atlas->name());
    else CLog::Warning("图集加载失败");
    // The list is moved out and its entry erased before the callbacks run, so one that asks for
    // the same atlas again opens a new list.
    auto waiting = std::move(pendingCallbacks[atlasName]);
    pendingCallbacks.erase(atlasName);
    for (auto& callback : waiting)
        if (callback) callback(atlas);
}

} // namespace Framework
