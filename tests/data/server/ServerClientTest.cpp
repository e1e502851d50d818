// The server client against the real development server (tools/devserver),
// started on a free port for each test: login, the version sync both ways,
// the upload queue, lost logins, every fault mode, two devices on one
// account, and what reaches the log.
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/managers/AccountState.h"
#include "data/managers/DataManagerPool.h"
#include "data/reporting/DataReports.h"
#include "data/server/GameDataVersionMgr.h"
#include "data/server/HttpManager.h"
#include "data/server/HttpNetAcion.h"
#include "data/server/HttpProtocol.h"
#include "data/server/HttpUrl.h"
#include "data/server/LoginSyncReporter.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "data/web/WebRequestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "tests/data/TempDataFolder.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/RunFramesUntil.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Framework {
namespace {

// A feature manager whose record is its text.
class NoteManager : public DataManagerBase {
public:
    // The key names both the saved data and the server's copy; it is a plain member so that a
    // derived manager can replace it in its constructor.
    std::string DataKey() const override { return key; }
    void OnInit() override { UpdataData(false); }
    void OnSave() override { SaveLocalData(text); }
    void OnRelease() override {}
    // An empty load means nothing is stored yet; it becomes an empty JSON object, so the record is
    // valid JSON from the start.
    void UpdateDataCallBack(const std::string& loaded) override { text = loaded.empty() ? "{}" : loaded; }
    std::string key = "NoteManager";
    std::string text = "{}";
};
// The same behaviour under a second key, which lets a test change one key and leave the other
// alone.
class ScoreManager : public NoteManager {
public:
    ScoreManager() { key = "ScoreManager"; }
};

// Counts the broadcasts the sync and the client make.
struct Heard {
    // The counters only grow, so a test that logs in more than once compares them with a value
    // taken beforehand.
    int over = 0, failed = 0, login = 0;
    std::vector<int> codes;
    std::string token;
    void Over(const EventArgs*) { ++over; }
    void Failed(const EventArgs*) { ++failed; }
    void Code(const EventArgs* args) { codes.push_back((*args)[0].Get<int>()); }
    void Login(const EventArgs* args) {
        ++login;
        token = (*args)[0].Get<LoginInfoData>().token;
        // The id and the new-player mark of the latest login are kept because starting a sync
        // needs both.
        uid = (*args)[0].Get<LoginInfoData>().uid;
        isNew = (*args)[0].Get<LoginInfoData>().isNewPlayer;
    }
    std::int64_t uid = 0;
    bool isNew = false;
};

// One process plays the device while a server of its own runs on a temporary folder, declared
// first because the server needs its path. The two manager pointers belong to the pool and are
// replaced whenever a device is set up, so a copy taken before SwitchDevice must not be used after
// it.
class ServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(1.0 / 60);
        FreshInstall();
        AccountState::Current() = AccountState{};
        // Short pauses let a sync run through all its retries within the time limit of RunUntil.
        LoginTransmitter::RetryDelaySeconds = 0.05;
        // Two seconds is shorter than the three-second delay fault, so a delayed answer counts as
        // a failed try.
        WebRequestManager::Instance().Timeout = 2;
        // The listeners hold the address of a fixture member, which is why TearDown clears them
        // before that member goes away.
        MsgDispatcher::AddEventListener("GF_LoginSynDataOver", {&heard, &Heard::Over});
        MsgDispatcher::AddEventListener("GF_LoginSynDataFail", {&heard, &Heard::Failed});
        MsgDispatcher::AddEventListener("GF_HttpServerErrorCode", {&heard, &Heard::Code});
        MsgDispatcher::AddEventListener("GF_ReceiveLogin", {&heard, &Heard::Login});
        DeviceSetUp();
        HttpManager::Instance().Init(server.Url() + "/", nullptr);
    }
    void TearDown() override {
        // Cleared first, because Dispose can still send queued data and its results should reach
        // no listener.
        MsgDispatcher::ClearEvent();
        HttpManager::Instance().Dispose();
        GameDataVersionMgr::Instance().SetOnline(false);
        WebRequestManager::Instance().Shutdown();
        DataManagerPool::Instance().OnRelease();
        Kelvo::Engine::Reset();
    }
    // An empty device: no saves, no user store, no stored login.
    void FreshInstall() {
        // The folder is emptied before the store is released and read again; the other way round,
        // the old saves would be loaded once more.
        Testing::CleanDataFolder();
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
        GamePath::Instance().ReshDodeZazuDataPath();
    }
    // Puts the running device's files away and brings another's back (an
    // unknown one starts empty): two phones in one process.
    void SwitchDevice(const std::string& from, const std::string& to) {
        namespace fs = std::filesystem;
        // Going offline first keeps the outgoing device from starting new uploads while its
        // requests drain.
        GameDataVersionMgr::Instance().SetOnline(false);
        // A reply meant for one phone must not arrive once the other phone's data is loaded.
        ASSERT_TRUE(RunUntil([] { return WebRequestManager::Instance().GetAllWebRequestInfos().empty(); }));
        DataManagerPool::Instance().OnRelease();
        // The user store has to be on disk before the folder is copied, or its latest values would
        // be left behind.
        UserDataPrefs::OnSave();
        const fs::path root = GamePath::Instance().RootPath();
        const fs::path shelf = fs::path(folder.path()) / "devices";
        // Removes the earlier copy, so files deleted on the device since then do not come back
        // with it.
        fs::remove_all(shelf / from);
        fs::create_directories(shelf / from);
        fs::copy(root, shelf / from, fs::copy_options::recursive);
        FreshInstall();
        // A device with no stored copy keeps the empty folder. Overwriting is allowed because the
        // fresh install may already have written files there.
        if (fs::exists(shelf / to)) fs::copy(shelf / to, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The store was loaded from the empty folder a moment ago, so it is read again from the
        // files just copied in.
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
        GamePath::Instance().ReshDodeZazuDataPath();
        DeviceSetUp();
    }
    // A device: its managers over the data folder as it is now.
    void DeviceSetUp() {
        DataManagerPool& pool = DataManagerPool::Instance();
        // Drops the managers of the device before; on the first call of a test there may be none.
        pool.OnRelease();
        // Set before OnInit, so that the pool holds just the two managers added here.
        pool.IsAutoRegister = false;
        pool.OnInit();
        // The pool takes ownership and the fixture keeps a plain pointer, good until the pool's
        // next OnRelease.
        notes = pool.AddModel(std::make_unique<NoteManager>(), true);
        scores = pool.AddModel(std::make_unique<ScoreManager>(), true);
        // Comes after the managers are added, and reads the version data from the folder of the
        // device now in use.
        GameDataVersionMgr::Instance().Install();
    }
    // Frames until the condition holds (a real-time cap guards a hang).
    bool RunUntil(const std::function<bool()>& done, int seconds = 10) { return ::Testing::RunFramesUntil(done, seconds); }
    // Runs an exact number of frames without waiting for the network, for tests that count frames.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Kelvo::Engine::RunFrame();
    }
    void Login(const std::string& userId) {
        RequestLogin request;
        request.userId = userId;
        request.deviceID = "device-of-" + userId;
        // Remembering the count makes a second login wait for its own answer instead of passing on
        // the first one.
        const int before = heard.login;
        HttpManager::Instance().LoginTransmitter()->Send(static_cast<int>(HttpProtocolType::Login), &request);
        ASSERT_TRUE(RunUntil([&] { return heard.login > before; }));
        // Saves start uploading from here on, once a login has been answered.
        GameDataVersionMgr::Instance().SetOnline(true);
    }
    // Logs in and syncs; true when the sync ended well.
    bool LoginAndSync(const std::string& userId) {
        Login(userId);
        // Taken after the login and before the sync starts, so just this sync's ending is seen. A
        // failure and a timeout both give false.
        const int over = heard.over, failed = heard.failed;
        GameDataVersionMgr::Instance().UserLogin(heard.uid, false, heard.isNew);
        return RunUntil([&] { return heard.over > over || heard.failed > failed; }) && heard.over > over;
    }
    void Save(NoteManager* manager, const std::string& text) {
        // The text is set first because OnSave stores whatever the manager holds at that moment.
        manager->text = text;
        manager->OnSave();
    }
    // Another device of the account uploads a text.
    void UploadFromElsewhere(const std::string& userId, const std::string& key, const std::string& text) {
        // Goes to the server directly with a login of its own, past the client under test, which
        // can learn of the change only through a sync.
        const std::string token = server.LoginAs(userId)["token"];
        httplib::Client other("127.0.0.1", server.Port());
        // The body has the form {"Datas":{"NoteManager":"..."}}: the record travels as a string
        // inside the JSON, not as a nested object.
        const auto reply = other.Post("/data/private/update", {{"token", token}},
                                      nlohmann::json{{"Datas", {{key, text}}}}.dump(), "application/json");
        ASSERT_TRUE(reply);
        ASSERT_EQ(nlohmann::json::parse(reply->body)["code"], 0);
    }
    bool Uploaded(const std::string& userId, const std::string& key, const std::string& text) {
        // Frames must run while polling, since the upload itself moves forward with them. The
        // stored pair is the text and the server's version.
        return RunUntil([&] {
            const auto stored = server.Stored(userId, key);
            return stored && stored->first == text;
        });
    }

    ::Testing::TempFolder folder{"devserver"};
    ::Testing::DevServerProcess server{folder.path()};
    Heard heard;
    NoteManager* notes = nullptr;
    NoteManager* scores = nullptr;
};

