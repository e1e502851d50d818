/*
 * Converts a bundle dependency table to and from JSON and answers queries on it. Parse and Write
 * share one layout, and the transitive query is built on the direct one. The table is filled at
 * construction and the queries leave it unchanged.
 */
#include "engine/bundle/AssetBundleManifest.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <set>

namespace Kelvo {

AssetBundleManifest::AssetBundleManifest(std::string name, std::map<std::string, std::vector<std::string>> dependencies,
                                         std::vector<std::string> variants)
    : BundleAsset(std::move(name)), dependencies_(std::move(dependencies)), variants_(std::move(variants)) {}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string name) {
    const auto json = JsonText::Parse(text, "manifest " + name);
    // The order matters: the key is looked up only once the value is known to be an object that
    // has it.
    if (!json || !json->is_object() || !json->contains("bundles") || !(*json)["bundles"].is_object()) {
        Log::Error("AssetBundleManifest: " + name + " is not a manifest");
        return nullptr;
    }
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> variants;
    for (const auto& [bundle, list] : (*json)["bundles"].items()) {
        // Creates the entry even if the list is not an array, so such a bundle is still known,
        // with no dependencies.
        auto& entry = dependencies[bundle];
        if (list.is_array())
            for (const auto& dependency : list)
                if (dependency.is_string()) entry.push_back(dependency.get<std::string>());
    }
    for (const auto& variant : json->value("variants", Json::array()))
        if (variant.is_string()) variants.push_back(variant.get<std::string>());
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(dependencies), std::move(variants));
}

std::string AssetBundleManifest::Write(const std::map<std::string, std::vector<std::string>>& dependencies,
                                       const std::vector<std::string>& variants) {
    Json json;
    // Keeps "bundles" present for an empty table; Parse rejects text without it.
    json["bundles"] = Json::object();
    for (const auto& [bundle, list] : dependencies) json["bundles"][bundle] = list;
    json["variants"] = variants;
    return json.dump(1);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [bundle, list] : dependencies_) names.push_back(bundle);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
    const auto found = dependencies_.find(bundleName);
    // An unknown bundle gives an empty list, so the walk below simply stops there.
    return found == dependencies_.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    std::vector<std::string> all;
    // Seeding with the start keeps it out of its own result when a cycle leads back. With a: [b,
    // c], b: [d], c: [a, d], asking for a gives b, c, d.
    std::set<std::string> seen{bundleName};
    std::deque<std::string> next{bundleName};
    while (!next.empty()) {
        const std::string current = next.front();
        next.pop_front();
        for (const auto& dependency : GetDirectDependencies(current)) {
            if (!seen.insert(dependency).second) continue;
            all.push_back(dependency);
            next.push_back(dependency);
        }
    }
    return all;
}

} // namespace Kelvo
