/*
 * Turns a "--new-res" option into a start-up on the new loader. TakeOption hands the option to
 * Install, which stores the CDN name and sets the hooks through which other modules later reach
 * the loader. ModuleArgs reads that stored name, so the option has to be taken before it is
 * called. Patch then runs the update and drives the loading tip until it ends.
 */
#include "boot/NewResRun.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "resources/config/ConfigRead.h"
#include "resources/newloader/NewResLoadHelper.h"
#include "resources/newloader/PatchManager.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "ui/effects/EffectTemplateLoader.h"
#include "ui/framework/ConfirmTips.h"

#include <algorithm>
#include <memory>

namespace Framework {

void NewResRun::TakeOption(std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--new-res");
    if (option == arguments.end()) return;
    // A following argument that starts with "--" is the next option, not a CDN: "--new-res
    // --quiet" installs with an empty name and erases one entry, "--new-res host" erases two.
    const bool named = option + 1 != arguments.end() && (option + 1)->rfind("--", 0) != 0;
    // Runs before the erase, which invalidates the iterator that the name is read through.
    Install(named ? *(option + 1) : std::string());
    arguments.erase(option, option + (named ? 2 : 1));
}

void NewResRun::Install(const std::string& cdn) {
    cdn_ = cdn;
    AppSetting::UseNewRes = true;
    // Wraps a getter so that the manager is looked up at each call, not now; while there is no
    // manager the hook answers with an empty string.
    const auto fromApp = [](std::string (ZelSDK::AppInfoManager::*read)()) {
        return [read] {
            auto* info = ZelSDK::AppInfoManager::Instance();
            return info ? (info->*read)() : std::string();
        };
    };
    // The phone's new-CDN base of the game, unless the command line names a CDN.
    const auto cdnDomain = [cdn](YOResourcesModule::TeamType team) {
        if (!cdn.empty()) return cdn;
        auto* tools = ZelSDK::SDKToolManager::Instance();
        return tools ? tools->GetGameNewCDNDomainByTeam(static_cast<ZelSDK::TeamType>(team)) : std::string();
    };
    YOResourcesModule::SetSdkHooks({cdnDomain,
                                    fromApp(&ZelSDK::AppInfoManager::GetPackageName),
                                    fromApp(&ZelSDK::AppInfoManager::GetInstallVersion)});
    // A table named "Item" is asked for as "data/config/Item"; a failed load, or an asset of
    // another type, gives no value instead of an empty text.
    ConfigRead::newResTextLoader = [](const std::string& table) -> std::optional<std::string> {
        auto handle = NewResLoadHelper::LoadAssetSync<Kelvo::TextAsset>("data/config/" + table);
        auto text = handle ? handle->AssetObject<Kelvo::TextAsset>() : nullptr;
        if (!text) return std::nullopt;
        return text->text();
    };
    EffectTemplateLoader::NewResLoad = [](const std::string& path, EffectTemplateLoader::Done done) {
        NewResLoadHelper::LoadPrefabOri(path, [done](const std::shared_ptr<Package::AssetHandle>& handle) {
            auto asset = handle->AssetObject<Kelvo::TemplateAsset>();
            // The caller gets null when the asset is missing or no longer alive.
            done(asset && asset->alive() ? asset->source() : nullptr);
        });
    };
    Kelvo::Log::Info("New loader, CDN: " + (cdn.empty() ? std::string("the phone's") : cdn));
}

bool NewResRun::HasCdn() {
    if (!cdn_.empty()) return true;
    auto* tools = ZelSDK::SDKToolManager::Instance();
    return tools && !tools->GetGameCDNDomainStatic_Override(ZelSDK::CdnType::New).empty();
}

EventArgs NewResRun::ModuleArgs() {
    // Without a CDN host there is nothing to update from.
    const auto mode = HasCdn() ? Package::EPlayMode::HostPlayMode : Package::EPlayMode::OfflinePlayMode;
    return {static_cast<int>(mode), static_cast<int>(YOResourcesModule::TeamType::Team3)};
}

void NewResRun::Patch(std::function<void()> done) {
    ConfirmTips::ShowLoadingUI();
    auto patch = std::make_shared<PatchManager>(PatchProcess::V2);
    patch->OnStartDownloadFileCallback = [](const std::string& name, std::int64_t size) {
        CLog::Log(LogTAG::Patch, "下载 " + name + " " + std::to_string(size) + "B");
    };
    patch->OnDownloadProgressCallback = [](int total, int current, std::int64_t totalBytes, std::int64_t currentBytes) {
        const std::string files = std::to_string(current) + "/" + std::to_string(total);
        // Multiplied before dividing to keep the integer result: 50 of 200 bytes gives 5000 / 200
        // = 25. A total of zero counts as 100 and avoids the division.
        const std::int64_t percent = totalBytes > 0 ? currentBytes * 100 / totalBytes : 100;
        CLog::Log(LogTAG::Patch, "热更进度 " + files + " " + std::to_string(currentBytes) + "/" + std::to_string(totalBytes) + "B");
        ConfirmTips::SetLoadingProgress(files + "   " + std::to_string(percent) + "%");
    };
    // The callback holds the manager, so it outlives this function while the patch is running.
    patch->StartPatch([patch, done]() mutable {
        ConfirmTips::CloseLoadingUI();
        done();
    });
}

} // namespace Framework
