#pragma once
// IBundleServices — where the bundles and raw files of the running game lie;
// the version module picks one and hands it to the resources module.
#include "resources/patch/BundleAssetInfo.h"

#include <string>

namespace Framework {

enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

class IBundleServices {
public:
    virtual ~IBundleServices() = default;
    virtual bool CheckContentIntegrity(const std::string& bundleName) = 0;
    virtual BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) = 0;
    virtual RawAssetInfo GetRawAssetInfo(const std::string& assetName) = 0;
    virtual bool CheckHaveLocalAsset(const std::string& bundleName) = 0;
};

} // namespace Framework