TEST_F(ServerClientTest, NewPlayerUploadsEverythingThenTakesTheServersVersions) {
    // Saved before any login, so this text can reach the server only through the sync.
    Save(notes, R"({"n":1})");
    ASSERT_TRUE(LoginAndSync("ann"));
    EXPECT_EQ(heard.over, 1);
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
    ASSERT_TRUE(Uploaded("ann", "NoteManager", R"({"n":1})"));
    // Nothing was saved under this key, yet a new player's sync uploads it too.
    ASSERT_TRUE(server.Stored("ann", "ScoreManager"));

    // Two changes: the server counts its uploads and the client takes its version.
    Save(notes, R"({"n":2})");
    // Queued saves leave on the fourth frame, so ten frames send this text on its own; without the
    // gap the next save would replace it in the queue and the server would count one upload less.
    RunFrames(10);
    Save(notes, R"({"n":3})");
    ASSERT_TRUE(Uploaded("ann", "NoteManager", R"({"n":3})"));
    // The first upload stands at version 0 and the two changes bring it to 1 and 2.
    EXPECT_EQ(server.Stored("ann", "NoteManager")->second, 2);
    // Whatever order the two answers come in, the key ends clean at the server's version.
    EXPECT_TRUE(RunUntil([&] {
        const GameDataVersionMgr& versions = GameDataVersionMgr::Instance();
        // A key is clean when its local version equals the one last agreed with the server.
        return versions.SyncedVersion("NoteManager") == 2 && versions.LocalVersion("NoteManager") == 2;
    }));

    // A save of the same text is no new version.
    const int version = GameDataVersionMgr::Instance().LocalVersion("NoteManager");
    Save(notes, R"({"n":3})");
    EXPECT_EQ(GameDataVersionMgr::Instance().LocalVersion("NoteManager"), version);
}

