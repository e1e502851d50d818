// The app's start-up when the game information table says the game comes
// as a store asset pack: without the pack the start waits and says so;
// with it installed the bundle list and the bundles come from the pack.
#include "tests/boot/startup/BootRig.h"

#include "data/files/FileManager.h"
#include "sdk/bridge/SDKToolManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace BootTesting {
namespace {

class AssetPackStartTest : public BootRig {
protected:
    void SetUp() override {
        BootRig::SetUp();
        const std::string table = Framework::Testing::TempDataFolder() + "/GADConfig";
        std::ofstream(table) << nlohmann::json::array({{{"GameIndex", 0},
                                                        {"GameName", Framework::FrameworkServices::GameName},
                                                        {"GPAssetPackType", 3},
                                                        {"GPAssetPackName", "pack"}}})
                                    .dump();
        ZelSDK::SDKToolManager::SetGameInfoAddress(table);
    }
    void TearDown() override {
        ZelSDK::SDKToolManager::SetGameInfoAddress({});
        BootRig::TearDown();
    }
};

TEST_F(AssetPackStartTest, WithoutThePackTheStartWaitsAndSaysSo) {
    Boot();
    RequestStart();
    ASSERT_TRUE(RunUntilLogged("谷歌资源未下载完成")) << Dump();
    Frames(120);
    EXPECT_EQ(Count(StarGameEntered), 0);
}

// An installed pack of the shipped content: its bundles, and the bundle list
// enciphered as a store pack carries it.
std::string InstallPackOfTheShippedContent() {
    namespace fs = std::filesystem;
    fs::path shipped;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(VEMT_PACKAGED_DIR) + "/Android"))
        if (entry.path().filename() == "ABFiles.txt" && entry.path().parent_path().filename() != "ResPackage")
            shipped = entry.path().parent_path();
    const fs::path pack = fs::path(Framework::Testing::TempDataFolder()) / "packs" / "game";
    fs::create_directories(pack);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "ABFiles.txt") fs::create_symlink(entry.path(), pack / entry.path().filename());
    std::ifstream list(shipped / "ABFiles.txt");
    const std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    Framework::FileManager::Instance().SaveFileByEncrypt((pack / "ABFiles.txt").string(), text);
    return pack.string();
}

TEST_F(AssetPackStartTest, AnInstalledPackHoldsTheBundleListAndTheBundles) {
    const std::string folder = InstallPackOfTheShippedContent();
    Platform::SimulatedPlatform::Current()->state().assetPacks[Framework::FrameworkServices::GameName] = folder;
    Boot();
    RequestStart();
    ASSERT_TRUE(RunUntilLogged(StarGameEntered)) << Dump();
    EXPECT_EQ(Count("开始读取abfile文件Ondemand:" + folder + "/ABFiles.txt"), 1);
    EXPECT_EQ(Count("谷歌资源未下载完成"), 0);
}

} // namespace
} // namespace BootTesting
