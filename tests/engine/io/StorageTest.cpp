/*
 * Exercises what the game keeps on disk: preferences, the choice of data and cache folders, file
 * access by name, and the system's random source. The fixture points Paths at a temporary folder
 * and reloads Prefs, so preference tests work on a prefs.json of their own. Folder tests instead
 * change environment variables and ask Paths again. Those variables belong to the whole process,
 * so the tests save the desktop ones first and put them back afterwards.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecureRandom.h"
#include "engine/io/TextSource.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A fresh persistent data folder per test, set as "--data-dir" would.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Paths::SetPersistentDataPath(folder.string());
        // Comes after the path is set, so that preferences held from an earlier folder are not
        // used with this one.
        Kelvo::Prefs::Reload();
    }
    void TearDown() override {
        Kelvo::Prefs::Reload();
        Kelvo::Paths::Reset();
    }
    // Must stay declared before folder, which is initialised from it; members are built in
    // declaration order.
    Testing::TempFolder temp{"vemt-storage"};
    fs::path folder = temp.path();
};

TEST_F(StorageTest, PrefsKeepTypesAndSurviveAReload) {
    Kelvo::Prefs::SetInt("Level", 12);
    Kelvo::Prefs::SetFloat("Volume", 0.5f);
    Kelvo::Prefs::SetString("Lang", "zh-Hans");
    Kelvo::Prefs::SetString("Empty", "");
    ASSERT_TRUE(Kelvo::Prefs::Save());
    // A leftover .tmp file would mean that the save did not finish by moving its temporary file
    // into place.
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    // Forgets the values in memory, so the checks below have to be answered from the saved file.
    Kelvo::Prefs::Reload();

    EXPECT_EQ(Kelvo::Prefs::GetInt("Level"), 12);
    EXPECT_FLOAT_EQ(Kelvo::Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Kelvo::Prefs::GetString("Lang"), "zh-Hans");
    EXPECT_TRUE(Kelvo::Prefs::HasKey("Empty"));
    EXPECT_EQ(Kelvo::Prefs::GetString("Empty", "x"), "");
    // Another type, or no key: the default.
    EXPECT_EQ(Kelvo::Prefs::GetInt("Volume", -1), -1);
    // Numbers are not converted between types: Level was stored as the int 12, so asking for a
    // float gives the default -1, not 12.0.
    EXPECT_EQ(Kelvo::Prefs::GetFloat("Level", -1), -1);
    EXPECT_EQ(Kelvo::Prefs::GetString("Missing", "none"), "none");

    Kelvo::Prefs::DeleteKey("Level");
    Kelvo::Prefs::Save();
    Kelvo::Prefs::Reload();
    EXPECT_FALSE(Kelvo::Prefs::HasKey("Level"));
    EXPECT_TRUE(Kelvo::Prefs::HasKey("Lang"));
}

TEST_F(StorageTest, DamagedPrefsFileIsKeptAside) {
    fs::create_directories(folder);
    // The object is cut off after its first member. Nothing from it may be used, so even Level,
    // which can be read by eye, counts as missing.
    ASSERT_TRUE(Kelvo::WriteFileAtomic(folder / "prefs.json", "{\"Level\": 3,"));
    Kelvo::Log::SetEcho(false);
    // This first lookup is what reads the file, and the damaged text is moved aside then. The log
    // echo is off around it because a complaint is expected.
    EXPECT_FALSE(Kelvo::Prefs::HasKey("Level"));
    Kelvo::Log::SetEcho(true);
    EXPECT_EQ(Kelvo::ReadTextFile(folder / "prefs.json.bad"), "{\"Level\": 3,");
    Kelvo::Prefs::SetInt("Level", 4);
    ASSERT_TRUE(Kelvo::Prefs::Save());
    EXPECT_EQ(Kelvo::ReadTextFile(folder / "prefs.json.bad"), "{\"Level\": 3,") << "the old data is not lost";

    // A second damage keeps its copy beside the first, never over it.
    ASSERT_TRUE(Kelvo::WriteFileAtomic(folder / "prefs.json", "[\"Level\""));
    Kelvo::Prefs::Reload();
    Kelvo::Log::SetEcho(false);
    EXPECT_FALSE(Kelvo::Prefs::HasKey("Level"));
    Kelvo::Log::SetEcho(true);
    EXPECT_EQ(Kelvo::ReadTextFile(folder / "prefs.json.bad"), "{\"Level\": 3,");
    // The first free name is taken: .bad already holds the earlier text, so the second copy goes
    // to .bad.1.
    EXPECT_EQ(Kelvo::ReadTextFile(folder / "prefs.json.bad.1"), "[\"Level\"");
}

TEST_F(StorageTest, DataFolderChoice) {
    const std::string base = folder.string();
    const std::string env = base + "/env", xdg = base + "/xdg";
    const struct {
        const char* dataDir; // $VEMT_DATA_DIR
        // Set in both rows. The first row shows that VEMT_DATA_DIR wins and is used as it stands;
        // the second falls back to this folder with /vemt added.
        const char* xdg;     // $XDG_DATA_HOME
        std::string expected;
    } table[] = {{env.c_str(), xdg.c_str(), env}, {nullptr, xdg.c_str(), xdg + "/vemt"}};
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    for (const auto& c : table) {
        SCOPED_TRACE(c.expected);
        if (c.dataDir) setenv("VEMT_DATA_DIR", c.dataDir, 1);
        else unsetenv("VEMT_DATA_DIR");
        setenv("XDG_DATA_HOME", c.xdg, 1);
        // Drops the path chosen by SetUp or by the previous row; without this the changed
        // environment would not be looked at.
        Kelvo::Paths::Reset();
        EXPECT_EQ(Kelvo::Paths::persistentDataPath(), c.expected);
        // The test never creates these folders itself, so asking for the path has to create them.
        EXPECT_TRUE(fs::is_directory(c.expected));
        Kelvo::Paths::SetPersistentDataPath(base + "/option");
        EXPECT_EQ(Kelvo::Paths::persistentDataPath(), base + "/option") << "the command line wins";
    }
    unsetenv("VEMT_DATA_DIR");
    // An empty saved value stands for a variable that was not set, so it is removed rather than
    // set to "".
    if (savedXdg.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

// Without HOME and XDG_DATA_HOME the saves go to the account's own home,
// never to one folder every user of the machine shares.
TEST_F(StorageTest, NoHomeVariableFallsBackToTheAccountsHome) {
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("VEMT_DATA_DIR");
    Kelvo::Paths::Reset();
    // The result is copied before the variables are restored, and the checks come after that: a
    // failing ASSERT leaves the function at once and would otherwise leave HOME unset for later
    // tests.
    const std::string chosen = Kelvo::Paths::persistentDataPath();
    if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
    if (!savedXdg.empty()) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    // The user database gives the home folder without looking at HOME; it returns null when the
    // user id has no entry.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(chosen, std::string(user->pw_dir) + "/.local/share/vemt");
    EXPECT_EQ(chosen.find((fs::temp_directory_path() / "vemt-data").string()), std::string::npos);
}

// The cache is the desktop's cache folder, the player's alone; it is never a
// name in the shared temporary folder that another user could plant first.
TEST_F(StorageTest, TheCacheIsThePlayersOwnFolder) {
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedXdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    const std::string home = (folder / "home").string(), xdg = (folder / "xdg").string();
    const struct {
        const char* xdg;  // $XDG_CACHE_HOME
        const char* home; // $HOME
        std::string expected;
    } table[] = {{xdg.c_str(), home.c_str(), xdg + "/vemt"}, {nullptr, home.c_str(), home + "/.cache/vemt"}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.expected);
        if (c.xdg) setenv("XDG_CACHE_HOME", c.xdg, 1);
        else unsetenv("XDG_CACHE_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Kelvo::Paths::temporaryCachePath(), c.expected);
        // Masking with perms::all compares every permission bit, so the mode must be exactly 0700:
        // full access for the owner, none for group or others.
        EXPECT_EQ(fs::status(c.expected).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    if (savedHome.empty()) unsetenv("HOME");
    else setenv("HOME", savedHome.c_str(), 1);
    if (savedXdg.empty()) unsetenv("XDG_CACHE_HOME");
    else setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
}

TEST_F(StorageTest, WritableFolderCheck) {
    EXPECT_TRUE(Kelvo::Paths::IsWritable(folder.string()));
    EXPECT_FALSE(fs::exists(folder / ".vemt-write-check")) << "the probe is removed";
    // The unnamed stream closes at the end of this statement, so the file exists before the next
    // check uses it as a folder.
    std::ofstream(folder / "file") << "x";
    EXPECT_FALSE(Kelvo::Paths::IsWritable((folder / "file").string()));
    EXPECT_FALSE(Kelvo::Paths::IsWritable((folder / "missing").string()));
    EXPECT_FALSE(Kelvo::Paths::IsWritable(""));
}

TEST_F(StorageTest, FolderSourceStaysInsideItsFolder) {
    fs::create_directories(folder / "Scenes");
    Kelvo::WriteFileAtomic(folder / "Scenes" / "GameScene.scene.json", "{}");
    // Lies one level above the source's folder, so "../secret" names a file that does exist;
    // getting nothing back for it proves that the name was refused, not just not found.
    Kelvo::WriteFileAtomic(folder / "secret.scene.json", "no");
    auto source = Kelvo::FolderSource(folder / "Scenes", ".scene.json");
    EXPECT_EQ(source("GameScene"), "{}");
    for (const char* name : {"../secret", "/etc/passwd", "", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(source(name), std::nullopt);
    }
}

TEST(SecureRandom, FillsFromTheOs) {
    // Four bytes of zero twice in a row would be a broken source.
    std::uint32_t a = Kelvo::SecureRandom::Next32(), b = Kelvo::SecureRandom::Next32();
    // One zero is a legal random value, so only two together count as failure; for evenly spread
    // values that happens once in 2^64 runs.
    EXPECT_FALSE(a == 0 && b == 0);
    unsigned char buffer[64] = {};
    EXPECT_TRUE(Kelvo::SecureRandom::Fill(buffer, sizeof buffer));
}

} // namespace
