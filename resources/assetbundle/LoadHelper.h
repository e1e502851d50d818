#pragma once
// LoadHelper — short-name loads in front of the asset-bundle module: fixed
// folders and extensions, a load id for every callback load, and sprites and
// atlas-sprite textures made once and kept in the module's caches. Results
// arrive through callbacks (null when nothing was found), inside the call
// when the module already holds the object. The id callback always runs
// before the completion callback.
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/assetbundle/LoadTask.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class AudioClip;
class SceneObject;
class SoundAsset;
class Sprite;
class Texture;
} // namespace Kelvo

namespace Framework {

class LoadHelper {
public:
    using IdCallback = std::function<void(int loadId)>;

    // 1, 2, ... 2147483646, then 0 again; never 2147483647.
    static int NextLoadId();

    static void LoadPrefab(const std::string& PrefabsName, std::function<void(int, Kelvo::SceneObject*)> CallBack, IdCallback LoadTakId = {});
    static void LoadModelPrefab(const std::string& PrefabsName, std::function<void(int, Kelvo::SceneObject*)> CallBack,
                                IdCallback LoadTakId = {});
    static void LoadTexture(const std::string& assetBundleName, std::function<void(int, std::shared_ptr<Kelvo::Texture>)> CallBack,
                            IdCallback LoadTakId = {});
    // An asset of kind T from the bundle path as given; the asset name is the
    // text before the first '.' of the last segment when none is given.
    template <class T>
    static void LoadAsset(const std::string& assetBundleName, std::function<void(int, std::shared_ptr<T>)> CallBack,
                          IdCallback LoadTakId = {}, const std::string& assetName = {}) {
        WithId(std::move(LoadTakId), [&](int id) {
            Module().template SynLoadAsset<T>(assetBundleName, assetName.empty() ? AssetNameOf(assetBundleName) : assetName,
                                              [id, CallBack](std::shared_ptr<T> asset) {
                                                  if (CallBack) CallBack(id, std::move(asset));
                                              });
        });
    }
    // CallBack gets the id once the scene is in (also when it failed to load).
    static void LoadScene(const std::string& sceneName, std::function<void(int)> CallBack, IdCallback LoadTakId = {},
                          bool isAdditive = false, std::function<void(float)> cbProgress = {});
    // A sprite over the whole texture "Textures/<name>.png", pivot at the
    // bottom-left, cached by the name as given.
    static void LoadSprite(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result);
    // The same from a full asset path ("Textures/Icon.png"): the asset is the
    // last segment before its last '.'; a path without one gives null. Shares
    // LoadSprite's cache.
    static void LoadSpriteForAll(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result);
    // The sprite both loaders make of a single texture: the whole texture,
    // pivot at the bottom-left, named like the texture; null for none.
    static std::shared_ptr<Kelvo::Sprite> SpriteOverTexture(const std::shared_ptr<Kelvo::Texture>& texture);
    // The pixels of one sprite of an atlas as a texture, cached by atlas and
    // sprite name (sprites of one name in two atlases are two entries).
    static void LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName,
                                      std::function<void(std::shared_ptr<Kelvo::Texture>)> result);

    // ---- awaitable forms (co_await the task, then read its Result) ------------
    // These ask the module past its asset cache; the sprite and atlas-texture
    // caches still answer first.
    static LoadTaskPtr<Kelvo::SceneObject*> LoadPrefab(const std::string& PrefabsName);
    static LoadTaskPtr<Kelvo::SceneObject*> LoadModelPrefab(const std::string& PrefabsName);
    static LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadTexture(const std::string& assetBundleName);
    static LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadSprite(const std::string& assetBundleName);
    static LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> LoadSpriteForAll(const std::string& assetBundleName);
    static LoadTaskPtr<std::shared_ptr<Kelvo::Texture>> LoadTexture2DForAtlas(const std::string& uiAtlas,
                                                                              const std::string& spriteName);
    // A playable clip of the sound at the bundle path as given
    // ("Audio/Once/click.ogg": the bundle audio/once/click.ogg.ab, the asset
    // "click"); null, after the module's error line, when there is none.
    static LoadTaskPtr<std::shared_ptr<Kelvo::AudioClip>> LoadSound(const std::string& assetBundleName);
    // The clip both loaders make of a bundle's sound; null for none.
    static std::shared_ptr<Kelvo::AudioClip> ClipOf(const std::shared_ptr<Kelvo::SoundAsset>& sound);
    // Result: whether the scene came in; the task's progress follows the load.
    static LoadTaskPtr<bool> LoadScene(const std::string& sceneName, bool isAdditive = false,
                                       std::function<void(float)> cbProgress = {});
    template <class T>
    static LoadTaskPtr<std::shared_ptr<T>> LoadAsset(const std::string& assetBundleName, const std::string& assetName = {}) {
        return Module().template LoadAsset<T>(assetBundleName, assetName.empty() ? AssetNameOf(assetBundleName) : assetName);
    }

    // Text before the first '.' of the last path segment.
    static std::string AssetNameOf(const std::string& path);

    static void ResetLoadIdsForTests(int value) { loadIdCounter = value; }

private:
    static AssetbundleModule& Module();
    // Takes an id, hands it out first, then starts the load.
    template <class Start> static void WithId(IdCallback LoadTakId, Start start) {
        const int id = NextLoadId();
        if (LoadTakId) LoadTakId(id);
        start(id);
    }
    static LoadTaskPtr<std::shared_ptr<Kelvo::Sprite>> SpriteFrom(const std::string& bundlePath, const std::string& assetName,
                                                                  const std::string& key);

    static inline int loadIdCounter = 0;
};

} // namespace Framework
