// The content build tool on a small content folder written by the test: the
// bundle list's fields, and the enciphered forms read back.
#include "tests/support/TempFolder.h"
#include "data/files/FileCipher.h"
#include "data/files/MD5Utils.h"
#include "data/files/XXTEAHelper.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/io/Files.h"
#include "resources/patch/BundleNames.h"
#include "resources/patch/PatchManifest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Each test works in its own temporary folder. SetUp writes a content tree that builds without
// error, Run starts the tool on it as a separate process, and the tests then open the output with
// the engine's and the game's own readers, so a format both sides must agree on is checked from
// the reading side.
class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefab text never names its material; this entry is the one place where the
        // dependency is declared. Its names are bundle names, lower case with ".ab", though the
        // source file is Prefabs/Cup.prefab.
        Write("build.json", R"({"game":"Mini","bundleFolder":"minires","resourceVersion":4,"versionData":"v4","randomSeed":"SeedText",
                               "dependencies":{"prefabs/cup.prefab.ab":["materials/cup.mat.ab"]}})");
        Write("ProjectSetting.json", R"({"langLibrary":-1,"defaultLang":2})");
        Write("config/LevelConfig.json", R"({"Datas":[{"id":1}]})");
        // A file the table filter has to leave out; EncipheredFormsReadBack checks that it did.
        Write("config/README.md", "not a table");
        Write("assets/Prefabs/Cup.prefab", R"({"name":"Cup"})");
        Write("assets/Materials/cup.mat", "{}");
        Write("scenes/Tiny.scene", R"({"name":"Tiny","objects":[]})");
        Write("audio/once/click.ogg", "sound bytes");
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((fs::path(root_) / "content" / relative).parent_path());
        // Opening the stream truncates, so writing the same path again replaces the file.
        // UnknownDependenciesFailTheBuild relies on this to swap build.json.
        std::ofstream(fs::path(root_) / "content" / relative, std::ios::binary) << text;
    }
    int Run(const std::string& out, const std::string& flags) {
        const std::string command = std::string(VEMT_BINARY_DIR) + "/tools/contentbuild --content " + root_ + "/content --out " + root_ + "/" +
                                    out + " " + flags + " > /dev/null 2>&1";
        // The value is the status of std::system, which on POSIX is not the plain exit code.
        // Compare it with zero and nothing else.
        return std::system(command.c_str());
    }
    // "minires" is the bundleFolder of build.json. The trailing slash lets callers append a file
    // name directly.
    std::string Folder(const std::string& out) const { return root_ + "/" + out + "/Android/minires/"; }
    Bytes ReadBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ::Testing::TempFolder temp_{"vemt-content"};
    // Declared after temp_ because members are initialised in declaration order and this one reads
    // temp_.
    const std::string root_ = temp_.path();
};

