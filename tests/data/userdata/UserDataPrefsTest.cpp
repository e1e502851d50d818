/*
 * Drives the static UserDataPrefs store against one file in a temporary data folder and checks
 * both the exact text it writes and the values it gives back. The store and the save switch are
 * static and outlive a test, so SetUp cleans the folder, releases the store and allows saving
 * again. A usual test calls OnInit, sets values, calls OnSave to reach the file, and then Restart,
 * so that the values it reads must come from disk and not from memory.
 */
#include "data/managers/DataManagerPool.h"
#include "data/settings/GamePath.h"
#include "data/userdata/UserDataKey.h"
#include "data/userdata/UserDataPrefs.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Framework {
namespace {

namespace fs = std::filesystem;
using Testing::ReadAll;
using Testing::WriteAll;

class UserDataPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CleanDataFolder();
        UserDataPrefs::Release();
        // The switch is shared by the whole process; if it stayed on from an earlier test, OnSave
        // would write nothing here.
        DataManagerPool::SetSaveDisabled(false);
    }
    // A new run: the store forgets everything and reads the file again.
    static void Restart() {
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
    }
    // The temporary folder must be in place before the paths are first built.
    const std::string path = (Testing::TempDataFolder(), UserDataPrefs::FilePath());
};

TEST_F(UserDataPrefsTest, WritesTheKnownText) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::Vibration, 1);
    UserDataPrefs::OnSave();
    // The comparison is byte for byte: a text that was not set is written as null, a number that
    // was not set as 0, and there are no spaces. Changing the field order or the spacing breaks
    // it.
    EXPECT_EQ(ReadAll(path), R"({"UserDataList":[{"Key":"GF_Vibration","StrVar":null,"IntVar":1,"FloatVar":0}]})");

    UserDataPrefs::SetString(UserDataKey::LoginUserID, "u7");
    // The kinds do not replace each other: one key has one entry with a slot for each, so "u7" and
    // 1 end up side by side.
    UserDataPrefs::SetInt(UserDataKey::LoginUserID, 1);
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, 0.5f);
    UserDataPrefs::OnSave();
    // Entries keep the order in which their keys were first set; they are not sorted by name.
    EXPECT_EQ(ReadAll(path), R"({"UserDataList":[{"Key":"GF_Vibration","StrVar":null,"IntVar":1,"FloatVar":0},)"
                             R"({"Key":"GF_LoginUserID","StrVar":"u7","IntVar":1,"FloatVar":0},)"
                             R"({"Key":"MusicGameVolume","StrVar":null,"IntVar":0,"FloatVar":0.5}]})");
    Restart();
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::LoginUserID), "u7");
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::LoginUserID), 1);
    EXPECT_EQ(UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume), 0.5f);
    // The key exists but its StrVar is null, so the default comes back. The fallback depends on
    // the text slot, not on HasKey.
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::Vibration, "none"), "none");
}

TEST_F(UserDataPrefsTest, TextsWithQuotesBackslashesAndLineBreaksRoundTrip) {
    // The second text ends in a backslash, which lands right before the closing quote in the file.
    // The third holds a real line break, the fifth looks like JSON punctuation, and the last is
    // made of multi-byte characters.
    const std::string names[] = {R"(Ann "the" Great)", R"(C:\path\)", "l1\nl2", "tab\there", "a, b: {c}", "中文名"};
    UserDataPrefs::OnInit();
    for (std::size_t i = 0; i < std::size(names); ++i) UserDataPrefs::SetString("name" + std::to_string(i), names[i]);
    // A plain entry after the texts: it would be lost or misread if the escaping of one of them
    // ended in the wrong place.
    UserDataPrefs::SetInt(UserDataKey::Vibration, 1);
    UserDataPrefs::OnSave();
    Restart();
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(UserDataPrefs::GetString("name" + std::to_string(i)), names[i]);
    }
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::Vibration), 1);
    // No file was set aside, so the reader took its own output as sound.
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST_F(UserDataPrefsTest, UnchangedSaveIsSkipped) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("k", 1);
    UserDataPrefs::OnSave();
    // With the file gone, a write by the next save would show at once. The save goes by changed
    // values and does not notice that the file is missing.
    fs::remove(path);
    UserDataPrefs::OnSave();
    EXPECT_FALSE(fs::exists(path));
    UserDataPrefs::SetInt("k", 2);
    UserDataPrefs::OnSave();
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(UserDataPrefsTest, FailedWriteIsRetriedAndKeepsTheOldFile) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("k", 1);
    UserDataPrefs::OnSave();
    const std::string before = ReadAll(path);
    UserDataPrefs::SetInt("k", 2);
    // A folder where the temporary file must go makes the write fail.
    fs::create_directory(path + ".tmp");
    {
        Testing::ErrorLines errors;
        UserDataPrefs::OnSave();
        EXPECT_FALSE(errors.lines.empty());
    }
    // The new text goes to the .tmp path first, so a failure there leaves the real file as it was.
    EXPECT_EQ(ReadAll(path), before);
    fs::remove(path + ".tmp");
    // Nothing is set between the two saves. This one writes only because the failed save left the
    // change pending.
    UserDataPrefs::OnSave();
    Restart();
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 2);
}

