#pragma once
// StreamingPatchManifestBundleServices — bundle services over the list in the
// app's packaged files: files lie in AppSetting::ABStreamingAssetsPath().
#include "resources/patch/IBundleServices.h"
#include "resources/patch/PatchManifest.h"

#include <optional>

namespace Framework {

class StreamingPatchManifestBundleServices : public IBundleServices {
public:
    void ReadStreamingPatchManifest(const std::string& manifest);

    bool CheckContentIntegrity(const std::string& bundleName) override { return true; }
    BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
    RawAssetInfo GetRawAssetInfo(const std::string& assetName) override;
    bool CheckHaveLocalAsset(const std::string& bundleName) override;

    const std::optional<PatchManifest>& manifest() const { return manifest_; }

private:
    std::optional<PatchManifest> manifest_;
};

} // namespace Framework
