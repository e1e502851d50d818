/*
 * Runs data managers against real files in a test data folder, covering saving, loading, damaged
 * files, server data and the release of the pool. A manager passes its text to SaveLocalData,
 * which enciphers it into a file named after DataKey; UpdataData brings the text back and hands it
 * to UpdateDataCallBack. Beside these the pool, account state, save switch and prefs store are
 * global, so the fixture resets them before each test. Many checks remove or damage the file
 * between two calls, because only the disk shows whether a write took place.
 */
#include "data/files/CipherKeys.h"
#include "data/files/FileCipher.h"
#include "data/files/XXTEAHelper.h"
#include "data/managers/AccountState.h"
#include "data/managers/DataManagerPool.h"
#include "data/managers/DataServerSync.h"
#include "data/managers/SavedRecord.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/loop/Engine.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Framework {
namespace {

namespace fs = std::filesystem;
using Testing::ReadAll;
using Testing::WriteAll;

// A feature manager as the game writes one: its record is a plain text here.
class LevelManager : public DataManagerBase {
public:
    std::string DataKey() const override { return "LevelManager"; }
    // True lets an active server sync supply the data instead of the file; the tests that want the
    // file itself pass false.
    void OnInit() override { UpdataData(true); }
    void OnSave() override { SaveLocalData(record); }
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& text) override {
        loaded = text;
        // Empty text means that there is no usable save, so the manager starts with its default
        // record.
        record = text.empty() ? "{\"level\":1}" : text;
    }
    std::string record;
    // The marker tells a callback that never ran from one that ran with empty text.
    std::string loaded = "<never>";
};

// The game's kind of manager: a typed record read through ReadSavedRecord.
struct LevelRecord {
    int level = 1;
    static constexpr auto JsonFields() { return std::tuple{Tools::JsonField{"level", &LevelRecord::level}}; }
};

// It inherits the key "LevelManager", so it reads the same file that a LevelManager wrote.
class RecordManager : public LevelManager {
public:
    void UpdateDataCallBack(const std::string& text) override {
        const auto saved = ReadSavedRecord<LevelRecord>(*this, text, "RecordManager: the saved record");
        // An empty result covers both a missing and an unreadable record, and either starts at
        // level 1.
        level = saved ? saved->level : 1;
    }
    // Starts at 0, so that a level of 1 proves the callback ran.
    int level = 0;
};

class PropManager : public LevelManager {
public:
    std::string DataKey() const override { return "PropManager"; }
};

// Another class that claims the level manager's file.
class LevelManagerCopy : public LevelManager {};

// Claims a file name that the pool refuses even when no manager in it holds that name.
class VersionFileManager : public LevelManager {
public:
    std::string DataKey() const override { return "GameDataVer"; }
};

class FailingManager : public LevelManager {
public:
    std::string DataKey() const override { return "FailingManager"; }
    void OnSave() override { throw std::runtime_error("boom"); }
};

// Stands in for the server. It notes each upload with whether the local file was written too, and
// only counts requests, so no data ever arrives in answer.
struct RecordingSync : DataServerSync {
    bool IsActive(const DataManagerBase&) const override { return true; }
    void OnSave(DataManagerBase& manager, const std::string& text, bool wroteLocal) override {
        uploads.push_back(manager.DataKey() + "=" + text + (wroteLocal ? " (written)" : " (not written)"));
    }
    void RequestData(DataManagerBase&) override { ++requests; }
    std::vector<std::string> uploads;
    int requests = 0;
};

// Reads the file directly with the game data key, without a manager, so that the checks do not
// depend on the loading code they test. A failure gives a marker text that shows up in the failed
// comparison.
std::string Decipher(const std::string& path) {
    const std::string bytes = ReadAll(path);
    const auto plain = XXTEAHelper::Decrypt(Bytes(bytes.begin(), bytes.end()), CipherKeys::Current().gameDataKey);
    return plain ? ToText(*plain) : "<undecipherable>";
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is emptied before the prefs store is opened again, or the store would load
        // the values of the test before. Saving is switched back on because a wipe in an earlier
        // test leaves it off for the whole process.
        Testing::CleanDataFolder();
        AccountState::Current() = AccountState{};
        AccountState::Current().hasLoginProcedure = true;
        DataManagerPool::Instance().OnRelease();
        DataManagerPool::Instance().SetServerSync(nullptr);
        DataManagerPool::SetSaveDisabled(false);
        // As the start-up wires it.
        FileCipher::SetLocalDataClearedHook(&DataManagerPool::DisableSavingForTheRun);
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
        file = FileCipher::DataFilePath("LevelManager", true);
    }
    // The pool outlives the test, so its managers are released here and do not reach the next one.
    void TearDown() override { DataManagerPool::Instance().OnRelease(); }

    LevelManager manager;
    std::string file;
};

