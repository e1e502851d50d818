/*
 * Checks the file manager and the file cipher against real files in a fresh temporary folder for
 * each test. The manager is a single shared instance, so whatever a test plugs into it, and the
 * simulated clock, must be reset afterwards. Saves are read back through the same manager, while
 * std::filesystem confirms what is really on disk. The cipher tests write through FileCipher and
 * then look at the raw bytes or read them back through the matching call.
 */
#include "data/files/CipherKeys.h"
#include "data/files/FileCipher.h"
#include "data/files/FileManager.h"
#include "data/files/MD5Utils.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include "tests/support/TempFolder.h"

namespace Framework {
namespace {

namespace fs = std::filesystem;

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Kelvo::Log::SetEcho(false); }
    // The manager outlives the test. The toast callback of the failed-write test captures a local
    // counter by reference, so leaving it in place would let a later failure write to a dead
    // variable.
    void TearDown() override {
        Kelvo::Log::SetEcho(true);
        FileManager::Instance().SetSaveErrorToast(nullptr);
        Kelvo::Time::Reset();
    }
    std::string Path(const std::string& relative) const { return (root / relative).string(); }
    // Must stay above `root`: members are initialised in the order of declaration, and `root`
    // reads this folder's path.
    Testing::TempFolder temp{"vemt-files"};
    fs::path root = temp.path();
    FileManager& files = FileManager::Instance();
};

TEST_F(FileManagerTest, SaveCreatesFoldersAndReplacesAtomically) {
    const std::string path = Path("a/b/c.txt");
    EXPECT_TRUE(files.SaveFile(path, "one"));
    EXPECT_EQ(files.ReadFileText(path), "one");
    EXPECT_TRUE(files.SaveFile(path, "two"));
    EXPECT_EQ(files.ReadFileText(path), "two");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // Three bytes, the length of "two": the second save replaced the first and did not append to
    // it.
    EXPECT_EQ(files.GetFileSize(path), 3);
    EXPECT_EQ(files.GetFileSize(Path("none")), 0);
    EXPECT_EQ(files.ReadFileText(Path("none")), "");
    // The text read gives "" for a missing file just as for an empty one; only the byte read tells
    // the two apart.
    EXPECT_FALSE(files.ReadFileBytes(Path("none")).has_value());
    // `&&` fixes the order of the two appends and skips the second if the first fails.
    EXPECT_TRUE(files.SaveLine(Path("log.txt"), "l1") && files.SaveLine(Path("log.txt"), "l2"));
    EXPECT_EQ(files.ReadAllLines(Path("log.txt")), (std::vector<std::string>{"l1", "l2"}));
}

TEST_F(FileManagerTest, ListingsAndFolders) {
    // A trailing slash asks for an empty folder, anything else for an empty file. Both branches
    // are cast to void because the two calls return different types.
    for (const char* file : {"x/a.txt", "x/b.TXT", "x/c.bin", "x/sub/d.txt", "x/sub/deeper/e", "x/empty/"})
        std::string(file).ends_with("/") ? (void)fs::create_directories(Path(file)) : (void)files.SaveFile(Path(file), "");
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // This listing stays in the one folder and compares case: b.TXT and sub/d.txt are left out.
    EXPECT_EQ(sorted(files.GetSubFiles(Path("x"), "txt")), (std::vector<std::string>{Path("x/a.txt")}));
    // The recursive listing ignores case, so a.txt, b.TXT and sub/d.txt make three. An empty
    // extension turns the filter off and gives all five files.
    EXPECT_EQ(files.GetAllFiles(Path("x"), "TXT")->size(), 3u);
    EXPECT_EQ(files.GetAllFiles(Path("x"), "")->size(), 5u);
    EXPECT_FALSE(files.GetAllFiles(Path("missing"), "txt").has_value());
    // In a list, "" means files without an extension: c.bin and sub/deeper/e match. Leaving out
    // txt gives the same two, since b.TXT is dropped as well.
    EXPECT_EQ(files.GetAllFilesIncludeList(Path("x"), {"BIN", ""}).size(), 2u);
    EXPECT_EQ(files.GetAllFilesExceptList(Path("x"), {"txt"}).size(), 2u);
    EXPECT_TRUE(files.GetSubFiles(Path("missing"), "txt").empty());
    EXPECT_EQ(files.GetSubFolders(Path("x"))->size(), 2u);

    // False because x itself has to stay, yet the empty folder inside it is removed on the way.
    // The file `e` has no bytes but still keeps its folders.
    EXPECT_FALSE(files.RemoveEmptyDirectory(Path("x")));
    EXPECT_FALSE(fs::exists(Path("x/empty")));
    EXPECT_TRUE(fs::exists(Path("x/sub/deeper/e")));
    // Empties the folder but keeps the folder itself, which is why the next removal can succeed.
    files.DeletDir(Path("x"));
    EXPECT_TRUE(fs::is_directory(Path("x")));
    EXPECT_TRUE(fs::is_empty(Path("x")));
    EXPECT_TRUE(files.RemoveEmptyDirectory(Path("x")));
}

