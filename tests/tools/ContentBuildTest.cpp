// contentbuild end to end: generated folders are packed beside content/assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "data/files/MD5Utils.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleAsset.h"
#include "resources/package/PackageManifest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TwoColourPng.h"

namespace {

namespace fs = std::filesystem;

// An ofstream does not create missing folders, so the parent path is made first. Binary mode keeps
// the text byte for byte, and a file already there is replaced.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ContentBuildTest : public ::testing::Test {
protected:
    // The two roots share no path under assets, so a plain run meets no clash; a test that wants
    // one adds it. The atlas names its picture by file name alone, so the picture lies in the same
    // folder.
    void SetUp() override {
        Write(content / "build.json", R"({"game": "Demo", "bundleFolder": "demores"})");
        Write(content / "ProjectSetting.json", "{}");
        Write(content / "assets" / "Prefabs" / "Thing.prefab", R"({"name": "Thing"})");
        Write(generated / "assets" / "UIAtlas" / "Icons.asset",
              R"({"texture": "Icons.png", "sprites": [{"name": "star", "rect": [0, 0, 2, 2]}]})");
        ::Testing::TwoColourPng((generated / "assets" / "UIAtlas" / "Icons.png").string());
    }

    // The result is the raw status of the shell command: 0 means the tool ended with success, and
    // other values are only compared as "not 0". `more` goes in as written, so a caller has to
    // quote the paths in it.
    int Run(const std::string& more = {}) const {
        const fs::path tool = fs::path(VEMT_BINARY_DIR) / "tools" / "contentbuild";
        const std::string command = "\"" + tool.string() + "\" --content \"" + content.string() + "\" --generated \"" +
                                    generated.string() + "\" --out \"" + out.string() + "\" " + more + " > /dev/null 2>&1";
        return std::system(command.c_str());
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Bundle files are named by the MD5 of the bundle name in lower case:
    // assets/Prefabs/Thing.prefab is looked up as prefabs/thing.prefab.ab. Another spelling gives
    // another hash and so a file that does not exist.
    fs::path Bundle(const std::string& name) const {
        return out / "Android" / "demores" / Framework::MD5Utils::MD5(name);
    }

    // Must stay the first member: the three paths below are built from it in declaration order.
    Testing::TempFolder root{"contentbuild"};
    fs::path content = fs::path(root.path()) / "content";
    fs::path generated = fs::path(root.path()) / "generated";
    fs::path out = fs::path(root.path()) / "out";
};

TEST_F(ContentBuildTest, GeneratedAtlasBecomesItsOwnBundleBesideAuthoredAssets) {
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(fs::exists(Bundle("prefabs/thing.prefab.ab")));
    ASSERT_TRUE(fs::exists(Bundle("uiatlas/icons.asset.ab")));

    // Loading through the engine shows that the atlas can be read back, which a file on disk alone
    // does not. The bundle is unloaded only after the last look at the atlas.
    auto bundle = Kelvo::AssetBundle::LoadFromFile(Bundle("uiatlas/icons.asset.ab"));
    ASSERT_NE(bundle, nullptr);
    auto atlas = bundle->LoadAsset<Kelvo::SpriteAtlas>("Icons");
    ASSERT_NE(atlas, nullptr);
    bundle->Unload(true);
}

TEST_F(ContentBuildTest, FileInBothRootsIsRefused) {
    // The same relative path as the authored prefab but other text, so neither copy could stand
    // for both.
    Write(generated / "assets" / "Prefabs" / "Thing.prefab", R"({"name": "Other"})");
    EXPECT_NE(Run(), 0);
}

// The new loader's package: every bundle under the MD5 of its bytes, listed
// with size, MD5 and its top folder as tag; the same content builds the same
// bytes later, so a patch holds only what changed.
TEST_F(ContentBuildTest, ThePackageListsEveryBundleAndARebuildChangesNothing) {
    // Lies outside `out`: the second run below gets no patch folder, so this one still holds the
    // first build to compare with.
    const fs::path patch = fs::path(root.path()) / "cdn";
    ASSERT_EQ(Run("--package-version 7 --patch-out \"" + patch.string() + "\""), 0);
    const fs::path package = out / "Android" / "ResPackage";
    EXPECT_EQ(Read(package / "PackageVersion.txt"), "7");
    const auto manifest = Framework::Package::PackageManifest::Parse(Read(package / "PackageManifest_7.json"), "built");
    ASSERT_TRUE(manifest);
    // The atlas picture gets no entry of its own.
    ASSERT_EQ(manifest->Files.size(), 3u); // the config, the template and the atlas
    for (const auto& file : manifest->Files) {
        SCOPED_TRACE(file.Bundle);
        std::int64_t size = 0;
        // MD5File also fills in `size`, so the comparison with the listed size has to come after
        // it.
        EXPECT_EQ(Framework::MD5Utils::MD5File((package / file.FileName()).string(), size), file.MD5);
        EXPECT_EQ(size, file.Size);
        EXPECT_TRUE(fs::exists(patch / file.FileName()));
        // The expected tag is the name up to its first slash: prefabs/thing.prefab.ab has to carry
        // the one tag "prefabs".
        EXPECT_EQ(file.Tags, std::vector<std::string>{file.Bundle.substr(0, file.Bundle.find('/'))});
    }
    EXPECT_EQ(Read(patch / "PackageManifest_7.json"), Read(package / "PackageManifest_7.json"));

    // Zip entries carry a time to two seconds: build again after that.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // Same version number, so this manifest replaces the first one in the package folder; the
    // patch copy, found equal to it above, stands in for the first build.
    ASSERT_EQ(Run("--package-version 7"), 0);
    EXPECT_EQ(Read(package / "PackageManifest_7.json"), Read(patch / "PackageManifest_7.json"));
}

} // namespace
