#include "resources/patch/PatchManifestBundleServices.h"

#include "framework/log/CLog.h"

namespace Framework {

PatchManifestBundleServices::PatchManifestBundleServices(const std::string& manifest, const std::string& folder, GPAssetPackType type)
    : manifest_(manifest), root_(folder + "/"), type_(type) {}

BundleAssetInfo PatchManifestBundleServices::GetAssetBundleInfo(const std::string& bundleName) {
    PatchElement element;
    if (!manifest_.TryGetValue(bundleName, element)) {
        CLog::Warning("Not found element in patch manifest : " + bundleName);
        return BundleAssetInfo(bundleName, "");
    }
    BundleAssetInfo info(bundleName, root_ + element.ObfuscatorName, "", element.Version, manifest_.IsEncrypAB,
                         element.ObfuscatorName, manifest_.RandomSeed(), type_ == GPAssetPackType::InstallTime);
    info.MD5 = element.MD5;
    info.Size = element.Size;
    return info;
}

RawAssetInfo PatchManifestBundleServices::GetRawAssetInfo(const std::string& assetName) {
    PatchElement element;
    if (!manifest_.TryGetValue(assetName, element)) {
        CLog::Warning("Not found element in patch manifest : " + assetName);
        return RawAssetInfo(assetName, "");
    }
    return RawAssetInfo(assetName, root_ + element.ObfuscatorName, "", element.Version, false);
}

} // namespace Framework