TEST_F(ServerClientTest, EverySyncStepIsReportedWithTheUser) {
    std::vector<std::pair<std::string, DataReports::Fields>> reports;
    DataReports::Current().serverReport = [&](const std::string& event, const DataReports::Fields& fields) {
        reports.emplace_back(event, fields);
    };
    ASSERT_TRUE(LoginAndSync("al"));
    // The callback writes into a local of this test, so it is taken out as soon as the sync is
    // over.
    DataReports::Current().serverReport = nullptr;
    std::vector<std::string> events;
    for (const auto& [event, fields] : reports) {
        events.push_back(event);
        // Ends the test on an empty record, because the next lines read its first field.
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields[0].first, "login_uid");
        EXPECT_EQ(std::get<std::string>(fields[0].second), std::to_string(heard.uid)) << event;
    }
    const std::vector<std::string> expected{"login_startsyndata", "login_SynDatachangeuser", "login_focusupload",
                                            "login_syndata_needuploaddata", "login_syndata_actionsuccess"};
    EXPECT_EQ(events, expected);
    // The star follows each key, the last one included, so no keys give an empty text.
    EXPECT_EQ(LoginSyncReporter::JoinKeys({"A", "B"}), "A*B*");
    EXPECT_EQ(LoginSyncReporter::JoinKeys({}), "");
}

