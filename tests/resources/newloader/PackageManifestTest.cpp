/*
 * Checks that PackageManifest reads back what it writes, and that Parse gives nothing and logs an
 * error for text the loader must not act on.
 */
#include "resources/package/PackageManifest.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

namespace Framework::Package {
namespace {

const std::string kMd5 = "0123456789abcdef0123456789abcdef";

// Joins the values in as they are, without escaping, so they must not contain quotes or
// backslashes.
std::string ManifestText(const std::string& version, const std::string& bundle, const std::string& md5, int size = 10) {
    return R"({"package":"DefaultPackage","version":")" + version + R"(","files":[{"bundle":")" + bundle +
           R"(","size":)" + std::to_string(size) + R"(,"md5":")" + md5 + R"(","tags":["config"]}]})";
}

TEST(PackageManifestTest, ReadsWhatItWrites) {
    const auto manifest = PackageManifest::Parse(ManifestText("12", "data/config.ab", kMd5), "test");
    ASSERT_TRUE(manifest);
    const auto again = PackageManifest::Parse(manifest->ToJson(), "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Version, "12");
    ASSERT_NE(again->Find("data/config.ab"), nullptr);
    EXPECT_EQ(again->Find("data/config.ab")->FileName(), kMd5);
    EXPECT_TRUE(again->Find("data/config.ab")->HasAnyTag({"x", "config"}));
    // ManifestText writes no form, so "plain" is what a file gets when its manifest names none.
    EXPECT_EQ(again->Find("data/config.ab")->Form, "plain");
}

// Bundle names and MD5s end up in file paths: FileName() gives the MD5, so "../x" would point
// outside the folder. Apart from the broken JSON and the missing list, each case spoils one value
// of an otherwise good manifest.
TEST(PackageManifestTest, RefusesWhatCouldMisleadTheLoader) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"version not a number", ManifestText("1.2", "data/config.ab", kMd5)},
        {"path out of the folder", ManifestText("1", "../../etc/passwd", kMd5)},
        {"absolute path", ManifestText("1", "/etc/passwd", kMd5)},
        {"MD5 that names another file", ManifestText("1", "data/config.ab", "../x")},
        {"negative size", ManifestText("1", "data/config.ab", kMd5, -1)},
        {"no files", R"({"package":"p","version":"1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Testing::ErrorLines errors;
        // The error lines are collected afresh for each case, so a line from an earlier one cannot
        // satisfy the check.
        EXPECT_FALSE(PackageManifest::Parse(c.text, "test"));
        EXPECT_TRUE(errors.Contains("资源清单无效"));
    }
}

} // namespace
} // namespace Framework::Package
