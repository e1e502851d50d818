#include "resources/newloader/NewResLoadHelper.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/StringTools.h"

namespace Framework {

bool NewResLoadHelper::CheckLoaderMode() {
    if (AppSetting::UseNewRes) return true;
    CLog::Error("当前使用的是旧资源加载，请使用ResLoadHelper");
    return false;
}

NewResLoadHelper::HandlePtr NewResLoadHelper::Refused() {
    auto handle = std::make_shared<Package::AssetHandle>();
    handle->Fail("当前使用的是旧资源加载");
    return handle;
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadAsset(const std::string& location, AssetCallback callback, Package::LoadArgs args) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadAsset(location, std::move(callback), std::move(args));
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadPrefab(const std::string& name, AssetCallback callback, Package::LoadArgs args) {
    if (!CheckLoaderMode()) return nullptr;
    return LoadPrefabOri("Prefabs/" + name, std::move(callback), std::move(args));
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadPrefabOri(const std::string& path, AssetCallback callback, Package::LoadArgs args) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadPrefab(path, std::move(callback), std::move(args));
}

void NewResLoadHelper::LoadTexture(const std::string& name, AssetCallback callback, Package::LoadArgs args) {
    if (!CheckLoaderMode()) return;
    Module().LoadAsset("Textures/" + name, std::move(callback), std::move(args));
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadMaterial(const std::string& name, AssetCallback callback, Package::LoadArgs args) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadAsset("Materials/" + name + ".mat", std::move(callback), std::move(args));
}

std::shared_ptr<Package::AllAssetsHandle> NewResLoadHelper::LoadAllAssets(const std::string& location,
                                                                          YOResourcesModule::AllAssetsCallback callback) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadAllAssets(location, std::move(callback));
}

std::shared_ptr<Package::SceneHandle> NewResLoadHelper::LoadScene(const std::string& sceneName,
                                                                  YOResourcesModule::SceneCallback callback, bool additive,
                                                                  YOResourcesModule::LoadProgressHandler progress) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadScene(sceneName, std::move(callback), additive, std::move(progress));
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadSpriteAtlas(const std::string& atlasName, AtlasCallback callback) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadSpriteAtlas(atlasName, [callback](const HandlePtr& handle) {
        if (callback) callback(handle->AssetObject<Kelvo::SpriteAtlas>());
    });
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadSpriteAtlasAsync(const std::string& atlasName) {
    if (!CheckLoaderMode()) return Refused();
    return Module().LoadAssetAsync<Kelvo::SpriteAtlas>(StringTools::ToLower("UIAtlas/" + atlasName + ".spriteatlas"));
}

NewResLoadHelper::HandlePtr NewResLoadHelper::LoadTextureAsync(const std::string& name) {
    if (!CheckLoaderMode()) return Refused();
    return Module().LoadAssetAsync<Kelvo::TextureAsset>("Textures/" + name + ".png");
}

} // namespace Framework