TEST_F(ServerClientTest, QueuedSavesLeaveTogetherOnTheFourthFrame) {
    Login("bo");
    LoginTransmitter& transmitter = *HttpManager::Instance().LoginTransmitter();
    transmitter.QueueGameData("NoteManager", "first");
    transmitter.QueueGameData("ScoreManager", "score");
    // Replaces the first text still waiting under the same key, so the server should see just this
    // one.
    transmitter.QueueGameData("NoteManager", "second");
    RunFrames(3);
    EXPECT_TRUE(WebRequestManager::Instance().GetAllWebRequestInfos().empty());
    EXPECT_TRUE(transmitter.HasQueuedGameData());
    RunFrames(1);
    // One request carries both keys, although three saves were queued.
    EXPECT_EQ(WebRequestManager::Instance().GetAllWebRequestInfos().size(), 1u);
    ASSERT_TRUE(Uploaded("bo", "NoteManager", "second"));
    EXPECT_EQ(server.Stored("bo", "ScoreManager")->first, "score");
}

TEST_F(ServerClientTest, DisposeSendsWhatIsQueued) {
    Login("cy");
    HttpManager::Instance().QueueGameData("NoteManager", "last words");
    // TearDown disposes the manager again, so a second Dispose has to be harmless. The request
    // sent here finishes in the frames that Uploaded runs.
    HttpManager::Instance().Dispose();
    EXPECT_TRUE(Uploaded("cy", "NoteManager", "last words"));
}

TEST_F(ServerClientTest, DownloadsWhatIsNewerOnTheServerAndUploadsWhatIsNewerHere) {
    ASSERT_TRUE(LoginAndSync("dee"));
    Save(notes, R"({"n":"mine"})");
    ASSERT_TRUE(Uploaded("dee", "NoteManager", R"({"n":"mine"})"));

    // Another device saves newer scores; this one saves newer notes offline.
    UploadFromElsewhere("dee", "ScoreManager", R"({"s":99})");
    // With the client offline, the save raises the local version and sends nothing, which leaves
    // the notes newer here and the scores newer on the server.
    GameDataVersionMgr::Instance().SetOnline(false);
    Save(notes, R"({"n":"offline"})");

    ASSERT_TRUE(LoginAndSync("dee"));
    EXPECT_EQ(scores->text, R"({"s":99})");
    // After a download the local version is the server's count, so the key does not look changed
    // at the next sync.
    EXPECT_EQ(GameDataVersionMgr::Instance().LocalVersion("ScoreManager"), server.Stored("dee", "ScoreManager")->second);
    EXPECT_EQ(server.Stored("dee", "NoteManager")->first, R"({"n":"offline"})");
}

TEST_F(ServerClientTest, TwoDevicesOnOneAccountKeepTheNewerProgress) {
    // Two phones on one account, both synced at the start.
    ASSERT_TRUE(LoginAndSync("eve"));
    // Phone B has no stored copy yet, so it starts empty and gets its state from the sync that
    // follows.
    SwitchDevice("phone A", "phone B");
    ASSERT_TRUE(LoginAndSync("eve"));

    // Phone A plays three levels online...
    SwitchDevice("phone B", "phone A");
    ASSERT_TRUE(LoginAndSync("eve"));
    for (const char* level : {R"({"level":2})", R"({"level":3})", R"({"level":4})"}) {
        Save(notes, level);
        // Eight frames pass the four-frame wait of the queue, so each level goes up on its own and
        // raises the server's version.
        RunFrames(8);
    }
    ASSERT_TRUE(Uploaded("eve", "NoteManager", R"({"level":4})"));

    // ...phone B, stale, saves its notes offline more often than A did, and
    // its scores, which only it changed; then it logs in.
    SwitchDevice("phone A", "phone B");
    GameDataVersionMgr::Instance().SetOnline(false);
    // The try number makes each text different, since saving an unchanged text would not raise the
    // version.
    for (int i = 0; i < 6; ++i) Save(notes, R"({"level":2,"try":)" + std::to_string(i) + "}");
    Save(scores, R"({"s":"B"})");
    // The trap this test sets: B made six saves and A three, so B has the higher number but the
    // older progress. Picking the higher number would overwrite level 4.
    ASSERT_GT(GameDataVersionMgr::Instance().LocalVersion("NoteManager"), server.Stored("eve", "NoteManager")->second);
    ASSERT_TRUE(LoginAndSync("eve"));
    // The notes changed on both sides since B last synced, and the server's copy wins. The scores
    // changed on B alone, so they go up.
    EXPECT_EQ(notes->text, R"({"level":4})");
    EXPECT_EQ(server.Stored("eve", "NoteManager")->first, R"({"level":4})");
    EXPECT_EQ(server.Stored("eve", "ScoreManager")->first, R"({"s":"B"})");

    // Phone A, which changed nothing since, takes B's scores and keeps its notes.
    SwitchDevice("phone B", "phone A");
    ASSERT_TRUE(LoginAndSync("eve"));
    // A did not touch its scores after its last sync, so B's upload is simply newer and comes
    // down.
    EXPECT_EQ(scores->text, R"({"s":"B"})");
    EXPECT_EQ(notes->text, R"({"level":4})");
    EXPECT_EQ(server.Stored("eve", "NoteManager")->first, R"({"level":4})");
}

