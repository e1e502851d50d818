#pragma once
// AssetbundleModule — the old loader's framework module: starts the bundle
// manager, loads the manifest bundle named after the game, turns paths into
// bundle and asset names and keeps what it loaded (assets by bundle and asset
// name, and the sprites and textures LoadHelper makes).
//
// Naming: bundle = path in lower case + ".ab" (templates add ".prefab" first,
// atlases "UIAtlas/" + path + ".spriteatlas", materials "Materials/" + path +
// ".mat"); scenes "scene/" + lower-case path + ".scene.ab". Asset names keep
// their case; a path alone names the asset by its last segment.
//
// Every asset load holds one reference to its bundle for the module's life;
// a failed load gives its reference back. Callbacks are called exactly once,
// with null on failure. Scene loads give their reference back when done.
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/routine/Routine.h"
#include "resources/assetbundle/LoadTask.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kelvo {
class SceneObject;
class Sprite;
class Texture;
} // namespace Kelvo

namespace Framework {

class AssetbundleModule : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.AssetbundleModule";
    const char* ModuleTypeName() const override { return TypeName; }

    int ModulePriority() const override { return 120; }
    void OnModuleInit(const EventArgs& args) override;
    void OnModuleStart() override {}
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override;

    // ---- caches --------------------------------------------------------------
    // Null for a missing entry and for one whose object the engine destroyed.
    std::shared_ptr<Kelvo::BundleAsset> GetLoadedAsset(const std::string& key) const;
    void AddLoadedAsset(const std::string& key, std::shared_ptr<Kelvo::BundleAsset> asset);
    std::shared_ptr<Kelvo::Sprite> GetSprite(const std::string& key) const;
    void AddSprite(const std::string& key, std::shared_ptr<Kelvo::Sprite> sprite);
    std::shared_ptr<Kelvo::Texture> GetTexture2D(const std::string& key) const;
    void AddGetTexture2D(const std::string& key, std::shared_ptr<Kelvo::Texture> texture);

    // ---- loads ---------------------------------------------------------------
    using AssetCallback = std::function<void(std::shared_ptr<Kelvo::BundleAsset>)>;
    // The one place assets are asked of the bundle manager; bundleName is whole.
    void LoadAssetFromBundle(const std::string& bundleName, const std::string& assetName, Kelvo::AssetBundle::KindFilter kind,
                             AssetCallback result);
    template <class T>
    void SynLoadAsset(const std::string& assetBundleName, const std::string& assetName, std::function<void(std::shared_ptr<T>)> result) {
        SynLoadAssetOfKind(assetBundleName, assetName, Kelvo::AssetBundle::KindOf<T>(), [result](std::shared_ptr<Kelvo::BundleAsset> asset) {
            if (result) result(std::dynamic_pointer_cast<T>(asset));
        });
    }
    void SynLoadAssetOfKind(const std::string& assetBundleName, const std::string& assetName, Kelvo::AssetBundle::KindFilter kind,
                            AssetCallback result);
    // A new copy of the template; result gets null when there is none.
    void SynLoadPrefab(const std::string& assetBundleName, std::function<void(Kelvo::SceneObject*)> result, std::string assetName = {});
    void SynLoadSpriteAtlas(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::SpriteAtlas>)> result);
    void SynLoadMaterial(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::TextAsset>)> result);
    // complete gets the active scene's name, or empty text when the load failed.
    void SynLoadScene(const std::string& sceneName, bool isAdditive, std::function<void(const std::string&)> complete,
                      std::function<void(float)> cbProgress = {});
    void LoadSceneFromBundle(const std::string& sceneAssetBundle, const std::string& levelName, bool isAdditive,
                             std::function<void(float)> cbProgress, std::function<void(const std::string&)> complete);

    // ---- awaitable loads (co_await the task, then read its Result) -------------
    // Always asked of the bundle manager: the asset cache is neither read nor
    // filled. Templates are the exception: like SynLoadPrefab they keep the
    // template and hand out a new copy each time.
    template <class T> LoadTaskPtr<std::shared_ptr<T>> LoadAsset(const std::string& assetBundleName, const std::string& assetName) {
        return MapTask(LoadAssetOfKind(assetBundleName, assetName, Kelvo::AssetBundle::KindOf<T>()),
                       [](const std::shared_ptr<Kelvo::BundleAsset>& asset) { return std::dynamic_pointer_cast<T>(asset); });
    }
    LoadTaskPtr<std::shared_ptr<Kelvo::BundleAsset>> LoadAssetOfKind(const std::string& assetBundleName, const std::string& assetName,
                                                                     Kelvo::AssetBundle::KindFilter kind);
    LoadTaskPtr<Kelvo::SceneObject*> LoadPrefab(const std::string& assetBundleName, std::string assetName = {});
    LoadTaskPtr<std::shared_ptr<Kelvo::SpriteAtlas>> LoadSpriteAtlas(const std::string& assetBundleName);
    LoadTaskPtr<std::shared_ptr<Kelvo::TextAsset>> LoadMaterial(const std::string& assetBundleName);
    // Result: whether the scene came in. The task's progress follows the load
    // (cbProgress hears the same values), ending at 1.
    LoadTaskPtr<bool> LoadScene(const std::string& sceneName, bool isAdditive, std::function<void(float)> cbProgress = {});

    static std::string BundleNameOf(const std::string& path);
    static std::string LastSegment(const std::string& path);

private:
    static Kelvo::Routine InitRoutine(AssetbundleModule* self);
    static Kelvo::Routine AssetRoutine(std::string bundleName, std::string assetName, Kelvo::AssetBundle::KindFilter kind, AssetCallback result);
    static Kelvo::Routine SceneRoutine(std::string bundleName, std::string levelName, bool isAdditive, std::function<void(float)> cbProgress,
                                       std::function<void(const std::string&)> complete);

    std::map<std::string, std::shared_ptr<Kelvo::BundleAsset>> loadedAssets;
    std::map<std::string, std::shared_ptr<Kelvo::Sprite>> spriteCache;
    std::map<std::string, std::shared_ptr<Kelvo::Texture>> textureCache;
};

inline const bool kAssetbundleModuleRegistered = GameFrameEntry::RegisterModuleType<AssetbundleModule>();

} // namespace Framework