TEST_F(DataManagerTest, SaveFileIsEncipheredAndReadsBack) {
    manager.SaveLocalData("{\"level\":7,\"name\":\"中文\"}");
    EXPECT_EQ(file, GamePath::Instance().DodeZazuDataPath() + "LevelManager.txt");
    const std::string raw = ReadAll(file);
    const std::size_t textBytes = std::string("{\"level\":7,\"name\":\"中文\"}").size();
    // The file holds the text filled up to whole 4-byte words plus one word for the length. These
    // 27 bytes take 7 words, and with the length word 8, so 32 bytes.
    EXPECT_EQ(raw.size(), 4 * ((textBytes + 3) / 4 + 1));
    EXPECT_EQ(raw.find("level"), std::string::npos);
    EXPECT_EQ(Decipher(file), "{\"level\":7,\"name\":\"中文\"}");

    LevelManager fresh;
    fresh.UpdataData(false);
    EXPECT_EQ(fresh.loaded, "{\"level\":7,\"name\":\"中文\"}");

    // A manager outside server sync keeps its file in the shared game folder.
    LevelManager shared;
    // AutoSyn picks the folder: without it the file goes to the base path under the same name.
    shared.AutoSyn = false;
    shared.SaveLocalData("s");
    EXPECT_TRUE(fs::exists(GamePath::Instance().DodeZazuDataBasePath() + "LevelManager.txt"));
}