TEST_F(ServerClientTest, AnAnswerForAnOlderTextLeavesTheNewerSaveToGoUp) {
    ASSERT_TRUE(LoginAndSync("ned"));
    Save(notes, R"({"level":2})");
    ASSERT_TRUE(Uploaded("ned", "NoteManager", R"({"level":2})"));
    // The answer to an upload of level 2 comes after level 3 was saved (with
    // the server away): the key stays changed here and goes up at the login.
    GameDataVersionMgr& versions = GameDataVersionMgr::Instance();
    // Offline, so level 3 cannot go up by itself and the late answer can be played by hand.
    versions.SetOnline(false);
    Save(notes, R"({"level":3})");
    // Names the text that the coming answer belongs to. It differs from the level 3 now saved,
    // which is how the client can tell that the answer is out of date.
    versions.SetAnsweredUpload({{"NoteManager", R"({"level":2})"}});
    versions.OnDataUploaded({{"NoteManager", server.Stored("ned", "NoteManager")->second}});
    // Cleared again, so that later answers are not measured against this text.
    versions.SetAnsweredUpload({});
    // A local version above the synced one marks the key as still waiting to go up.
    EXPECT_GT(versions.LocalVersion("NoteManager"), versions.SyncedVersion("NoteManager"));
    ASSERT_TRUE(LoginAndSync("ned"));
    EXPECT_EQ(server.Stored("ned", "NoteManager")->first, R"({"level":3})");
    EXPECT_EQ(notes->text, R"({"level":3})");
}

TEST_F(ServerClientTest, LostLoginCodesAreBroadcastAndEndTheSync) {
    // Each round logs in anew, because the code before it ended the login.
    for (const int code : {HttpErrorCode::TOKEN_NO, HttpErrorCode::TOKEN_INVALID, HttpErrorCode::TOKEN_Replaced}) {
        SCOPED_TRACE(code);
        Login("fay");
        // Emptied so that the exact comparison below sees this round's codes and no others.
        heard.codes.clear();
        const int failed = heard.failed;
        // Set after the login, so the refusal meets the sync. The number after the star is how
        // many requests the fault lasts.
        server.Fault("refuse:" + std::to_string(code) + "*1");
        GameDataVersionMgr::Instance().UserLogin(heard.uid, false, false);
        ASSERT_TRUE(RunUntil([&] { return heard.failed > failed; }));
        EXPECT_EQ(heard.codes, std::vector<int>{code}); // once: a lost login is not retried
        EXPECT_FALSE(GameDataVersionMgr::Instance().IsSyncing());
    }
}

