/*
 * Turns short asset names into full paths and passes each request to a module of the game frame,
 * provided the old loader is active. Each load asks CheckLoaderMode first; on a refusal the
 * callback is dropped without being run, so a caller waiting for it gets no signal from here.
 * Otherwise the callback and its arguments are moved on to the module. No state is kept here, so
 * the loads may be called in any order.
 */
#include "resources/assetbundle/ResLoadHelper.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/loader/ResourcesModule.h"

namespace Framework {

namespace {
ResourcesModule& Module() { return GameFrameEntry::GetModule<ResourcesModule>(); }
} // namespace

// True means the load may go on. The setting is read on every call, so a change takes effect with
// the next load.
bool ResLoadHelper::CheckLoaderMode() {
    if (!AppSetting::UseNewRes) return true;
    CLog::Error("当前使用的是新资源加载，请使用NewResLoadHelper");
    return false;
}

void ResLoadHelper::LoadPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    // A name such as "UI/Main" is requested as "Prefabs/UI/Main"; LoadPrefabOri itself adds no
    // folder.
    LoadPrefabOri("Prefabs/" + assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadPrefabOri(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    Module().LoadPrefab(assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadModelPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    Module().LoadPrefab("Model/" + assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadTexture(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    // Only the folder is added, so the name must bring its extension: "Rock.png" becomes
    // "Textures/Rock.png".
    Module().LoadAsset("Textures/" + assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadMaterial(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    // The extension is added here: "Rock" becomes "Materials/Rock.mat", while "Rock.mat" would
    // become "Materials/Rock.mat.mat".
    Module().LoadAsset("Materials/" + assetBundleName + ".mat", std::move(callback), std::move(args));
}

std::shared_ptr<ResLoader> ResLoadHelper::LoadAsset(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadAsset(assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadAssetNow(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    Module().LoadAssetImmediate(assetBundleName, std::move(callback), std::move(args));
}

void ResLoadHelper::LoadAssetNoExtName(const std::string& assetBundleName, LoadAssetCompleteHandler callback, EventArgs args) {
    if (!CheckLoaderMode()) return;
    Module().LoadAssetNoExtName(assetBundleName, std::move(callback), std::move(args));
}

std::shared_ptr<ResLoader> ResLoadHelper::LoadScene(const std::string& sceneName, LoadAssetCompleteHandler callback, bool isAdditive,
                                                    LoadProgressHandler cbProgress) {
    // Null tells the caller that the request was refused, so the result must be tested before use.
    if (!CheckLoaderMode()) return nullptr;
    return Module().LoadScene(sceneName, std::move(callback), isAdditive, std::move(cbProgress));
}

void ResLoadHelper::LoadSpriteAtlas(const std::string& uiAtlasName, std::function<void(std::shared_ptr<Kelvo::SpriteAtlas>)> callBack) {
    if (!CheckLoaderMode()) return;
    GameFrameEntry::GetModule<AssetbundleModule>().SynLoadSpriteAtlas(uiAtlasName, std::move(callBack));
}

} // namespace Framework
