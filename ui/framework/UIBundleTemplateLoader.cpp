/*
 * Loads and gives back screen templates through one of two resource back ends, picked on each call
 * by AppSetting::UseNewRes. Whichever answers, done receives the instance made from the prefab;
 * the resources module also takes explicit unloads and can be stepped by hand.
 */
#include "ui/framework/UIBundleTemplateLoader.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/newloader/NewResLoadHelper.h"

namespace Framework {

void UIBundleTemplateLoader::Load(const std::string& path, Done done) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadPrefabOri(path, [done = std::move(done)](const std::shared_ptr<Package::AssetHandle>& handle) {
            done(ResourcesInfo::InstantiateTemplate(handle->mainObject, false));
        });
        return;
    }
    auto& resources = GameFrameEntry::GetModule<ResourcesModule>();
    resources.LoadPrefab(path, [path, done = std::move(done)](const std::shared_ptr<ResourcesInfo>& info) {
        // A failed load arrives as a null info and is passed on as a null instance, which the
        // caller must handle.
        Kelvo::SceneObject* instance = info ? info->Instantiate(false) : nullptr;
        if (instance) CLog::AssetBundlesLog("LoadPrefab" + path + "完成[" + info->bundleName() + "]");
        done(instance);
    });
}

void UIBundleTemplateLoader::Unload(const std::string& path) {
    if (AppSetting::UseNewRes) return; // the package closes what nothing holds
    GameFrameEntry::GetModule<ResourcesModule>().UnloadUnusedBundle(path + ".prefab");
}

void UIBundleTemplateLoader::Kick() {
    if (!AppSetting::UseNewRes) GameFrameEntry::GetModule<ResourcesModule>().OnModuleUpdate(0, 0);
}

} // namespace Framework
