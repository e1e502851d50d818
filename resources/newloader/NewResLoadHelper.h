#pragma once
// NewResLoadHelper — the static facade game code loads through while the new
// loader is in use (AppSetting::UseNewRes). It adds the folder prefixes and
// extensions of short names and forwards to YOResourcesModule. Under the old
// loader every load but LoadAssetSync and UnloadUnusedAssets logs
// "当前使用的是旧资源加载，请使用ResLoadHelper" once and starts nothing:
// callback loads return null and never call back, awaitable loads return a
// handle that has already failed.
#include "resources/newloader/YOResourcesModule.h"

#include "framework/module/GameFrameEntry.h"

namespace Framework {

class NewResLoadHelper {
public:
    using AssetCallback = YOResourcesModule::AssetCallback;
    using AtlasCallback = std::function<void(const std::shared_ptr<Kelvo::SpriteAtlas>&)>;
    using HandlePtr = std::shared_ptr<Package::AssetHandle>;

    static HandlePtr LoadAsset(const std::string& location, AssetCallback callback, Package::LoadArgs args = {});
    static HandlePtr LoadPrefab(const std::string& name, AssetCallback callback, Package::LoadArgs args = {});
    static HandlePtr LoadPrefabOri(const std::string& path, AssetCallback callback, Package::LoadArgs args = {});
    static void LoadTexture(const std::string& name, AssetCallback callback, Package::LoadArgs args = {});
    static HandlePtr LoadMaterial(const std::string& name, AssetCallback callback, Package::LoadArgs args = {});
    static std::shared_ptr<Package::AllAssetsHandle> LoadAllAssets(const std::string& location,
                                                                   YOResourcesModule::AllAssetsCallback callback);
    static std::shared_ptr<Package::SceneHandle> LoadScene(const std::string& sceneName, YOResourcesModule::SceneCallback callback,
                                                           bool additive, YOResourcesModule::LoadProgressHandler progress);
    static HandlePtr LoadSpriteAtlas(const std::string& atlasName, AtlasCallback callback);
    static HandlePtr LoadSpriteAtlasAsync(const std::string& atlasName);
    static HandlePtr LoadTextureAsync(const std::string& name);
    template <class T> static HandlePtr LoadAssetAsync(const std::string& location) {
        if (!CheckLoaderMode()) return Refused();
        return Module().LoadAssetAsync<T>(location);
    }
    template <class T> static HandlePtr LoadAssetSync(const std::string& location) {
        return Module().LoadAssetSync<T>(location);
    }
    static void UnloadUnusedAssets() { Module().UnloadUnusedAssets(); }

    // True while the new loader is in use; otherwise logs why and gives false.
    static bool CheckLoaderMode();

private:
    static YOResourcesModule& Module() { return GameFrameEntry::GetModule<YOResourcesModule>(); }
    static HandlePtr Refused();
};

} // namespace Framework