TEST_F(UserDataPrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The first two cases are cut from this text. Dropping 2 characters loses the closing "]}",
    // and the first 30 characters end inside the key's value, after "GF_Vi.
    const std::string good = R"({"UserDataList":[{"Key":"GF_Vibration","StrVar":null,"IntVar":1,"FloatVar":0}]})";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 2)},
        {"cut inside a text", good.substr(0, 30)},
        {"value that does not fit", R"({"UserDataList":[{"Key":"a","IntVar":2.5}]})"},
        {"flipped bracket", R"({"UserDataList":[}})"},
        {"flipped quote that closes a key", R"({"UserDataList":[{"Key#:"GF_Vibration","StrVar":null,"IntVar":1}]})"},
        {"deep nesting", std::string(5000, '[')},
        {"not json", "garbage"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework calls SetUp once per test, not per case, so it is called here to
        // remove the previous case's files and release the store.
        SetUp();
        WriteAll(path, c.text);
        Testing::ErrorLines errors;
        UserDataPrefs::OnInit();
        EXPECT_FALSE(UserDataPrefs::HasKey("GF_Vibration"));
        // The key "a" belongs to the case with 2.5 in an integer slot: that entry must not be half
        // loaded.
        EXPECT_FALSE(UserDataPrefs::HasKey("a"));
        EXPECT_EQ(ReadAll(path + ".bad"), c.text);
        EXPECT_TRUE(errors.Contains("UserData.txt"));
        // The next save writes a fresh file and leaves the kept one alone.
        UserDataPrefs::SetInt("fresh", 1);
        UserDataPrefs::OnSave();
        EXPECT_EQ(ReadAll(path + ".bad"), c.text);
    }
}

TEST_F(UserDataPrefsTest, StoreRules) {
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
    UserDataPrefs::SetInt("k", 5); // lost: not initialised yet
    UserDataPrefs::OnInit();
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
    UserDataPrefs::SetInt("k", 5);
    UserDataPrefs::SetInt("", 5);
    EXPECT_EQ(UserDataPrefs::GetString("k", "dflt"), "dflt");
    UserDataPrefs::DeleteAll();
    UserDataPrefs::OnSave();
    // An emptied store still writes its file, with an empty list, so the old values cannot return
    // on the next start.
    EXPECT_EQ(ReadAll(path), R"({"UserDataList":[]})");

    // Variables without a key are skipped, later duplicates win.
    WriteAll(path, R"({"UserDataList":[{"Key":"","IntVar":1},null,{"Key":"a","IntVar":2},{"Key":"a","IntVar":3}]})");
    Restart();
    EXPECT_EQ(UserDataPrefs::GetInt("a"), 3);
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, SaveIsSkippedWhileSavingIsDisabled) {
    UserDataPrefs::OnInit();
    // There must be an unsaved change here, or the save would be skipped for that reason and the
    // switch would not be tested.
    UserDataPrefs::SetInt("k", 1);
    DataManagerPool::SetSaveDisabled(true);
    UserDataPrefs::OnSave();
    EXPECT_FALSE(fs::exists(path));
    DataManagerPool::SetSaveDisabled(false);
}

} // namespace
} // namespace Framework
