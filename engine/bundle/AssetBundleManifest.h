#pragma once
// Kelvo::AssetBundleManifest — the list of every bundle of a build, what each
// depends on and which bundles are variants ("name.variant"). It is the asset
// "AssetBundleManifest" of the manifest bundle. Text form:
//   { "bundles": { "scene/gamescene.scene.ab": ["prefabs/plate.prefab.ab"], ... } }
// Bundle names with a '.' past their extension are variants ("a.hd").
#include "engine/bundle/BundleAsset.h"
#include "engine/io/KelvoJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

class AssetBundleManifest : public BundleAsset {
public:
    AssetBundleManifest(std::string name, std::map<std::string, std::vector<std::string>> dependencies, std::vector<std::string> variants);

    // Null with an error line when the text is not a manifest.
    static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text, std::string name);
    // The text form of a dependency table; variants are the names given.
    static std::string Write(const std::map<std::string, std::vector<std::string>>& dependencies,
                             const std::vector<std::string>& variants);

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const { return variants_; }
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
    // Direct and indirect, each once, nearest first; a cycle ends the walk.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies_;
    std::vector<std::string> variants_;
};

} // namespace Kelvo
