#include "resources/newloader/SelectedPoolLoader.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/helpers/Utils.h"
#include "data/settings/AppSetting.h"
#include "engine/bundle/BundleAsset.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/newloader/NewResLoadHelper.h"
#include "resources/newloader/SelectedLoader.h"

namespace Framework {

void SelectedPoolLoader::LoadTemplate(const std::string& assetName, TemplateHandler onLoaded) {
    SelectedLoader::LoadPrefabOri(assetName, [assetName, onLoaded](const std::shared_ptr<Kelvo::BundleAsset>& main) {
        const auto asset = std::dynamic_pointer_cast<Kelvo::TemplateAsset>(main);
        if (!asset || !asset->alive()) {
            CLog::Error("SelectedPoolLoader: template \"" + assetName + "\" did not load");
            onLoaded(nullptr);
            return;
        }
        Utils::ResetShader(asset.get());
        onLoaded(asset->source());
    });
}

void SelectedPoolLoader::UnloadAssets(const std::vector<std::string>& assetNames) {
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::UnloadUnusedAssets();
        return;
    }
    auto* module = GameFrameEntry::HaveModule<ResourcesModule>();
    if (!module) return;
    for (const std::string& name : assetNames) module->UnloadUnusedBundle(name + ".prefab");
}

} // namespace Framework
