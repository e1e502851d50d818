#pragma once
// LoadHelper — short-name loads in front of the asset-bundle module: fixed
// folders and extensions, a load id for every callback load, and sprites and
// atlas-sprite textures made once and kept in the module's caches. Results
// arrive through callbacks (null when nothing was found), inside the call
// when the module already holds the object. The id callback always runs
// before the completion callback.
#include <functional>
#include <memory>
#include <string>

namespace Kelvo {
class SceneObject;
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
    // A sprite over the whole texture "Textures/<name>.png", pivot at the
    // bottom-left, cached by the name as given.
    static void LoadSprite(const std::string& assetBundleName, std::function<void(std::shared_ptr<Kelvo::Sprite>)> result);
    // The pixels of one sprite of an atlas as a texture, cached by atlas and
    // sprite name (sprites of one name in two atlases are two entries).
    static void LoadTexture2DForAtlas(const std::string& uiAtlas, const std::string& spriteName,
                                      std::function<void(std::shared_ptr<Kelvo::Texture>)> result);

    // Text before the first '.' of the last path segment.
    static std::string AssetNameOf(const std::string& path);

    static void ResetLoadIdsForTests(int value) { loadIdCounter = value; }

private:
    static inline int loadIdCounter = 0;
};

} // namespace Framework