TEST_F(ServerClientTest, FaultsAreRetriedThenTheSyncEndsWithAnError) {
    struct Case {
        const char* fault;
        bool syncs; // the retries get through
    };
    // A fault without a count stays on until it is replaced, so the retries run out. Three empty
    // answers are still survived, which takes at least four tries, and a refusal with a code
    // outside the lost-login ones is retried as well.
    const Case cases[] = {
        {"drop*2", true},     {"garbage*1", true}, {"empty*3", true}, {"refuse:503*1", true},
        {"refuse:1500*1", true}, {"delay:3*1", true}, {"garbage", false}, {"drop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Lifts a lasting fault left by the case before, which would otherwise stop this login.
        server.Fault("none");
        Login("gus");
        const int over = heard.over, failed = heard.failed;
        server.Fault(c.fault);
        GameDataVersionMgr::Instance().UserLogin(heard.uid, false, false);
        // Timeouts and repeated tries cost real time, hence the longer limit.
        ASSERT_TRUE(RunUntil([&] { return heard.over > over || heard.failed > failed; }, 20));
        EXPECT_EQ(heard.over > over, c.syncs);
        // Together with the line above this asks for one kind of ending: a sync never reports both
        // success and failure.
        EXPECT_EQ(heard.failed > failed, !c.syncs);
        EXPECT_FALSE(GameDataVersionMgr::Instance().IsSyncing());
    }
}

TEST_F(ServerClientTest, OfflineSavesStayLocalAndGoUpWhenTheServerIsBack) {
    ASSERT_TRUE(LoginAndSync("hal"));
    server.Stop();
    Save(notes, R"({"played":"offline"})");
    // The first sync went well, so the first failure heard is that of the upload just tried.
    ASSERT_TRUE(RunUntil([&] { return heard.failed > 0; }, 20));
    // The save reached the disk although the upload failed, which is what the next login has to
    // offer.
    EXPECT_EQ(FileCipher::ReadDataFile("NoteManager", true), R"({"played":"offline"})");
    server.Start();
    ASSERT_TRUE(LoginAndSync("hal"));
    EXPECT_EQ(server.Stored("hal", "NoteManager")->first, R"({"played":"offline"})");
}

TEST_F(ServerClientTest, AnUnchangedResaveOffersATextTheServerLacks) {
    ASSERT_TRUE(LoginAndSync("ivy"));
    AccountState::Current().hasLoginProcedure = true; // saves of the same text are skipped
    server.Fault("drop");
    Save(notes, R"({"n":5})");
    // Waits until the retries are used up; the server then still lacks the text, while the client
    // already has it on disk.
    ASSERT_TRUE(RunUntil([&] { return heard.failed > 0; }, 20));
    server.Fault("none");
    // The text equals the one on disk, so comparing with the local copy alone would skip it and
    // the server would never get it.
    Save(notes, R"({"n":5})");
    EXPECT_TRUE(Uploaded("ivy", "NoteManager", R"({"n":5})"));
}

TEST_F(ServerClientTest, TokensAndDeviceIdsNeverReachTheLog) {
    CLog::SetIsShowLog(true);
    // Switches on all 32 tag bits, so that no line is missing here just because its tag was off.
    CLog::ActiveLogTag(0xFFFFFFFFu);
    std::vector<std::string> lines;
    // The listener gets a view of the line, so the text is copied into a string that outlasts the
    // call.
    const int id = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(LoginAndSync("jo"));
    Save(notes, R"({"n":1})");
    ASSERT_TRUE(Uploaded("jo", "NoteManager", R"({"n":1})"));
    Kelvo::Log::RemoveListener(id);
    // An empty token would be found at position 0 of every line and make the checks below fail for
    // no real reason.
    ASSERT_FALSE(heard.token.empty());
    bool sawLogin = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(heard.token), std::string::npos) << line;
        EXPECT_EQ(line.find("device-of-jo"), std::string::npos) << line;
        // The Chinese text means that a server response was received. Seeing it shows that replies
        // are logged, so the missing token is not due to a silent log.
        sawLogin = sawLogin || line.find("收到服务器响应") != std::string::npos;
    }
    EXPECT_TRUE(sawLogin);
}

TEST_F(ServerClientTest, PlainHttpToAnotherHostIsRefused) {
    struct Errors {
        std::vector<std::string> texts;
        void On(const EventArgs* args) { texts.push_back((*args)[0].Get<std::string>()); }
    } errors;
    MsgDispatcher::AddEventListener("GF_HttpWebRequestError", {&errors, &Errors::On});
    // A transmitter with its own base address leaves the manager's login transmitter on the local
    // server.
    const auto remote = HttpManager::Instance().CreateTransmotter<LoginTransmitter>("http://example.org/");
    remote->InitProtocol();
    remote->RequestServerTime();
    ASSERT_TRUE(RunUntil([&] { return !errors.texts.empty(); }));
    // Checks the wording, because an unreachable host would raise an error too and must not pass
    // for a refusal.
    EXPECT_NE(errors.texts[0].find("plain http"), std::string::npos) << errors.texts[0];
}

TEST_F(ServerClientTest, ForceDownloadTakesEveryServerKeyOnce) {
    ASSERT_TRUE(LoginAndSync("kai"));
    for (int i = 0; i < 3; ++i) UploadFromElsewhere("kai", "NoteManager", R"({"from":"server"})");
    const int over = heard.over;
    // The second argument forces the download, so the server's copies are taken for all keys.
    GameDataVersionMgr::Instance().UserLogin(heard.uid, true, false);
    ASSERT_TRUE(RunUntil([&] { return heard.over > over; }));
    // The end is broadcast once for the whole sync, not once for each key downloaded.
    EXPECT_EQ(heard.over, over + 1);
    EXPECT_EQ(notes->text, R"({"from":"server"})");
    EXPECT_EQ(GameDataVersionMgr::Instance().LocalVersion("NoteManager"), server.Stored("kai", "NoteManager")->second);
    // The download has to reach the disk as well as memory, or the old text would be back at the
    // next start.
    EXPECT_EQ(FileCipher::ReadDataFile("NoteManager", true), R"({"from":"server"})");
}

