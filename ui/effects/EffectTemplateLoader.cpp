/*
 * Sends a template request to one of two loaders and turns each outcome, failures included, into a
 * single answer to the caller. A request that cannot be started is logged and answered with null
 * before Load returns.
 */
#include "ui/effects/EffectTemplateLoader.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "engine/bundle/BundleAsset.h"
#include "resources/assetbundle/AssetbundleModule.h"

namespace Framework {

void EffectTemplateLoader::Load(const std::string& path, Done done) {
    // Whatever a loader does, the effect hears back once.
    auto once = std::make_shared<Done>(std::move(done));
    // std::function copies what it captures, so the callback sits behind a shared pointer: however
    // many copies of answer a loader makes, they share one callback.
    Done answer = [once](std::shared_ptr<const Kelvo::Template> source) {
        if (!*once) return;
        // Taken out and cleared before the call, so a callback that leads back into answer finds
        // nothing left to run.
        Done callback = std::move(*once);
        *once = nullptr;
        callback(std::move(source));
    };
    if (AppSetting::UseNewRes) {
        if (!NewResLoad) {
            CLog::Error("Effect:no new-resource loader for " + path);
            answer(nullptr);
            return;
        }
        NewResLoad(path, answer);
        return;
    }
    auto* bundles = GameFrameEntry::HaveModule<AssetbundleModule>();
    if (!bundles || !bundles->IsInitialized) {
        CLog::Error("Effect:the asset-bundle module is not running, cannot load " + path);
        answer(nullptr);
        return;
    }
    bundles->SynLoadAsset<Kelvo::TemplateAsset>(path + ".prefab", AssetbundleModule::LastSegment(path),
                                                [answer](std::shared_ptr<Kelvo::TemplateAsset> asset) {
                                                    // A dead asset counts as a failed load, like a
                                                    // missing one.
                                                    answer(asset && asset->alive() ? asset->source() : nullptr);
                                                });
}

} // namespace Framework
