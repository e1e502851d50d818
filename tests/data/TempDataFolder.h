#pragma once
// A private persistent-data folder for one test program. The local paths are
// fixed on first use, so every test of the program shares it; Clean() empties
// it between tests.
#include "tests/support/ErrorLines.h"
#include "tests/support/TempFolder.h"
#include "data/files/FileManager.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Framework::Testing {

inline const std::string& TempDataFolder() {
    static const ::Testing::TempFolder folder("vemt-data");
    static const bool pointed = [] {
        Kelvo::Paths::SetPersistentDataPath(folder.path());
        Kelvo::Paths::SetPackagedDataPath(folder.path() + "/app/packaged");
        AppSetting::SetDodeZazuName("Reze");
        return true;
    }();
    (void)pointed;
    return folder.path();
}

inline void CleanDataFolder() {
    TempDataFolder();
    FileManager::Instance().DeletDir(GamePath::Instance().RootPath());
    GamePath::Instance().FindDodeZazuPath();
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

using ::Testing::ErrorLines;

} // namespace Framework::Testing
