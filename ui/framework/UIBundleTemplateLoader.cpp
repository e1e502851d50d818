#include "ui/framework/UIBundleTemplateLoader.h"

#include "app/framework/log/CLog.h"
#include "app/framework/module/GameFrameEntry.h"
#include "resources/loader/ResourcesModule.h"

namespace Framework {

void UIBundleTemplateLoader::Load(const std::string& path, Done done) {
    auto& resources = GameFrameEntry::GetModule<ResourcesModule>();
    resources.LoadPrefab(path, [path, done = std::move(done)](const std::shared_ptr<ResourcesInfo>& info) {
        Kelvo::SceneObject* instance = info ? info->Instantiate(false) : nullptr;
        if (instance) CLog::AssetBundlesLog("LoadPrefab" + path + "完成[" + info->bundleName() + "]");
        done(instance);
    });
}

void UIBundleTemplateLoader::Unload(const std::string& path) {
    GameFrameEntry::GetModule<ResourcesModule>().UnloadUnusedBundle(path + ".prefab");
}

void UIBundleTemplateLoader::Kick() { GameFrameEntry::GetModule<ResourcesModule>().OnModuleUpdate(0, 0); }

} // namespace Framework
