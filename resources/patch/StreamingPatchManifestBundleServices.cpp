#include "resources/patch/StreamingPatchManifestBundleServices.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"

namespace Framework {

void StreamingPatchManifestBundleServices::ReadStreamingPatchManifest(const std::string& manifest) { manifest_.emplace(manifest); }

BundleAssetInfo StreamingPatchManifestBundleServices::GetAssetBundleInfo(const std::string& bundleName) {
    PatchElement element;
    if (!manifest_ || !manifest_->TryGetValue(bundleName, element)) {
        CLog::Warning("Not found element in patch manifest : " + bundleName);
        return BundleAssetInfo(bundleName, "");
    }
    return BundleAssetInfo(bundleName, AppSetting::ABStreamingAssetsPath() + element.ObfuscatorName, "", element.Version,
                           manifest_->IsEncrypAB, element.ObfuscatorName, manifest_->RandomSeed(), true);
}

RawAssetInfo StreamingPatchManifestBundleServices::GetRawAssetInfo(const std::string& assetName) {
    PatchElement element;
    if (!manifest_ || !manifest_->TryGetValue(assetName, element)) {
        CLog::Warning("Not found element in patch manifest : " + assetName);
        return RawAssetInfo(assetName, "");
    }
    return RawAssetInfo(assetName, AppSetting::ABStreamingAssetsPath() + element.ObfuscatorName, "", element.Version, true);
}

bool StreamingPatchManifestBundleServices::CheckHaveLocalAsset(const std::string& bundleName) {
    return manifest_ && manifest_->ContainsByBundleName(bundleName);
}

} // namespace Framework
