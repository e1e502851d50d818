// The bundle list text and the bundle services built on it.
#include "resources/patch/BundleNames.h"
#include "resources/patch/PatchManifest.h"
#include "resources/patch/PatchManifestBundleServices.h"
#include "resources/patch/StreamingPatchManifestBundleServices.h"

#include "data/settings/AppSetting.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

// Version and data are fields one and two, the third is ignored, and a fourth is the seed, whose
// presence alone turns enciphering on. So "7|release|x" is plain and "7|release|x|Seed1" is
// enciphered. A refused header leaves the defaults 0 and "".
TEST(PatchManifestTest, HeaderFieldCounts) {
    const struct {
        const char* text;
        int version;
        const char* data;
        bool enciphered;
        const char* seed;
    } cases[] = {
        {"7|release", 7, "release", false, ""},
        {"7|release|x", 7, "release", false, ""},
        {"7|release|x|Seed1", 7, "release", true, "Seed1"},
        {"7|release|x|Seed1|more", 7, "release", true, "Seed1"},
        {"", 0, "", false, ""},
        {"7", 0, "", false, ""},       // one field: refused
        {"seven|release", 0, "", false, ""}, // not a number: refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PatchManifest manifest(c.text);
        EXPECT_EQ(manifest.ResourceVersion, c.version);
        EXPECT_EQ(manifest.ResourceVersionData, c.data);
        EXPECT_EQ(manifest.IsEncrypAB, c.enciphered);
        EXPECT_EQ(manifest.RandomSeed(), c.seed);
    }
}

TEST(PatchManifestTest, ElementFieldCounts) {
    // The header version 12 differs from the 13 and 14 in the lines, so the checks can tell which
    // one an element took. An element line is name, disk name, digest, size and, with exactly five
    // fields, its own version.
    const PatchManifest manifest("12|r12\n"
                                 "ui/main|f01|0a1b|900\n"
                                 "cfg|f02|0c2d|512|13\n"
                                 "six|f03|0e3f|10|14|extra\n"
                                 "three|f04|aa\n"
                                 "\n"
                                 "badsize|f05|bb|-4\n"
                                 "../escape|f06|cc|1\n"
                                 "abs|/etc/passwd|cc|1\n"
                                 "win|a\\b|cc|1\n"
                                 "cfg|f99|dup|1|1\n");
    // Kept are ui/main, cfg and six; the short, empty, negative-size, unsafe and repeated lines
    // add nothing.
    EXPECT_EQ(manifest.DicPatchInfo().size(), 3u);
    // One object serves three lookups. The versions go 12, 13, 12, so a lookup that left an old
    // value standing would show.
    PatchElement element;
    ASSERT_TRUE(manifest.TryGetValue("ui/main", element));
    EXPECT_EQ(element.ObfuscatorName, "f01");
    EXPECT_EQ(element.Size, 900u);
    EXPECT_EQ(element.Version, 12) << "four fields: the header's version";
    ASSERT_TRUE(manifest.TryGetValue("cfg", element));
    EXPECT_EQ(element.Version, 13) << "five fields: its own";
    EXPECT_EQ(element.ObfuscatorName, "f02") << "the first of two lines wins";
    ASSERT_TRUE(manifest.TryGetValue("six", element));
    EXPECT_EQ(element.Version, 12) << "six fields: the header's version";
    // "abs" and "win" are harmless bundle names: those lines are refused for their disk names, so
    // both fields are checked.
    for (const char* refused : {"three", "badsize", "../escape", "abs", "win"}) EXPECT_FALSE(manifest.ContainsByBundleName(refused)) << refused;
}

// CheckVer compares the probe with the list's entry, here version 5: 1 for an unknown name or a
// newer probe (6), 0 for the same version, 2 for an older probe (4).
TEST(PatchManifestTest, CheckVerAndMd5) {
    const PatchManifest manifest("5|r\ncfg|f|AbCd|1|5\n");
    PatchElement probe;
    probe.EName = "cfg";
    const struct {
        const char* name;
        int version;
        int expected;
    } cases[] = {{"unknown", 5, 1}, {"cfg", 6, 1}, {"cfg", 5, 0}, {"cfg", 4, 2}};
    for (const auto& c : cases) {
        probe.EName = c.name;
        probe.Version = c.version;
        EXPECT_EQ(manifest.CheckVer(probe), c.expected) << c.name << " " << c.version;
    }
    probe.EName = "cfg";
    probe.MD5 = "AbCd";
    EXPECT_TRUE(manifest.ContainsByMD5(probe));
    probe.MD5 = "abcd";
    EXPECT_FALSE(manifest.ContainsByMD5(probe)) << "letter case counts";
}

TEST(PatchManifestTest, FileStringReadsBack) {
    PatchElement element{"data/config.ab", "0f0f", "d41d", 4096, 9, false};
    // The header says 1 and the element 9, so a line that lost its own version would read back as
    // 1.
    const PatchManifest manifest("1|r\n" + element.GetFileString());
    PatchElement back;
    ASSERT_TRUE(manifest.TryGetValue("data/config.ab", back));
    EXPECT_EQ(back, element);
}