TEST_F(FileManagerTest, AMoveOrCopyOntoTheFileItselfLeavesIt) {
    const std::string path = Path("d/save.txt");
    files.SaveFile(path, "kept");
    fs::create_symlink(path, Path("link.txt"));
    // Four spellings of one file: the same string, two unnormalised paths and a symlink. Comparing
    // the strings would miss the last three, and clearing the target first would then destroy the
    // source.
    for (const std::string& same : {path, Path("d/./save.txt"), Path("d/../d/save.txt"), Path("link.txt")}) {
        SCOPED_TRACE(same);
        EXPECT_NO_THROW(files.MoveFile(path, same));
        EXPECT_NO_THROW(files.CopyFile(path, same));
        EXPECT_EQ(files.ReadFileText(path), "kept");
    }
    files.MoveFile(path, Path("d/moved.txt"));
    EXPECT_EQ(files.ReadFileText(Path("d/moved.txt")), "kept");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileManagerTest, FailedWritesShowOneToastEveryThreeSeconds) {
    int toasts = 0;
    files.SetSaveErrorToast([&] { ++toasts; });
    Kelvo::Time::Reset();
    Kelvo::Time::setFixedStep(0.25);
    const std::string blocked = Path("blocked.txt");
    // A folder sits where the temporary file has to be written, so the save fails without any
    // change to permissions.
    fs::create_directories(blocked + ".tmp");
    for (int i = 0; i < 3; ++i) {
        Kelvo::Time::BeginFrame(0);
        EXPECT_FALSE(files.WriteBytes(blocked, ToBytes("x")));
    }
    EXPECT_EQ(toasts, 1);
    // The three failures above fall within 0.75 s and share one toast. Twelve frames of 0.25 s add
    // 3 s, so the next failure may show another, and SaveFile shares the limit with WriteBytes.
    for (int i = 0; i < 12; ++i) Kelvo::Time::BeginFrame(0);
    EXPECT_FALSE(files.SaveFile(blocked, "x"));
    EXPECT_EQ(toasts, 2);
    EXPECT_FALSE(fs::exists(blocked));
}

TEST_F(FileManagerTest, AssetBundleHeaderAndConfigBundles) {
    const std::string bundle = Path("ui.ab");
    std::string bytes(1000, '\0');
    for (int i = 0; i < 1000; ++i) bytes[i] = static_cast<char>(i * 7);
    files.WriteBytes(bundle, ToBytes(bytes));
    std::int64_t length = 0;
    // Taken before enciphering, which rewrites the bundle in place; the header is built from the
    // digest of the plain bytes.
    const std::string digest = MD5Utils::MD5File(bundle, length);
    EXPECT_EQ(length, 1000);
    ASSERT_TRUE(FileCipher::EncryptAssetBundle("ui/main", bundle, ""));
    const Bytes written = *files.ReadFileBytes(bundle);
    // 512 bytes of header and the 1000 original bytes, which follow unchanged.
    ASSERT_EQ(written.size(), 1512u);
    EXPECT_EQ(ToText(Bytes(written.begin() + 512, written.end())), bytes);
    // The header is the reversed, repeated digest under the asset-file key.
    Bytes header(512);
    // The 32 hex digits repeat 16 times and are laid down backwards: digest[0] lands at 511,
    // digest[31] at 480, and header[0] gets digest[511 % 32], again digest[31].
    for (int i = 0; i < 512; ++i) header[511 - i] = static_cast<std::uint8_t>(digest[i % 32]);
    const Bytes expected = XXTEAHelper::Encrypt(header, CipherKeys::Current().assetFileKey);
    // Only 512 bytes are compared because the enciphered header comes out longer than its input.
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 512, expected.begin()));

    const std::string config = Path("config.ab");
    files.WriteBytes(config, ToBytes("tables"));
    ASSERT_TRUE(FileCipher::EncryptAssetBundle("data/config", config, ""));
    EXPECT_EQ(FileCipher::DecryptBundleBytes(*files.ReadFileBytes(config), ""), ToBytes("tables"));
}

TEST_F(FileManagerTest, EncipheredTextFiles) {
    const std::string path = Path("t.dat");
    EXPECT_TRUE(FileCipher::WriteTextEnciphered(path, "secret text"));
    EXPECT_NE(files.ReadFileText(path), "secret text");
    EXPECT_EQ(FileCipher::ReadTextDeciphered(path), "secret text");
    EXPECT_EQ(FileCipher::ReadTextDeciphered(Path("none")), "");
    EXPECT_TRUE(FileCipher::WriteGameDataFile(path, "save"));
    EXPECT_EQ(FileCipher::ReadGameDataFile(path), "save");
    // A game-data file read as ordinary enciphered text gives "", the same answer as for a missing
    // file.
    EXPECT_EQ(FileCipher::ReadTextDeciphered(path), "");
}

} // namespace
} // namespace Framework