TEST_F(ContentBuildTest, PlainListHasTwoHeaderFieldsAndFiveElementFields) {
    ASSERT_EQ(Run("plain", ""), 0);
    const auto list = Kelvo::ReadTextFile(Folder("plain") + "ABFiles.txt");
    ASSERT_TRUE(list);
    auto lines = BundleNames::SplitFields(*list, '\n');
    // The list ends with a line feed, so the split gives one empty last piece. It is removed
    // before the element lines are counted.
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    // Two fields mark a plain list: PatchManifest takes the seed from a fourth header field.
    EXPECT_EQ(BundleNames::SplitFields(lines.front(), '|').size(), 2u);
    std::set<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = BundleNames::SplitFields(lines[i], '|');
        ASSERT_EQ(fields.size(), 5u) << lines[i];
        names.insert(fields[0]);
        std::int64_t length = 0;
        // Field 0 is the bundle name, field 1 the file name on disk, field 2 the digest. MD5File
        // also fills in length, so it has to run before the size in field 3 is compared.
        EXPECT_EQ(MD5Utils::MD5File(Folder("plain") + fields[1], length), fields[2]);
        EXPECT_EQ(std::to_string(length), fields[3]);
    }
    // "Mini" is the bundle that holds the manifest, named after the game. The set ignores line
    // order.
    EXPECT_EQ(names, (std::set<std::string>{"data/config.ab", "prefabs/cup.prefab.ab", "materials/cup.mat.ab", "scene/tiny.scene.ab",
                                            "audio/once/click.ogg.ab", "Mini"}));
    auto sound = Kelvo::AssetBundle::LoadFromFile(Folder("plain") + MD5Utils::MD5("audio/once/click.ogg.ab"));
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->LoadAsset<Kelvo::SoundAsset>("click")) << "a sound is its own bundle, named after its path";
    sound->Unload(true);
    EXPECT_FALSE(fs::exists(root_ + "/plain/audio")) << "and is not copied beside the bundles";

    auto bundle = Kelvo::AssetBundle::LoadFromFile(Folder("plain") + MD5Utils::MD5("prefabs/cup.prefab.ab"));
    ASSERT_TRUE(bundle);
    // The dependency is recorded twice, in the bundle itself and in the manifest bundle read
    // below; both must agree with build.json.
    EXPECT_EQ(bundle->dependencies(), std::vector<std::string>{"materials/cup.mat.ab"});
    bundle->Unload(true);
    auto manifestBundle = Kelvo::AssetBundle::LoadFromFile(Folder("plain") + MD5Utils::MD5("Mini"));
    ASSERT_TRUE(manifestBundle);
    const auto manifest = manifestBundle->LoadAsset<Kelvo::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllDependencies("prefabs/cup.prefab.ab"), std::vector<std::string>{"materials/cup.mat.ab"});
    manifestBundle->Unload(true);
    EXPECT_TRUE(fs::exists(root_ + "/plain/Android/buildpackege"));
    EXPECT_TRUE(fs::exists(root_ + "/plain/ProjectSetting.json"));
}

TEST_F(ContentBuildTest, EncipheredFormsReadBack) {
    ASSERT_EQ(Run("release", "--form enciphered --release-list"), 0);
    const auto text = FileCipher::DecryptText(ReadBytes(Folder("release") + "ABFiles.txt"));
    ASSERT_TRUE(text) << "the list is enciphered";
    const PatchManifest manifest(*text);
    EXPECT_TRUE(manifest.IsEncrypAB);
    EXPECT_EQ(manifest.RandomSeed(), "SeedText");
    EXPECT_EQ(manifest.ResourceVersion, 4);

    // A plain bundle behind a 512-byte header.
    const std::string cup = Folder("release") + MD5Utils::MD5("prefabs/cup.prefab.ab");
    // Loading without the offset has to fail, otherwise the check with 512 would not show that a
    // header is there.
    EXPECT_FALSE(Kelvo::AssetBundle::LoadFromFile(cup));
    auto bundle = Kelvo::AssetBundle::LoadFromFile(cup, 512);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("Cup"));
    bundle->Unload(true);

    // The configuration bundle whole under XXTEA with the list's seed.
    const auto plain = XXTEAHelper::Decrypt(ReadBytes(Folder("release") + MD5Utils::MD5("data/config.ab")), std::string("SeedText"));
    ASSERT_TRUE(plain);
    // This bundle is deciphered as a whole, so it is opened from memory and needs no offset.
    auto config = Kelvo::AssetBundle::LoadFromMemory(*plain);
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->LoadAsset<Kelvo::TextAsset>("LevelConfig"));
    EXPECT_FALSE(config->Contains("README")) << "only tables go into the bundle";
    config->Unload(true);
}

TEST_F(ContentBuildTest, SoundPathsMustBeLowerCase) {
    // The game asks for a sound by its table path lower-cased.
    Write("audio/Once/Loud.ogg", "sound bytes");
    // The rest of the tree is the one that builds in the other tests, so the upper-case path is
    // what makes this run fail.
    EXPECT_NE(Run("upper", ""), 0);
}

TEST_F(ContentBuildTest, UnknownDependenciesFailTheBuild) {
    // The key is a real bundle, but the name it depends on is not one this content makes, and it
    // climbs out of the folder.
    Write("build.json", R"({"game":"Mini","bundleFolder":"minires","dependencies":{"prefabs/cup.prefab.ab":["../escape.ab"]}})");
    EXPECT_NE(Run("bad", ""), 0);
    // No dependencies here, so the failure can come from the game name, which also names a bundle.
    Write("build.json", R"({"game":"../Mini","bundleFolder":"minires"})");
    EXPECT_NE(Run("bad", ""), 0);
}

} // namespace
