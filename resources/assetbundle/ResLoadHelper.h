#pragma once
// ResLoadHelper — how game code loads assets while the old loader is in use:
// short names get their folder and extension, and the request goes to the
// resources module (atlases to the asset-bundle module). Under the new loader
// every call logs one error and does nothing; LoadAsset then returns null.
#include "resources/loader/ResLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvo { class SpriteAtlas; }

namespace Framework {

class ResLoadHelper {
public:
    static bool CheckLoaderMode();

    static void LoadPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadPrefabOri(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadModelPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadTexture(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadMaterial(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static std::shared_ptr<ResLoader> LoadAsset(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadAssetNow(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static void LoadAssetNoExtName(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args = {});
    static std::shared_ptr<ResLoader> LoadScene(const std::string& sceneName, LoadAssetCompleteHandler callback, bool isAdditive,
                                                LoadProgressHandler cbProgress = {});
    static void LoadSpriteAtlas(const std::string& uiAtlasName, std::function<void(std::shared_ptr<Kelvo::SpriteAtlas>)> callBack);
};

} // namespace Framework
