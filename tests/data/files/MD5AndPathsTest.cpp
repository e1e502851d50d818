/*
 * Pins down the helpers that digest content, cut names out of paths and take text apart, mostly
 * through tables of input and expected output. SCOPED_TRACE names the failing row in many of the
 * loops. The helpers are called as static functions and keep nothing between the cases here; only
 * the file digest test needs a temporary folder. Several rows fix edge behaviour that callers may
 * depend on, such as empty input, missing separators and malformed bytes.
 */
#include "data/files/FilePathHelper.h"
#include "data/files/MD5Utils.h"
#include "data/text/StringTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/TempFolder.h"

namespace Framework {
namespace {

TEST(MD5Utils, KnownDigests) {
    struct Case {
        std::string text, digest;
    };
    // The empty text is digested from padding alone. 64 characters fill one MD5 block exactly, so
    // the padding needs a second. The Chinese text is digested as its UTF-8 bytes.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5Utils::MD5(c.text), c.digest);
    }
}

// A file longer than one read buffer: the digest and the length are those
// of the whole file.
TEST(MD5Utils, FileDigestMatchesTheBytes) {
    const Testing::TempFolder temp("vemt-md5");
    const std::string path = (std::filesystem::path(temp.path()) / "big.bin").string();
    std::string bytes;
    // The pattern repeats every 251 bytes, which does not divide a power-of-two buffer size, so a
    // buffer read twice or out of order would change the digest.
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 251);
    // The temporary stream closes at the end of this statement, so all bytes are on disk before
    // the digest is taken.
    std::ofstream(path, std::ios::binary) << bytes;
    std::int64_t length = 0;
    EXPECT_EQ(MD5Utils::MD5File(path, length), MD5Utils::MD5(bytes));
    EXPECT_EQ(length, 200000);
}

TEST(MD5Utils, MissingFileGivesEmptyDigest) {
    // Starts at 7 so that the 0 below shows the length is written on failure too.
    std::int64_t length = 7;
    EXPECT_EQ(MD5Utils::MD5File("/nonexistent/file", length), "");
    EXPECT_EQ(length, 0);
}

TEST(FilePathHelper, NamesCutFromPaths) {
    struct Case {
        std::string path, ext, file, removed;
    };
    // Either slash separates folders. Without one, as in plain.txt, the extension and the file
    // name both come back empty, while RemoveExName still cuts at the dot. For a/.hidden the
    // extension is empty too, yet removing it leaves only the folder.
    const Case cases[] = {
        {"a/b/c.txt", "txt", "c.txt", "a/b/c"},
        {"a\\b\\c.tar.gz", "gz", "c.tar.gz", "a\\b\\c"},
        {"a/b/noext", "", "noext", "a/b/noext"},
        {"plain.txt", "", "", "plain"},
        {"a/.hidden", "", ".hidden", "a/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilePathHelper::GetExName(c.path), c.ext);
        EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.file);
        EXPECT_EQ(FilePathHelper::RemoveExName(c.path), c.removed);
    }
    EXPECT_EQ(FilePathHelper::GetPackName("x\\pack"), "pack");
    // A name with an extension is not taken as a pack and gives "".
    EXPECT_EQ(FilePathHelper::GetPackName("x\\pack.ab"), "");
    EXPECT_EQ(FilePathHelper::GetTableName("cfg\\LevelConfig.json"), "LevelConfig");
}

TEST(StringTools, VersionsFormatsAndCuts) {
    struct Version {
        const char *a, *b;
        bool newer;
    };
    // Parts are compared as numbers, so 10 is newer than 9 and 1.2 is older than 1.10. A missing
    // part counts as 0, which makes 1.2 and 1.2.0 equal, and any real version beats an empty one.
    for (const Version& v : {Version{"1.2.10", "1.2.9", true}, Version{"1.2", "1.2.0", false}, Version{"1.3", "", true},
                             Version{"1.2", "1.10", false}, Version{"2", "1.99.99", true}}) {
        SCOPED_TRACE(std::string(v.a) + " vs " + v.b);
        EXPECT_EQ(StringTools::isNeedUpdata(v.a, v.b), v.newer);
    }
    // A part that is not a number throws, so callers must be ready for a malformed version.
    EXPECT_THROW(StringTools::isNeedUpdata("1.x", "1.0"), std::invalid_argument);

    EXPECT_EQ(StringTools::Format("a{0}b{0}", {"x"}), "axbx");
    EXPECT_EQ(StringTools::Format("a{0}b", {}), "a{0}b");
    EXPECT_EQ(StringTools::Format("only{1}", {"x", "y"}), "only{1}");

    // The number picks the separator to cut at, counted from 0: 1 cuts before the second dot. A
    // number past the end uses the last dot, and text without a separator comes back whole.
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 1), "a.b");
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 5), "a.b");
    EXPECT_EQ(StringTools::SubstringIndexOf("a.b.c", '.', 0), "a");
    EXPECT_EQ(StringTools::SubstringIndexOf("abc", '.', 0), "abc");

    EXPECT_EQ(StringTools::Replace("aXbX", "X", ""), "");
    EXPECT_EQ(StringTools::Replace("aXbX", "X", "-"), "a-b-");
    EXPECT_EQ(StringTools::RemoveReturn("l1\r\nl2\nl3"), "l1l2l3");
    EXPECT_EQ(StringTools::GetExName("a.tar.gz"), "gz");
    EXPECT_EQ(StringTools::RemoveExName("a.tar.gz"), "a.tar");
    // The empty piece between two separators is kept, so positions in the result match the columns
    // of the input.
    EXPECT_EQ(StringTools::SplitStr("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    // Here the separator is a regular expression: a run of digits counts as one cut.
    EXPECT_EQ(StringTools::Split("a1b22c", "[0-9]+"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringTools::String2Unicodes("a中"), (std::vector<int>{97, 0x4E2D}));
}

TEST(StringTools, InvalidUtf8BecomesReplacementCharacters) {
    // Each byte of a malformed sequence gives one U+FFFD: the encoded surrogate ED A0 80 becomes
    // three, the two overlong bytes two. The last two rows are valid and must come out as
    // surrogate pairs, up to the highest code point.
    const struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"surrogate D800", "a\xED\xA0\x80", u"a\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF7\xBF\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"cut short", "\xE4\xB8", u"\uFFFD\uFFFD"},
        {"a pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringTools::ToUtf16(c.utf8), c.utf16);
    }
}

TEST(StringTools, IsNumber) {
    // A leading minus and a trailing dot are accepted. A leading dot, a plus sign, an exponent and
    // empty text are not, so this is stricter than the usual number parsers.
    for (const char* yes : {"-3", "3.", "3.25", "0"}) EXPECT_TRUE(StringTools::IsNumber(yes)) << yes;
    for (const char* no : {".5", "+3", "1e5", "", "3a"}) EXPECT_FALSE(StringTools::IsNumber(no)) << no;
}

} // namespace
} // namespace Framework
