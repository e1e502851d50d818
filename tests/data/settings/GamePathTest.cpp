/*
 * Checks the folder paths built under the persistent data folder, and that the user folder follows
 * the login id. GamePath is one shared instance, so each test starts from cleaned folders and
 * fresh prefs and puts the path back when it ends.
 */
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Framework {
namespace {

namespace fs = std::filesystem;

class GamePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CleanDataFolder();
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
    }
    void TearDown() override {
        UserDataPrefs::Release();
        // Without this the u42 folder chosen by one test would still be current in the next, which
        // may expect the base folder.
        GamePath::Instance().ReshDodeZazuDataPath();
    }
    // The comma operator makes the temporary data folder come first, before the instance is
    // fetched.
    GamePath& paths = (Testing::TempDataFolder(), GamePath::Instance());
};

TEST_F(GamePathTest, FoldersUnderThePersistentDataFolder) {
    const std::string root = Testing::TempDataFolder() + "/LocalFile/";
    EXPECT_EQ(paths.RootPath(), root);
    EXPECT_EQ(paths.UserDataPath(), root + "UserData/");
    EXPECT_EQ(paths.LogPath(), root + "Log/");
    EXPECT_EQ(paths.AssetsDataPath(), root + "AssetsData/");
    EXPECT_EQ(paths.DodeZazuDataBasePath(), root + "Reze/");
    EXPECT_EQ(paths.PatchAseetsPath(), root + "AssetsData/Reze/Data/");
    for (const std::string& folder : {paths.DodeZazuDataBasePath(), paths.PatchMainfestPath(), paths.PatchAseetsPath()})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
}

TEST_F(GamePathTest, UserFolderFollowsTheLogin) {
    EXPECT_EQ(paths.DodeZazuDataPath(), paths.DodeZazuDataBasePath());
    GlobalData::SetLoginUserID("u42");
    paths.FindDodeZazuPath();
    EXPECT_EQ(paths.DodeZazuDataPath(), paths.RootPath() + "Reze/u42/");
    EXPECT_TRUE(fs::is_directory(paths.DodeZazuDataPath()));

    paths.CreateUserFolder("u43");
    EXPECT_TRUE(fs::is_directory(paths.RootPath() + "Reze/u43/"));
    // The count is taken after u42 and u43 exist, so an empty id, or finding u42 again, must add
    // no entry.
    const auto before = std::distance(fs::directory_iterator(paths.RootPath() + "Reze"), fs::directory_iterator());
    paths.CreateUserFolder("");
    paths.FindDodeZazuPath();
    EXPECT_EQ(std::distance(fs::directory_iterator(paths.RootPath() + "Reze"), fs::directory_iterator()), before);
}

} // namespace
} // namespace Framework
