// contentbuild end to end: generated folders are packed beside content/assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/files/MD5Utils.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleAsset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TwoColourPng.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(content / "build.json", R"({"game": "Demo", "bundleFolder": "demores"})");
        Write(content / "ProjectSetting.json", "{}");
        Write(content / "assets" / "Prefabs" / "Thing.prefab", R"({"name": "Thing"})");
        Write(generated / "assets" / "UIAtlas" / "Icons.asset",
              R"({"texture": "Icons.png", "sprites": [{"name": "star", "rect": [0, 0, 2, 2]}]})");
        ::Testing::TwoColourPng((generated / "assets" / "UIAtlas" / "Icons.png").string());
    }

    int Run() const {
        const fs::path tool = fs::path(VEMT_BINARY_DIR) / "tools" / "contentbuild";
        const std::string command = "\"" + tool.string() + "\" --content \"" + content.string() + "\" --generated \"" +
                                    generated.string() + "\" --out \"" + out.string() + "\" > /dev/null 2>&1";
        return std::system(command.c_str());
    }

    fs::path Bundle(const std::string& name) const {
        return out / "Android" / "demores" / Framework::MD5Utils::MD5(name);
    }

    Testing::TempFolder root{"contentbuild"};
    fs::path content = fs::path(root.path()) / "content";
    fs::path generated = fs::path(root.path()) / "generated";
    fs::path out = fs::path(root.path()) / "out";
};

TEST_F(ContentBuildTest, GeneratedAtlasBecomesItsOwnBundleBesideAuthoredAssets) {
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(fs::exists(Bundle("prefabs/thing.prefab.ab")));
    ASSERT_TRUE(fs::exists(Bundle("uiatlas/icons.asset.ab")));

    auto bundle = Kelvo::AssetBundle::LoadFromFile(Bundle("uiatlas/icons.asset.ab"));
    ASSERT_NE(bundle, nullptr);
    auto atlas = bundle->LoadAsset<Kelvo::SpriteAtlas>("Icons");
    ASSERT_NE(atlas, nullptr);
    bundle->Unload(true);
}

TEST_F(ContentBuildTest, FileInBothRootsIsRefused) {
    Write(generated / "assets" / "Prefabs" / "Thing.prefab", R"({"name": "Other"})");
    EXPECT_NE(Run(), 0);
}

} // namespace
