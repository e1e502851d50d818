#pragma once
// Shared by the config and item tests: the authored tables of content/config
// packed into an in-memory "data/config" bundle (any table may be replaced or
// left out), handed to ConfigRead, with the error lines of the test kept.
#include "data/settings/AppSetting.h"
#include "engine/bundle/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "game/config/ConfigMgr.h"
#include "game/items/GlobalItemManager.h"
#include "resources/config/ConfigRead.h"
#include "resources/loader/ResourcesInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace GameConfigTest {

inline std::filesystem::path ContentFolder() { return std::filesystem::path(VEMT_SOURCE_DIR) / "content" / "config"; }

// Every authored table: name -> text.
inline std::map<std::string, std::string> AuthoredTables() {
    std::map<std::string, std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        tables[entry.path().stem().string()] = text.str();
    }
    return tables;
}

// A "data/config" bundle in memory, installed as ConfigRead's source, and the
// error lines logged while it lives.
class ConfigBundle {
public:
    // A table mapped to none is left out of the bundle.
    explicit ConfigBundle(const std::map<std::string, std::optional<std::string>>& replaced = {}) {
        Framework::AppSetting::UseNewRes = false;
        auto tables = AuthoredTables();
        Kelvo::AssetBundleBuilder builder("data/config.ab");
        for (const auto& [name, text] : replaced)
            if (!text) tables.erase(name);
            else tables[name] = *text;
        for (const auto& [name, text] : tables) builder.Add(name + ".json", text);
        bundle_ = Kelvo::AssetBundle::LoadFromMemory(*builder.Build());
        auto handle = std::make_shared<Framework::ResourcesInfo>();
        handle->SetAssetBundle(bundle_);
        handle->isReady = true;
        ItemModule::GlobalItemManager::OnRelease();
        Proj_vemt::ConfigMgr::ExitGameGotoOtherGame();
        Proj_vemt::ConfigMgr::Instance().SetConfigABRes(handle);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            if (level == Kelvo::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ConfigBundle() {
        Kelvo::Log::RemoveListener(listener_);
        ItemModule::GlobalItemManager::OnRelease();
        Proj_vemt::ConfigMgr::ExitGameGotoOtherGame();
        Framework::ConfigRead::configRes.reset();
        Framework::ConfigRead::IsUserJsonUtility = false;
        if (bundle_) bundle_->Unload(true);
    }
    ConfigBundle(const ConfigBundle&) = delete;
    ConfigBundle& operator=(const ConfigBundle&) = delete;

    // The managers loaded from this bundle (the item manager reads the item
    // tables when it is made).
    Proj_vemt::ConfigMgr& Loaded() {
        Proj_vemt::ConfigMgr::Instance().Initialize();
        ItemModule::GlobalItemManager::Instance();
        return Proj_vemt::ConfigMgr::Instance();
    }
    int ErrorsWith(std::string_view part) const {
        int count = 0;
        for (const auto& line : errors) count += line.find(part) != std::string::npos;
        return count;
    }

    std::vector<std::string> errors;

private:
    std::shared_ptr<Kelvo::AssetBundle> bundle_;
    int listener_ = 0;
};

} // namespace GameConfigTest