TEST_F(ServerClientTest, AnUnreadableVersionFileIsKeptAsideAndTheSyncComparesAfresh) {
    ASSERT_TRUE(LoginAndSync("mo"));
    const std::string path = FileCipher::DataFilePath(GameDataVersionMgr::SaveKey, true);
    // JSON cut off in the middle, as an interrupted write would leave it.
    ASSERT_TRUE(FileCipher::WriteDataFile(GameDataVersionMgr::SaveKey, "[{\"dataKey\":", true));
    ::Testing::ErrorLines errors;
    // Reads the version data again, as a restart would, and meets the broken text.
    GameDataVersionMgr::Instance().Install();
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    EXPECT_TRUE(errors.Contains("GameDataVer"));
    // Minus one means that no version is known, which is below the first version a server copy can
    // have.
    EXPECT_EQ(GameDataVersionMgr::Instance().LocalVersion("NoteManager"), -1);
    // The server's copy is then as new as anything here: nothing is lost.
    ASSERT_TRUE(LoginAndSync("mo"));
    EXPECT_GE(GameDataVersionMgr::Instance().LocalVersion("NoteManager"), 0);
}

// Counts the replies handed to the registry's actions.
int timesCalled = 0;
// A plain function, because actions are registered and removed by their address. The counter is
// shared, so each test that uses it sets it to zero first.
void CountingAction(const std::string&) { ++timesCalled; }

TEST_F(ServerClientTest, SendGoesThroughTheAddressTableAndEveryRegisteredAction) {
    Login("lu");
    timesCalled = 0;
    HttpNetAcion::SetResponseActcion(2, &CountingAction);
    // The same action is added twice on purpose: the registry keeps duplicates and calls each one.
    HttpNetAcion::SetResponseActcion(2, &CountingAction);
    HttpManager::Instance().Send(2, nullptr);
    ASSERT_TRUE(RunUntil([] { return timesCalled >= 2; }));
    EXPECT_EQ(timesCalled, 2);
    // One call removes both entries of this action.
    HttpNetAcion::RemoveResponseActcion(2, &CountingAction);
    ASSERT_NE(HttpNetAcion::GetActions(2), nullptr);
    EXPECT_EQ(HttpNetAcion::GetActions(2)->size(), 1u); // the default action stays

    // Protocol 4 needs its record.
    ASSERT_TRUE(RunUntil([] { return WebRequestManager::Instance().GetAllWebRequestInfos().empty(); }));
    HttpManager::Instance().Send(4, nullptr);
    // Can be checked at once, without running frames: a request that is accepted shows in the list
    // right after Send, as the last line of this test confirms.
    EXPECT_TRUE(WebRequestManager::Instance().GetAllWebRequestInfos().empty());
    RequestSendGameData upload;
    // A record with nothing in it is still sent; it is the null record that is turned down.
    HttpManager::Instance().Send(4, &upload);
    EXPECT_EQ(WebRequestManager::Instance().GetAllWebRequestInfos().size(), 1u);
}

TEST_F(ServerClientTest, TheFirstProtocolOfAnIdIsKept) {
    const auto transmitter = HttpManager::Instance().CreateTransmotter<BaseHttpNetTransmitter>(server.Url());
    timesCalled = 0;
    transmitter->AddHttpProtocol(2, server.Url() + "/sys/nowTime", &CountingAction);
    // If this entry replaced the first, the reply would come from another address with no action,
    // and the counter would stay at zero.
    transmitter->AddHttpProtocol(2, server.Url() + "/nowhere", nullptr);
    transmitter->Send(2, nullptr);
    ASSERT_TRUE(RunUntil([] { return timesCalled > 0; }));
    // A reply that arrives after its transmitter is disposed reaches nothing.
    transmitter->Send(2, nullptr);
    // Disposed while the second request is still under way, so its reply comes to a transmitter
    // that no longer listens.
    transmitter->Dispose();
    // Drains the request list, so the late reply has had its chance to be counted before the
    // check.
    RunUntil([] { return WebRequestManager::Instance().GetAllWebRequestInfos().empty(); });
    EXPECT_EQ(timesCalled, 1);
    // Disposing a transmitter does not take it out of the manager, which still finds it by id.
    EXPECT_NE(HttpManager::Instance().GetTransmotter(transmitter->Id()), nullptr);
}

