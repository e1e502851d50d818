#include "data/settings/GamePath.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"

#include <filesystem>
#include <system_error>

namespace Framework {

GamePath& GamePath::Instance() {
    static GamePath instance;
    return instance;
}

GamePath::GamePath() {
    // The phone's layout: everything lives under the persistent data folder
    // (relative to the working folder while the engine names none).
    const std::string base = AppSetting::PersistentDataFolder();
    rootPath_ = (base.empty() ? std::string() : base + "/") + "LocalFile/";
    logPath_ = rootPath_ + "Log/";
    userDataPath_ = rootPath_ + "UserData/";
    assetsDataPath_ = rootPath_ + "AssetsData/";
    // The desktop reads the packaged files from a plain folder where the
    // phone would read its app archive.
    streamingAssetsPath_ = "file://" + AppSetting::PackagedFolder();
    for (const std::string* folder : {&rootPath_, &logPath_, &userDataPath_, &assetsDataPath_}) CreateFolder(*folder);
}

void GamePath::CreateFolder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (error) CLog::Error("创建文件夹失败[" + folder + "]：" + error.message());
}

void GamePath::ReshDodeZazuDataPath() {
    dodeZazuDataBasePath_ = rootPath_ + AppSetting::DodeZazuName() + "/";
    const std::string userId = loginUserSource_ ? loginUserSource_() : std::string();
    dodeZazuDataPath_ = dodeZazuDataBasePath_ + (userId.empty() ? std::string() : userId + "/");
}

void GamePath::FindDodeZazuPath() {
    ReshDodeZazuDataPath();
    CreateFolder(dodeZazuDataPath_);
    CreateFolder(dodeZazuDataBasePath_);
    patchMainfestPath_ = assetsDataPath_ + AppSetting::DodeZazuName() + "/";
    patchAseetsPath_ = assetsDataPath_ + AppSetting::DodeZazuName() + "/Data/";
    CreateFolder(patchMainfestPath_);
    CreateFolder(patchAseetsPath_);
}

void GamePath::CreateUserFolder(const std::string& userId) {
    if (userId.empty()) {
        CLog::GFDefaultLog("创建用户文件夹失败，用户ID为空");
        return;
    }
    CreateFolder(rootPath_ + AppSetting::DodeZazuName() + "/" + userId + "/");
}

std::string GamePath::GetXcodeIosPath() {
    CLog::Warning("当前平台不是IOS，此方法返回null");
    return {};
}

} // namespace Framework