TEST_F(DataManagerTest, UnchangedSaveIsSkippedOnlyAfterLogin) {
    struct Case {
        const char* name;
        bool hasLoginProcedure, isLogining, secondWrites;
    };
    // An equal text is skipped only when there is a login procedure and it is over. In the other
    // two cases the save must write each time.
    for (const Case c : {Case{"logged in", true, false, false}, Case{"logging in", true, true, true},
                         Case{"no login procedure", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each case starts with an empty folder and fresh account state.
        SetUp();
        AccountState::Current().hasLoginProcedure = c.hasLoginProcedure;
        AccountState::Current().isLogining = c.isLogining;
        LevelManager m;
        m.SaveLocalData("same");
        // With the file gone, its return can only come from the second save.
        fs::remove(file);
        m.SaveLocalData("same");
        EXPECT_EQ(fs::exists(file), c.secondWrites);
    }
}

TEST_F(DataManagerTest, FailedWriteIsRetriedAndKeepsTheOldFile) {
    manager.SaveLocalData("old");
    // A directory with the temporary file's name makes the write fail. The new text goes to that
    // file first and replaces the save only when complete, so "old" survives.
    fs::create_directory(file + ".tmp");
    {
        Testing::ErrorLines errors;
        manager.SaveLocalData("new");
        EXPECT_TRUE(errors.Contains("存储本地文件发生异常"));
    }
    EXPECT_EQ(Decipher(file), "old");
    fs::remove(file + ".tmp");
    // The same text must be written now. Had the failed attempt been remembered as saved, this
    // call would be skipped as unchanged.
    manager.SaveLocalData("new");
    EXPECT_EQ(Decipher(file), "new");
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(DataManagerTest, RememberedDigestIsAlwaysTheFileOnDisk) {
    // Trial accounts write nothing, so nothing counts as saved.
    AccountState::Current().accountType = AccountType::TryGame;
    manager.SaveLocalData("A");
    EXPECT_FALSE(fs::exists(file));
    AccountState::Current().accountType = AccountType::None;
    // If the trial save had counted as saved, this equal text would be skipped and no file would
    // appear.
    manager.SaveLocalData("A");
    EXPECT_EQ(Decipher(file), "A");

    // Server data replaces the file; saving the earlier text must write again.
    auto* pooled = DataManagerPool::Instance().AddModel(std::make_unique<LevelManager>(), false);
    ASSERT_NE(pooled, nullptr);
    pooled->SaveLocalData("A");
    // Server data is both written to the file and handed to the manager, and the remembered digest
    // has to move to "B" with it. Otherwise the next save of "A" would look unchanged and leave
    // "B" on disk.
    DataManagerPool::Instance().ApplyServerData("LevelManager", "B");
    EXPECT_EQ(pooled->loaded, "B");
    EXPECT_EQ(Decipher(file), "B");
    pooled->SaveLocalData("A");
    EXPECT_EQ(Decipher(file), "A");

    // A re-save for upload sends the text but writes nothing; the next save
    // of that text still reaches the file.
    RecordingSync sync;
    DataManagerPool::Instance().SetServerSync(&sync);
    pooled->record = "C";
    // Calls the manager's OnSave, which sends "C" to the sync, while the file keeps "A". The
    // digest must stay at "A" too, or the save of "C" below would be skipped.
    DataManagerPool::Instance().ResaveForUpload({"LevelManager"});
    EXPECT_EQ(sync.uploads, (std::vector<std::string>{"LevelManager=C (not written)"}));
    EXPECT_EQ(Decipher(file), "A");
    pooled->SaveLocalData("C");
    EXPECT_EQ(Decipher(file), "C");
    // The sync is a local object, so the pool must let go of it before the test returns.
    DataManagerPool::Instance().SetServerSync(nullptr);
}

TEST_F(DataManagerTest, DamagedSaveIsKeptAsideAndTheManagerStartsAnew) {
    manager.SaveLocalData("{\"level\":9}");
    const std::string whole = ReadAll(file);
    // The whole file is 16 bytes: 11 bytes of text make 3 words, plus the length word. The cuts
    // leave 12, 13 and 1 bytes. 12 is still a whole number of words, so its size alone does not
    // give the damage away.
    for (std::size_t cut : {std::size_t{4}, std::size_t{3}, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        WriteAll(file, whole.substr(0, whole.size() - cut));
        Testing::ErrorLines errors;
        LevelManager fresh;
        fresh.UpdataData(false);
        EXPECT_EQ(fresh.loaded, "");
        EXPECT_EQ(fresh.record, "{\"level\":1}");
        // The copy holds the damaged bytes exactly as they were, and the file itself is gone, so
        // the next save starts a new one.
        EXPECT_EQ(ReadAll(file + ".bad"), whole.substr(0, whole.size() - cut));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(errors.Contains("LevelManager"));
        fs::remove(file + ".bad"); // the next case's copy would go beside it
    }
}

TEST_F(DataManagerTest, ASaveThatDeciphersButDoesNotReadIsKeptAside) {
    // Every text deciphers well, so the damage shows only when it is read as a record: cut off, a
    // word or a fraction for the level, a bare word, a misnamed key and a number split by a line
    // break.
    for (const char* text : {R"({"level":7,"gold)", R"({"level":"seven"})", R"({"level":7.5})", "[tru]",
                             R"({"Level":7})", "{\"level\":1\n0}"}) {
        SCOPED_TRACE(text);
        // Clears the copy of the previous case, so that the one checked below belongs to this
        // text.
        fs::remove(file + ".bad");
        manager.SaveLocalData(text);
        Testing::ErrorLines errors;
        RecordManager fresh;
        fresh.UpdataData(false);
        EXPECT_EQ(fresh.level, 1);
        EXPECT_EQ(Decipher(file + ".bad"), text);
        EXPECT_TRUE(errors.Contains("RecordManager: the saved record"));
        // The first save after the failure writes a new file and must leave the kept copy alone.
        fresh.SaveLocalData(R"({"level":1})");
        EXPECT_EQ(Decipher(file + ".bad"), text);
    }
    // A record that reads leaves its file where it is, and so does a record
    // that came from elsewhere than the file.
    manager.SaveLocalData(R"({"level":7})");
    RecordManager fresh;
    fresh.UpdataData(false);
    EXPECT_EQ(fresh.level, 7);
    fresh.UpdateDataCallBack("{broken");
    EXPECT_EQ(Decipher(file), R"({"level":7})");
}

TEST_F(DataManagerTest, ServerDataKeepsAnUndecipherableLocalFileAside) {
    auto* pooled = DataManagerPool::Instance().AddModel(std::make_unique<LevelManager>(), false);
    ASSERT_NE(pooled, nullptr);
    pooled->SaveLocalData("{\"level\":9}");
    const std::string whole = ReadAll(file);
    const std::string damaged = whole.substr(0, whole.size() - 3);
    WriteAll(file, damaged);
    Testing::ErrorLines errors;
    // The file is overwritten here without the manager loading it first, so the damage has to be
    // noticed on this path as well, before "B" takes its place.
    DataManagerPool::Instance().ApplyServerData("LevelManager", "B");
    EXPECT_EQ(ReadAll(file + ".bad"), damaged);
    EXPECT_EQ(Decipher(file), "B");
    EXPECT_TRUE(errors.Contains("LevelManager"));
    // A file that reads is simply replaced.
    DataManagerPool::Instance().ApplyServerData("LevelManager", "C");
    EXPECT_EQ(Decipher(file), "C");
    // The copy is still the first one: replacing a readable file sets nothing aside.
    EXPECT_EQ(ReadAll(file + ".bad"), damaged);
    EXPECT_FALSE(fs::exists(file + ".bad.1"));
}

TEST_F(DataManagerTest, SecondManagerOfOneFileIsRefused) {
    DataManagerPool& pool = DataManagerPool::Instance();
    ASSERT_NE(pool.AddModel(std::make_unique<LevelManager>(), false), nullptr);
    Testing::ErrorLines errors;
    // Three refusals follow: the same class again, another class with the same key, and the name
    // GameDataVer. Each returns null and logs one error, and the manager added first stays.
    EXPECT_EQ(pool.AddModel(std::make_unique<LevelManager>(), false), nullptr);
    EXPECT_EQ(pool.AddModel(std::make_unique<LevelManagerCopy>(), false), nullptr);
    EXPECT_EQ(pool.AddModel(std::make_unique<VersionFileManager>(), false), nullptr);
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(pool.GetModel<LevelManager>(), nullptr);
    // Lookup goes by the exact class, so the LevelManager in the pool does not answer for its
    // subclass.
    EXPECT_EQ(pool.GetModel<LevelManagerCopy>(), nullptr);
}

TEST_F(DataManagerTest, SaveDataGoesOnPastAFailingManager) {
    DataManagerPool& pool = DataManagerPool::Instance();
    // Added first, so that the save meets the failure before it comes to PropManager. An exception
    // that left the loop would keep "p" from being written.
    pool.AddModel(std::make_unique<FailingManager>(), false);
    auto* props = pool.AddModel(std::make_unique<PropManager>(), false);
    props->record = "p";
    Testing::ErrorLines errors;
    pool.SaveData();
    EXPECT_TRUE(errors.Contains("保存数据[FailingManager]时发生异常=boom"));
    EXPECT_EQ(Decipher(FileCipher::DataFilePath("PropManager", true)), "p");

    // With saving off, SaveData leaves the file at "p" although the record has changed.
    DataManagerPool::SetSaveDisabled(true);
    props->record = "q";
    pool.SaveData();
    EXPECT_EQ(Decipher(FileCipher::DataFilePath("PropManager", true)), "p");
    DataManagerPool::SetSaveDisabled(false);
}

// The quit-time save is the last one: releasing the pool after it (the
// module shutdown that follows) writes nothing twice. Any other release saves,
// even one a login held off, but not in a run whose local data was wiped:
// the wiped data would come back.
TEST_F(DataManagerTest, ReleaseSavesOnceAndNeverAfterAWipe) {
    struct CountingManager : LevelManager {
        void OnSave() override { ++(*saves); }
        // Shared with the test because OnRelease drops the manager, and the count is read after
        // that.
        std::shared_ptr<int> saves = std::make_shared<int>(0);
    };
    enum class Run { Playing, Quitting, LoggingIn, Wiped };
    const struct Case {
        // The counts add up SaveData and the release after it: 1 + 1 during play, 1 + 0 when
        // quitting, 0 + 1 while a login holds saving off, and 0 + 0 after a wipe.
        const char* name;
        Run run;
        int saves;
    } cases[] = {{"a release during play saves", Run::Playing, 2},
                 {"a release after the quit-time save does not", Run::Quitting, 1},
                 {"a release while a login holds saving off saves", Run::LoggingIn, 1},
                 {"a release after a wipe does not", Run::Wiped, 0}};
    DataManagerPool& pool = DataManagerPool::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* counting = pool.AddModel(std::make_unique<CountingManager>(), true);
        const std::shared_ptr<int> saves = counting->saves;
        if (c.run == Run::Quitting) Kelvo::Engine::Quit();
        if (c.run == Run::LoggingIn) DataManagerPool::SetSaveDisabled(true);
        // The hook set in SetUp turns saving off here. That the release also skips its save sets
        // this case apart from the login one, where the switch is off as well.
        if (c.run == Run::Wiped) FileCipher::ClearLocalData();
        pool.SaveData();
        pool.OnRelease();
        EXPECT_EQ(*saves, c.saves);
        EXPECT_FALSE(DataManagerPool::IsSaveDisabled()) << "the next run saves again";
        // Puts the engine back, so that Quit does not carry over into the next case.
        Kelvo::Engine::Reset();
    }
}

TEST_F(DataManagerTest, RoundTripThroughThePool) {
    DataManagerPool& pool = DataManagerPool::Instance();
    // The flag decides the folder, as the paths below show: true leads to the data path and false
    // to the base path. The manager declared for the other game must not be created by OnInit.
    pool.DeclareManager<LevelManager>(ModelRegister{"Reze", true});
    pool.DeclareManager<PropManager>(ModelRegister{"Reze", false});
    pool.DeclareManager<FailingManager>(ModelRegister{"OtherGame", true});
    pool.OnInit();
    ASSERT_NE(pool.GetModel<LevelManager>(), nullptr);
    ASSERT_NE(pool.GetModel<PropManager>(), nullptr);
    EXPECT_EQ(pool.GetModel<FailingManager>(), nullptr);
    EXPECT_EQ(pool.GetModel<LevelManager>()->loaded, "");

    pool.GetModel<LevelManager>()->record = "{\"level\":12}";
    pool.GetModel<PropManager>()->record = "{\"hint\":3}";
    UserDataPrefs::SetString("name", "Ann \"A\"");
    // The prefs store has its own save; SaveData is called separately for the managers.
    UserDataPrefs::OnSave();
    pool.SaveData();
    EXPECT_EQ(Decipher(GamePath::Instance().DodeZazuDataPath() + "LevelManager.txt"), "{\"level\":12}");
    EXPECT_EQ(Decipher(GamePath::Instance().DodeZazuDataBasePath() + "PropManager.txt"), "{\"hint\":3}");

    // A new run: a fresh pool and store read everything back unchanged.
    pool.OnRelease();
    // Dropping and reopening the store makes the name come from the file, not from memory.
    UserDataPrefs::Release();
    UserDataPrefs::OnInit();
    pool.OnInit();
    EXPECT_EQ(pool.GetModel<LevelManager>()->loaded, "{\"level\":12}");
    EXPECT_EQ(pool.GetModel<PropManager>()->loaded, "{\"hint\":3}");
    EXPECT_EQ(UserDataPrefs::GetString("name"), "Ann \"A\"");

    // A truncated file is kept aside; its manager starts anew with an error.
    pool.OnRelease();
    const std::string levelFile = GamePath::Instance().DodeZazuDataPath() + "LevelManager.txt";
    const std::string whole = ReadAll(levelFile);
    // The pool was released before this, because a release saves and must not follow the damage.
    // The 16 bytes are cut to 11.
    WriteAll(levelFile, whole.substr(0, whole.size() - 5));
    Testing::ErrorLines errors;
    pool.OnInit();
    EXPECT_EQ(pool.GetModel<LevelManager>()->loaded, "");
    EXPECT_EQ(pool.GetModel<PropManager>()->loaded, "{\"hint\":3}");
    EXPECT_TRUE(fs::exists(levelFile + ".bad"));
    EXPECT_TRUE(errors.Contains("LevelManager"));
    // Declarations stay in the pool after a release, so they are withdrawn here; otherwise a later
    // OnInit would create these managers again.
    pool.DeclareManager<LevelManager>(std::nullopt);
    pool.DeclareManager<PropManager>(std::nullopt);
    pool.DeclareManager<FailingManager>(std::nullopt);
}

TEST_F(DataManagerTest, ClearLocalDataEmptiesTheFoldersAndStopsSaving) {
    manager.SaveLocalData("A");
    UserDataPrefs::SetInt("k", 1);
    UserDataPrefs::OnSave();
    FileCipher::ClearLocalData();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(UserDataPrefs::FilePath()));
    // The folder itself remains, so that later writes have a place to go.
    EXPECT_TRUE(fs::is_directory(GamePath::Instance().UserDataPath()));
    EXPECT_TRUE(DataManagerPool::IsSaveDisabled());
    // The prefs store obeys the same switch: the value is still to be saved, but writing it would
    // bring back wiped data.
    UserDataPrefs::OnSave();
    EXPECT_FALSE(fs::exists(UserDataPrefs::FilePath()));
    // The switch is global and would keep later code in this process from saving.
    DataManagerPool::SetSaveDisabled(false);
}

TEST_F(DataManagerTest, ServerLoadAsksTheSyncInstead) {
    RecordingSync sync;
    DataManagerPool::Instance().SetServerSync(&sync);
    LevelManager m;
    m.OnInit();
    EXPECT_EQ(sync.requests, 1);
    // The request has gone out, but until the sync answers the callback must not run, not even
    // with empty text.
    EXPECT_EQ(m.loaded, "<never>");
    // Without AutoSyn the manager passes over the active sync and loads from disk, where no file
    // gives empty text.
    m.AutoSyn = false;
    m.OnInit();
    EXPECT_EQ(m.loaded, "");
    DataManagerPool::Instance().SetServerSync(nullptr);
}

} // namespace
} // namespace Framework
