#pragma once
// Kelvo::AssetBundleBuilder — writes bundle files (the format of
// AssetBundle.h): the content build tool and test fixtures use it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {

class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string bundleName) : name_(std::move(bundleName)) {}

    // entryName carries the asset's extension ("LevelConfig.json", "GameScene.scene").
    AssetBundleBuilder& Add(std::string entryName, std::string bytes);
    AssetBundleBuilder& AddDependency(std::string bundleName);

    // The archive bytes; none (logged) when libzip fails.
    std::optional<std::vector<std::uint8_t>> Build() const;
    bool Write(const std::filesystem::path& path) const;

    const std::string& name() const { return name_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }

private:
    std::string name_;
    std::vector<std::string> dependencies_;
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace Kelvo