// The manager's registry and the login transmitter read one list of ids:
// the registry holds each id's own action up to 17, the transmitter's ids 18
// and 19 have actions and paths only it uses.
TEST(HttpNetAcionTest, TheRegistryAndTheTransmitterShareOneListOfIds) {
    // The registry is static and may hold entries from earlier tests, so it is rebuilt for the
    // exact comparison below.
    HttpNetAcion::ClearActions();
    HttpNetAcion::RegisterDefaultActions();
    // Starts and ends one step outside the known ids 1 to 19, so both edges are covered.
    for (int id = 0; id <= 20; ++id) {
        SCOPED_TRACE(id);
        const bool known = id >= 1 && id <= 19;
        EXPECT_EQ(HttpNetAcion::ActionOf(id) != nullptr, known);
        // Id 1 is the exception: it has an action and a name, but an empty path.
        EXPECT_EQ(std::string(HttpProtocol::PathOf(id)).empty(), !known || id == 1);
        // An unknown id gets its own number as its name, so 20 is called "20".
        EXPECT_EQ(HttpProtocol::NameOf(id) == std::to_string(id), !known) << "every known id has its name";
        const auto* actions = HttpNetAcion::GetActions(id);
        if (id < 1 || id > 17) {
            EXPECT_EQ(actions, nullptr);
            continue;
        }
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(*actions, std::vector<HttpNetAcion::NetAction>{HttpNetAcion::ActionOf(id)});
    }
    EXPECT_EQ(HttpNetAcion::ActionOf(18), &HttpNetAcion::DataUploadedNetAction);
    EXPECT_EQ(HttpNetAcion::ActionOf(19), &HttpNetAcion::ReceiveUserAttachment);
    HttpNetAcion::ClearActions();
}

TEST(HttpNetAcionTest, RepliesBecomeBroadcasts) {
    struct Heard {
        std::vector<std::string> texts;
        std::vector<int> states;
        void Bind(const EventArgs* args) { texts.push_back((*args)[0].Get<std::string>()); }
        void Out(const EventArgs* args) { states.push_back((*args)[0].Get<std::int32_t>()); }
    } heard;
    MsgDispatcher::AddEventListener("GF_ServerBindOver", {&heard, &Heard::Bind});
    MsgDispatcher::AddEventListener("GF_ReceiveLoginOut", {&heard, &Heard::Out});
    // An accepted reply passes on the state it carries. The refused one and the unreadable one
    // after it are still broadcast, with -1, so a listener hears about each attempt.
    HttpNetAcion::LoginOutNetAction(R"({"code":0,"msg":"","data":{"state":1}})");
    HttpNetAcion::LoginOutNetAction(R"({"code":9,"msg":"no"})");
    HttpNetAcion::LoginOutNetAction("not json");
    EXPECT_EQ(heard.states, (std::vector<int>{1, -1, -1}));
    const std::string refused = R"({"code":7,"msg":"refused"})";
    HttpNetAcion::ReceiveForcedBind(refused);
    // Passes on the whole reply text even when the server refused, which leaves it to the listener
    // to read the code.
    EXPECT_EQ(heard.texts, std::vector<std::string>{refused});
    MsgDispatcher::ClearEvent();
}

TEST(HttpUrlTest, JoinsWithExactlyOneSlash) {
    const struct {
        const char *base, *path, *joined;
    } cases[] = {
        {"http://127.0.0.1:1", "/auth/login", "http://127.0.0.1:1/auth/login"},
        {"http://127.0.0.1:1/", "/auth/login", "http://127.0.0.1:1/auth/login"},
        {"https://h.example/api//", "/sys/nowTime", "https://h.example/api/sys/nowTime"},
        {"https://h.example", "data/bind", "https://h.example/data/bind"},
        {"", "/auth/login", "/auth/login"},
    };
    // All slashes at the end of the base are dropped and a missing one is added; an empty base
    // returns the path as it is.
    for (const auto& c : cases) EXPECT_EQ(HttpUrl::Join(c.base, c.path), c.joined) << c.base;
}

} // namespace
} // namespace Framework