TEST(PatchManifestTest, ServicesAnswerPathsAndEmptyForUnknownNames) {
    // Four header fields, so the list is enciphered with "Seed"; four element fields, so the
    // bundle takes version 3 from the header.
    const std::string list = "3|r|0|Seed\nprefabs/plate.prefab.ab|abc|m|10\n";
    PatchManifestBundleServices pack(list, "/pack", GPAssetPackType::InstallTime);
    const auto info = pack.GetAssetBundleInfo("prefabs/plate.prefab.ab");
    // The path is built from the disk name, not from the bundle name that was asked for.
    EXPECT_EQ(info.LocalPath(), "/pack/abc");
    EXPECT_TRUE(info.IsEncrypAB);
    EXPECT_EQ(info.EncryptKey(), "Seed");
    EXPECT_TRUE(info.IsInPackage);
    EXPECT_EQ(info.Version(), 3);
    // An unknown name is answered with an empty path, which callers can test for.
    EXPECT_TRUE(pack.GetAssetBundleInfo("nothing").LocalPath().empty());
    EXPECT_FALSE(pack.GetRawAssetInfo("prefabs/plate.prefab.ab").IsInAPP());
    // Same list and folder; the pack type alone decides IsInPackage.
    EXPECT_FALSE(PatchManifestBundleServices(list, "/pack", GPAssetPackType::Ondemand).GetAssetBundleInfo("prefabs/plate.prefab.ab").IsInPackage);

    StreamingPatchManifestBundleServices streaming;
    EXPECT_FALSE(streaming.CheckHaveLocalAsset("prefabs/plate.prefab.ab")) << "no list read yet";
    streaming.ReadStreamingPatchManifest(list);
    EXPECT_TRUE(streaming.CheckHaveLocalAsset("prefabs/plate.prefab.ab"));
    // No slash is added here, so the streaming path has to end in its own separator.
    EXPECT_EQ(streaming.GetAssetBundleInfo("prefabs/plate.prefab.ab").LocalPath(), AppSetting::ABStreamingAssetsPath() + "abc");
    EXPECT_TRUE(streaming.GetRawAssetInfo("prefabs/plate.prefab.ab").IsInAPP());
}

// Two dots are refused only as a whole path part: "a..b" passes, "a/../b" does not. An empty part
// is refused as well, which covers "a//b", "a/" and a leading slash.
TEST(BundleNamesTest, OnlyPlainRelativeNamesAreSafe) {
    for (const char* safe : {"data/config.ab", "a", "scene/gamescene.scene.ab", "a..b"}) EXPECT_TRUE(BundleNames::IsSafeRelative(safe)) << safe;
    for (const char* unsafe : {"", "/abs", "../up", "a/../b", "a\\b", "C:x", "a//b", "a/"}) EXPECT_FALSE(BundleNames::IsSafeRelative(unsafe)) << unsafe;
}

} // namespace

#include "resources/version/ABResInfo.h"

namespace {

TEST(ABResInfoTest, FourAndFiveFieldLines) {
    // The four-field line gives name, disk name, digest and size; the three-field line is dropped,
    // so one entry remains.
    const ABResInfo info("9|v9\na|fa|m1|10\nthree|x|y\n", false);
    EXPECT_EQ(info.Version, 9);
    ASSERT_EQ(info.dicFileInfo.size(), 1u);
    EXPECT_EQ(info.dicFileInfo.at("a").Version, 0);
    EXPECT_FALSE(info.dicFileInfo.at("a").isStreaming);
    // The flag decides what a line without a version gets: the header's 9 with true, 0 with false
    // as above.
    EXPECT_EQ(ABResInfo("9|v9\na|fa|m1|10\n", true).dicFileInfo.at("a").Version, 9);

    // A list saved with CRLF line ends reads as the same list.
    const ABResInfo crlf("9|v9\r\na|fa|m1|10\r\nb|m2|20|True|4\r\n", false);
    // A carriage return left in place would end up in the last field of a line, here giving
    // "v9\r".
    EXPECT_EQ(crlf.VersionData, "v9");
    ASSERT_EQ(crlf.dicFileInfo.size(), 2u);
    EXPECT_EQ(crlf.dicFileInfo.at("a").Size, 10);
    EXPECT_EQ(crlf.dicFileInfo.at("b").Version, 4);

    // A five-field line has another order: name, digest, size, streaming flag, version. It carries
    // no disk name, so that member is left empty and the comparison is made on the written text.
    ABResFile file{"b", "", "m2", 20, true, 4};
    const ABResInfo back("1|v\n" + file.GetFileString(), false);
    ASSERT_TRUE(back.dicFileInfo.count("b"));
    EXPECT_EQ(back.dicFileInfo.at("b").GetFileString(), file.GetFileString());
}

} // namespace
