#pragma once
// PatchManifestBundleServices — bundle services over a list delivered in a
// store asset pack: files lie in the pack's folder.
#include "resources/patch/IBundleServices.h"
#include "resources/patch/PatchManifest.h"

namespace Framework {

class PatchManifestBundleServices : public IBundleServices {
public:
    PatchManifestBundleServices(const std::string& manifest, const std::string& folder, GPAssetPackType type);

    bool CheckContentIntegrity(const std::string& bundleName) override { return true; }
    BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
    RawAssetInfo GetRawAssetInfo(const std::string& assetName) override;
    bool CheckHaveLocalAsset(const std::string& bundleName) override { return true; }

    const PatchManifest& manifest() const { return manifest_; }

private:
    PatchManifest manifest_;
    std::string root_;
    GPAssetPackType type_;
};

} // namespace Framework
