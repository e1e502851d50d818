#include "resources/newloader/SelectedLoader.h"

#include "data/settings/AppSetting.h"
#include "engine/audio/AudioClip.h"
#include "resources/assetbundle/LoadHelper.h"
#include "resources/assetbundle/ResLoadHelper.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesInfo.h"
#include "resources/newloader/NewResLoadHelper.h"

namespace Framework {

void SelectedLoader::LoadAsset(const std::string& path, AssetDone done, bool now) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadAsset(path, [done](const std::shared_ptr<Package::AssetHandle>& handle) { done(handle->mainObject); });
        return;
    }
    auto forward = [done](const std::shared_ptr<ResourcesInfo>& info) { done(info ? info->mainObject() : nullptr); };
    if (now) ResLoadHelper::LoadAssetNow(path, forward);
    else ResLoadHelper::LoadAsset(path, forward);
}

// Both facades put "Prefabs/" in front and go on as LoadPrefabOri.
void SelectedLoader::InstantiatePrefab(const std::string& name, ObjectDone done) {
    InstantiatePrefabOri("Prefabs/" + name, std::move(done));
}

void SelectedLoader::InstantiatePrefabOri(const std::string& path, ObjectDone done) {
    LoadPrefabOri(path, [done](const std::shared_ptr<Kelvo::BundleAsset>& main) {
        done(ResourcesInfo::InstantiateTemplate(main, true));
    });
}

void SelectedLoader::LoadPrefabOri(const std::string& path, AssetDone done) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadPrefabOri(path, [done](const std::shared_ptr<Package::AssetHandle>& handle) { done(handle->mainObject); });
        return;
    }
    ResLoadHelper::LoadPrefabOri(path, [done](const std::shared_ptr<ResourcesInfo>& info) { done(info ? info->mainObject() : nullptr); });
}

void SelectedLoader::LoadScene(const std::string& sceneName, SceneDone done, Progress progress) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadScene(sceneName, [done](const std::shared_ptr<Package::SceneHandle>& handle) {
            done(handle->Status == Package::EOperationStatus::Succeeded);
        }, false, nullptr);
        return;
    }
    ResLoadHelper::LoadScene(sceneName, [done](const std::shared_ptr<ResourcesInfo>& info) { done(info != nullptr); }, false,
                             std::move(progress));
}

void SelectedLoader::LoadSound(const std::string& path, SoundDone done) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadAsset(path, [done](const std::shared_ptr<Package::AssetHandle>& handle) {
            done(LoadHelper::ClipOf(std::dynamic_pointer_cast<Kelvo::SoundAsset>(handle->mainObject)));
        });
        return;
    }
    LoadHelper::LoadSound(path)->OnCompleted([done](Kelvo::AsyncOperation& task) {
        done(static_cast<LoadTask<std::shared_ptr<Kelvo::AudioClip>>&>(task).Result);
    });
}

void SelectedLoader::UnloadSound(const std::string& path) {
    if (AppSetting::UseNewRes) NewResLoadHelper::UnloadUnusedAssets();
    else AssetBundleManager::UnloadAssetBundle(AssetbundleModule::BundleNameOf(path));
}

} // namespace Framework
