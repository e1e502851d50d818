// The file tools around the main read/write road: encoded and line-wise
// saves, folder moves, listings that leave one extension out, the
// enciphered copy of a file and the mini-game key-value store.
#include "data/files/CipherKeys.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace Framework {
namespace {

namespace fs = std::filesystem;

class FileToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Kelvo::Log::SetEcho(false); }
    // The store's callbacks hold a test's local map by reference, so the shared manager must let
    // go of them before the next test.
    void TearDown() override {
        Kelvo::Log::SetEcho(true);
        files.SetWebGLStore({});
    }
    std::string Path(const std::string& relative) const { return (root / relative).string(); }
    // Directory listings come in no fixed order, so they are sorted before being compared.
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    Testing::TempFolder temp{"vemt-filetools"};
    fs::path root = temp.path();
    FileManager& files = FileManager::Instance();
};

TEST_F(FileToolsTest, EncodedAndLineSavesReplaceAFileBlockingTheirFolder) {
    ASSERT_TRUE(files.SaveFile(Path("blocked"), "a file where a folder belongs"));
    // `blocked` is a plain file at this point. The save has to replace it with a folder, and its
    // old content is lost.
    ASSERT_TRUE(files.SaveFileByCode(Path("blocked/u16.txt"), "Aé中", TextEncoding::UTF16LE));
    // Low byte first and no byte order mark: A is 0041 and gives 41 00, é is 00E9 and gives E9 00,
    // 中 is 4E2D and gives 2D 4E.
    EXPECT_EQ(files.ReadFileBytes(Path("blocked/u16.txt")), (Bytes{0x41, 0x00, 0xE9, 0x00, 0x2D, 0x4E}));
    ASSERT_TRUE(files.SaveFileByCode(Path("blocked/u8.txt"), "Aé", TextEncoding::UTF8));
    EXPECT_EQ(files.ReadFileText(Path("blocked/u8.txt")), "Aé");

    ASSERT_TRUE(files.SaveAllLines(Path("lines/all.txt"), {"one", "", "three"}));
    // Each line gets its own newline, the last one too. Reading back must still give three lines,
    // with the empty one kept and no fourth after the final newline.
    EXPECT_EQ(files.ReadFileText(Path("lines/all.txt")), "one\n\nthree\n");
    EXPECT_EQ(files.ReadAllLines(Path("lines/all.txt")), (std::vector<std::string>{"one", "", "three"}));
    EXPECT_STREQ(FileManager::SAVE_PATH, "savePath.txt");
}

TEST_F(FileToolsTest, MoveFolderReplacesOnlyAnEmptyTarget) {
    files.SaveFile(Path("from/inner/x.txt"), "x");
    files.MoveFolder(Path("missing"), Path("to")); // no source: nothing happens
    EXPECT_FALSE(fs::exists(Path("to")));
    fs::create_directories(Path("to"));
    // The target exists but is empty, so it gives way and the whole tree moves, leaving no source
    // behind.
    files.MoveFolder(Path("from"), Path("to"));
    EXPECT_EQ(files.ReadFileText(Path("to/inner/x.txt")), "x");
    EXPECT_FALSE(fs::exists(Path("from")));

    files.SaveFile(Path("again/y.txt"), "y");
    // The refusal must come before anything is touched: both folders still hold their files
    // afterwards.
    EXPECT_THROW(files.MoveFolder(Path("again"), Path("to")), fs::filesystem_error); // "to" holds files
    EXPECT_EQ(files.ReadFileText(Path("to/inner/x.txt")), "x");
    EXPECT_EQ(files.ReadFileText(Path("again/y.txt")), "y");
}

TEST_F(FileToolsTest, ExceptListingsCompareTheExtensionExactly) {
    for (const char* file : {"x/a.txt", "x/b.TXT", "x/c", "x/sub/d.txt", "x/sub/e.bin"}) files.SaveFile(Path(file), "");
    // Unlike GetAllFilesExceptList, this comparison minds case, so b.TXT stays in. So does `c`,
    // which has no extension. The files under sub appear only in the recursive listing below.
    EXPECT_EQ(Sorted(files.GetSubFilesExcept(Path("x"), "txt")), (std::vector<std::string>{Path("x/b.TXT"), Path("x/c")}));
    EXPECT_TRUE(files.GetSubFilesExcept(Path("missing"), "txt").empty());
    EXPECT_EQ(Sorted(*files.GetAllFilesExcept(Path("x"), "txt")),
              (std::vector<std::string>{Path("x/b.TXT"), Path("x/c"), Path("x/sub/e.bin")}));
    // The recursive listing reports a missing folder as no value, the flat one above as an empty
    // list.
    EXPECT_FALSE(files.GetAllFilesExcept(Path("missing"), "txt"));
}

TEST_F(FileToolsTest, EncipherFileBytesLeavesTheFileAlone) {
    files.SaveFile(Path("plain.txt"), "hello");
    const auto enciphered = FileCipher::EncipherFileBytes(Path("plain.txt"));
    ASSERT_TRUE(enciphered);
    // XXTEA works on 4-byte words: the 5 bytes are padded to 8, and one more word for the length
    // makes 12.
    EXPECT_EQ(enciphered->size(), 12u);
    EXPECT_EQ(files.ReadFileText(Path("plain.txt")), "hello");
    // The stored length lets deciphering drop the padding and return exactly five bytes.
    EXPECT_EQ(XXTEAHelper::Decrypt(*enciphered, CipherKeys::Current().assetFileKey), (std::optional<Bytes>{Bytes{'h', 'e', 'l', 'l', 'o'}}));
    EXPECT_FALSE(FileCipher::EncipherFileBytes(Path("missing")));
}

TEST_F(FileToolsTest, WebGLFilesGoThroughThePluggedStore) {
    EXPECT_EQ(files.ReadWebGLFile("k"), ""); // no store yet
    // With no store plugged in the value is dropped, not held back: the key is still empty once a
    // store is there.
    files.SaveWebGLFile("k", "lost");
    std::map<std::string, std::string> store;
    // Both callbacks work on the local map by reference. The read callback gets the fallback to
    // return for an unknown key, so the store itself needs no rule for missing entries.
    files.SetWebGLStore({[&](const std::string& key, const std::string& value) { store[key] = value; },
                         [&](const std::string& key, const std::string& fallback) {
                             auto it = store.find(key);
                             return it == store.end() ? fallback : it->second;
                         }});
    EXPECT_EQ(files.ReadWebGLFile("k"), "");
    files.SaveWebGLFile("k", "v");
    EXPECT_EQ(files.ReadWebGLFile("k"), "v");
}

} // namespace
} // namespace Framework
