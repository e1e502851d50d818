/*
 * Drives DownloadManager against the fixture's server and checks events, files and the address map
 * for the ways a task can end. A test sets up an answer with server.Put, queues a task with
 * AddDownload and turns frames until it has ended; End(id) then gives its closing event, 'k' for
 * success or 'f' for failure, while heard keeps the events in order. Bytes gather at the target
 * path plus ".download" and reach the target only at the end, so tests look at both. The helper
 * factory and the time scale outlive a test, so tests that change them put them back.
 */
#include "framework/core/FrameworkException.h"
#include "framework/core/Helper.h"
#include "engine/scene/SceneManager.h"
#include "resources/download/VexorWebRequestDownloadAgentHelper.h"
#include "tests/resources/download/DownloadRig.h"
#include "tests/support/ErrorLines.h"

#include <csignal>
#include <sys/resource.h>

namespace Framework::Download::Testing {
namespace {

namespace fs = std::filesystem;

TEST_F(DownloadTest, AWholeDownloadReportsStartProgressAndSuccessAndLandsInANewFolder) {
    const std::string body = Body(300 * 1024, 1);
    server.Put("a.bin", body);
    DownloadManager& manager = DownloadManager::Instance();
    // Neither new nor new/deeper is there yet, so the download has to create both before it can
    // write.
    const int id = manager.AddDownload(Path("new/deeper/a.bin"), server.Url("a.bin"), 0, AnyValue(), CheckOf(body));
    RunUntilEnded({id});
    ASSERT_NE(End(id), nullptr);
    EXPECT_EQ(End(id)->kind, 'k') << End(id)->error;
    EXPECT_EQ(End(id)->length, static_cast<std::int64_t>(body.size()));
    EXPECT_EQ(ReadFile(Path("new/deeper/a.bin")), body);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().kind, 's');
    // Progress events carry the running total, not the size of a piece: each must exceed the one
    // before, and the last must be 307200, the whole body.
    std::int64_t last = 0;
    for (const Heard& h : heard)
        if (h.kind == 'u') {
            EXPECT_GT(h.length, last);
            last = h.length;
        }
    EXPECT_EQ(last, static_cast<std::int64_t>(body.size()));
    EXPECT_GT(manager.CurrentSpeed(), 0);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadTest, BadArgumentsThrowAndQueueNothing) {
    DownloadManager& manager = DownloadManager::Instance();
    EXPECT_THROW(manager.AddDownload("", server.Url("a")), FrameworkException);
    EXPECT_THROW(manager.AddDownload(Path("a"), ""), FrameworkException);
    EXPECT_EQ(manager.WaitingTaskCount(), 0);
}

// A finished task leaves the address map whether or not anyone listens, and
// a second task from the same address takes the entry over.
TEST_F(DownloadTest, TheAddressMapFollowsTheTasksFromOneAddress) {
    const std::string body = Body(1000, 2);
    server.Put("same.bin", body, {Answer::Slow});
    DownloadManager& manager = DownloadManager::Instance();
    const std::string url = server.Url("same.bin");
    const int first = manager.AddDownload(Path("one.bin"), url);
    const int second = manager.AddDownload(Path("two.bin"), url);
    EXPECT_EQ(manager.HaveDownTask(url), first);
    Frames(5);
    server.ReleaseSlow();
    RunUntilEnded({first});
    // Both tasks may have ended by the time the loop returns, and then the address has no entry
    // left to compare.
    if (!Ends(second)) {
        EXPECT_EQ(manager.HaveDownTask(url), second);
    }
    RunUntilEnded({second});
    EXPECT_EQ(manager.HaveDownTask(url), -1);
    EXPECT_FALSE(manager.HaveDownTask(first));

    // Also without listeners.
    DownloadManager::Instance().Shutdown();
    DownloadManager& quiet = DownloadManager::Instance();
    const int third = quiet.AddDownload(Path("three.bin"), url);
    // No event tells of the end here, so the map itself is polled, for ten seconds at most.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (quiet.HaveDownTask(third) && std::chrono::steady_clock::now() < giveUp) Frame();
    EXPECT_EQ(quiet.HaveDownTask(url), -1);
    EXPECT_EQ(ReadFile(Path("three.bin")), body);
}

// Refused downloads: the old file stays, no temporary file is left, and the
// task ends once with a failure.
TEST_F(DownloadTest, ACorruptOrShortDownloadIsRefusedAndTheOldFileKept) {
    const std::string body = Body(64 * 1024, 3);
    // Each case aims at one check. "longer" declares 65535 bytes for a body of 65536 but gives the
    // MD5 of the whole, so only the size can be at fault; "corrupt" declares both rightly and must
    // be caught by the MD5.
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        DownloadCheck check;
        const char* error;
    } cases[] = {
        {"corrupt", {Answer::Corrupt}, CheckOf(body), "MD5"},
        {"longer", {}, {static_cast<std::int64_t>(body.size()) - 1, MD5Utils::MD5(body)}, "bytes"},
        {"missing", {Answer::Missing}, CheckOf(body), "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".bin";
        server.Put(name, body, c.answers);
        { std::ofstream(Path(name)) << "old"; }
        const int id = DownloadManager::Instance().AddDownload(Path(name), server.Url(name), 0, AnyValue(), c.check);
        RunUntilEnded({id});
        ASSERT_NE(End(id), nullptr);
        EXPECT_EQ(End(id)->kind, 'f');
        EXPECT_NE(End(id)->error.find(c.error), std::string::npos) << End(id)->error;
        EXPECT_EQ(Ends(id), 1);
        EXPECT_EQ(ReadFile(Path(name)), "old");
    }
    Frames(3);
    EXPECT_TRUE(Leftovers().empty());
}

// A file served far larger than its check declares is refused while it is
// still coming (the second half is held back here), not once it has all been
// written; nothing of it is kept to continue.
TEST_F(DownloadTest, ADownloadStopsAsSoonAsItPassesItsDeclaredSize) {
    // The body is 2097152 bytes. Its first half, 1048576, already passes the declared 73228, so
    // the failure has to come while the server still holds the rest.
    const std::string body = Body(2 << 20, 5);
    server.Put("big.bin", body, {Answer::Slow});
    const int id = DownloadManager::Instance().AddDownload(Path("big.bin"), server.Url("big.bin"), 0, AnyValue(),
                                                           DownloadCheck{73228, MD5Utils::MD5(body.substr(0, 73228))});
    RunUntilEnded({id}, 5);
    ASSERT_NE(End(id), nullptr) << "the download waited for the whole oversized file";
    EXPECT_EQ(End(id)->kind, 'f');
    EXPECT_NE(End(id)->error.find("declared size of 73228 bytes"), std::string::npos) << End(id)->error;
    EXPECT_FALSE(std::filesystem::exists(Path("big.bin")));
    server.ReleaseSlow();
    Frames(3);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadTest, ADroppedConnectionIsResumedWhereItStopped) {
    const std::string body = Body(200 * 1024, 4);
    server.Put("cut.bin", body, {Answer::CutOff});
    DownloadManager& manager = DownloadManager::Instance();
    const int first = manager.AddDownload(Path("cut.bin"), server.Url("cut.bin"), 0, AnyValue(), CheckOf(body));
    RunUntilEnded({first});
    ASSERT_EQ(End(first)->kind, 'f');
    EXPECT_FALSE(fs::exists(Path("cut.bin")));
    // The answer is cut after half the body, so 102400 bytes stay under the temporary name for the
    // next task to the same path.
    const auto kept = fs::file_size(Path("cut.bin.download"));
    EXPECT_EQ(kept, body.size() / 2);

    const int again = manager.AddDownload(Path("cut.bin"), server.Url("cut.bin"), 0, AnyValue(), CheckOf(body));
    RunUntilEnded({again});
    ASSERT_EQ(End(again)->kind, 'k') << End(again)->error;
    // The length is that of the whole file, not of the 102400 bytes fetched this time, and the MD5
    // given is that of the kept and the new half together.
    EXPECT_EQ(End(again)->length, static_cast<std::int64_t>(body.size()));
    EXPECT_EQ(ReadFile(Path("cut.bin")), body);
    const auto ranges = server.RangesAsked("cut.bin");
    ASSERT_EQ(ranges.size(), 2u);
    // The first request asks for no range; the second starts at the kept size, "bytes=102400-",
    // which is the first byte not yet on disk.
    EXPECT_EQ(ranges[0], "");
    EXPECT_EQ(ranges[1], "bytes=" + std::to_string(kept) + "-");
    EXPECT_TRUE(Leftovers().empty());
}

// A temporary file longer than the file: whether the server refuses the
// range or sends nothing for it, the kept part is dropped and never passed
// off as the file.
TEST_F(DownloadTest, ARangePastTheEndCostsTheTemporaryFile) {
    const std::string body = Body(1000, 5);
    // With 1500 bytes kept of a 1000-byte file, the request starts past the end. "refused" expects
    // the server's 416 in the error; "empty answer" expects a reply without bytes to be a failure,
    // not a finished file.
    struct Case {
        const char* name;
        Answer answer;
        const char* error;
    } cases[] = {{"refused", Answer::InOne, "416"}, {"empty answer", Answer::Whole, "No content"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.answer == Answer::InOne ? "refused.bin" : "empty.bin";
        server.Put(name, body, {c.answer});
        { std::ofstream(Path(name + ".download"), std::ios::binary) << Body(1500, 6); }
        // No check is given, so only the server's answer can reveal that the kept bytes are wrong.
        const int id = DownloadManager::Instance().AddDownload(Path(name), server.Url(name));
        RunUntilEnded({id});
        ASSERT_NE(End(id), nullptr);
        EXPECT_EQ(End(id)->kind, 'f');
        EXPECT_NE(End(id)->error.find(c.error), std::string::npos) << End(id)->error;
        EXPECT_FALSE(fs::exists(Path(name)));
        EXPECT_EQ(server.RangesAsked(name), std::vector<std::string>{"bytes=1500-"});
    }
    EXPECT_TRUE(Leftovers().empty());
}

// The second download to a path waits for the first, so the file is always
// one whole answer and never deleted by the other.
TEST_F(DownloadTest, TwoDownloadsToOnePathRunOneAfterTheOther) {
    const std::string one = Body(256 * 1024, 7), two = Body(200 * 1024, 8);
    server.Put("one.bin", one, {Answer::Slow});
    server.Put("two.bin", two);
    DownloadManager& manager = DownloadManager::Instance();
    const int first = manager.AddDownload(Path("shared.bin"), server.Url("one.bin"), 0, AnyValue(), CheckOf(one));
    const int second = manager.AddDownload(Path("shared.bin"), server.Url("two.bin"), 0, AnyValue(), CheckOf(two));
    // The first answer is held back, so an end of the second task within these frames would mean
    // it had not waited.
    Frames(20);
    EXPECT_EQ(Ends(second), 0);
    server.ReleaseSlow();
    RunUntilEnded({first, second});
    ASSERT_EQ(End(first)->kind, 'k') << End(first)->error;
    ASSERT_EQ(End(second)->kind, 'k') << End(second)->error;
    EXPECT_EQ(ReadFile(Path("shared.bin")), two);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadTest, AFailedMoveKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    const std::string body = Body(4096, 9);
    server.Put("a.bin", body);
    // A folder with something in it stands at the target path, which makes the final move fail
    // after the transfer itself has gone well.
    fs::create_directories(Path("taken/inside"));
    { std::ofstream(Path("taken/inside/keep.txt")) << "kept"; }
    const int id = DownloadManager::Instance().AddDownload(Path("taken"), server.Url("a.bin"));
    RunUntilEnded({id});
    ASSERT_EQ(End(id)->kind, 'f');
    EXPECT_NE(End(id)->error.find("Cannot move"), std::string::npos) << End(id)->error;
    EXPECT_EQ(ReadFile(Path("taken/inside/keep.txt")), "kept");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadTest, ARemovedRunningDownloadLeavesNoFileEntryOrEvent) {
    const std::string body = Body(128 * 1024, 10);
    server.Put("slow.bin", body, {Answer::Slow});
    DownloadManager& manager = DownloadManager::Instance();
    const int id = manager.AddDownload(Path("slow.bin"), server.Url("slow.bin"));
    // Waiting for bytes on disk makes sure that the removal meets a running download rather than a
    // queued one.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(Path("slow.bin.download")) || fs::file_size(Path("slow.bin.download")) == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        Frame();
    }
    const std::size_t heardBefore = heard.size();
    EXPECT_TRUE(manager.RemoveDownload(id));
    EXPECT_FALSE(manager.RemoveDownload(id));
    server.ReleaseSlow();
    // The held bytes have been let go and get thirty frames to arrive; if the removed task were
    // still listening, an event or a file would show up.
    Frames(30);
    EXPECT_EQ(heard.size(), heardBefore);
    EXPECT_EQ(manager.HaveDownTask(server.Url("slow.bin")), -1);
    EXPECT_FALSE(fs::exists(Path("slow.bin")));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadTest, TheTimeLimitCountsRealTimeFromTheStart) {
    server.Put("slow.bin", Body(8192, 11), {Answer::Slow});
    DownloadManager& manager = DownloadManager::Instance();
    manager.Timeout = 0.5f;
    // With the scale at 0 scaled time stands still, so the timeout can only come from a clock that
    // ignores it. The 60 frames below must last over half a second of real time.
    Kelvo::Time::setTimeScale(0);
    const int id = manager.AddDownload(Path("slow.bin"), server.Url("slow.bin"));
    Frames(60);
    // Put back before the first ASSERT, which could otherwise return with time still frozen for
    // later tests.
    Kelvo::Time::setTimeScale(1);
    ASSERT_NE(End(id), nullptr);
    EXPECT_EQ(End(id)->error, "Timeout");
    EXPECT_EQ(Ends(id), 1);
}

// Each helper is a component on its own object, named after its type; a
// scene load in the middle of a download leaves it running, and the module's
// shutdown takes the objects away.
TEST_F(DownloadTest, HelpersKeepTheirObjectsThroughASceneLoadUntilShutdown) {
    Kelvo::SceneManager::RegisterSceneBuilder("NextScene", [](Kelvo::Scene&) {});
    const std::string body = Body(64 * 1024, 21);
    server.Put("slow.bin", body, {Answer::Slow});
    const int id = DownloadManager::Instance().AddDownload(Path("slow.bin"), server.Url("slow.bin"));
    Frames(3);
    Kelvo::SceneManager::LoadScene("NextScene");
    Frames(3);
    server.ReleaseSlow();
    RunUntilEnded({id});
    ASSERT_NE(End(id), nullptr);
    EXPECT_EQ(End(id)->kind, 'k') << End(id)->error;
    EXPECT_EQ(ReadFile(Path("slow.bin")), body);
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("VexorWebRequestDownloadAgentHelper");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<VexorWebRequestDownloadAgentHelper>(), nullptr);
    // Objects in this scene are not destroyed when another scene is loaded, which is why the
    // transfer outlives LoadScene.
    EXPECT_EQ(object->scene(), Kelvo::SceneManager::DontDestroyOnLoadScene());

    DownloadManager::Instance().Shutdown();
    Frames(1);
    EXPECT_TRUE(Kelvo::SceneObject::FindObjectsOfType<VexorWebRequestDownloadAgentHelper>(true).empty());
}

// A helper whose completion disagrees with the bytes it handed over.
class MiscountingHelper : public DownloadAgentHelperBase {
public:
    void SetDownloadAgentHelperUpdateBytes(BytesHandler h) override { bytes_ = std::move(h); }
    void SetDownloadAgentHelperUpdateLength(LengthHandler h) override { length_ = std::move(h); }
    void SetDownloadAgentHelperComplete(CompleteHandler h) override { complete_ = std::move(h); }
    void SetDownloadAgentHelperError(ErrorHandler h) override { error_ = std::move(h); }
    // The three overloads ignore address and range: a start only sets running_, and Update does
    // the rest without any network.
    void Download(const std::string&, const AnyValue&) override { running_ = true; }
    void Download(const std::string&, std::int64_t, const AnyValue&) override { running_ = true; }
    void Download(const std::string&, std::int64_t, std::int64_t, const AnyValue&) override { running_ = true; }
    void Reset() override { running_ = false; }
    void Shutdown() override { Kelvo::Object::Destroy(sceneObject()); }

protected:
    // Hands over 10 bytes, reports a length of 10 and then claims 20 on completion. running_ stays
    // set until Reset, so if the failed task did not reset the helper, the same round would come
    // again next frame.
    void Update() override {
        if (!running_) return;
        bytes_(DownloadAgentHelperUpdateBytesEventArgs::Create(buffer_, 10, 0, 10));
        length_(DownloadAgentHelperUpdateLengthEventArgs::Create(10));
        complete_(DownloadAgentHelperCompleteEventArgs::Create(20));
    }

private:
    std::uint8_t buffer_[10] = {};
    bool running_ = false;
    BytesHandler bytes_;
    LengthHandler length_;
    CompleteHandler complete_;
    ErrorHandler error_;
};

TEST_F(DownloadTest, ACompletionThatDisagreesWithTheBytesWrittenFailsAtOnce) {
    DownloadManager::CreateHelper = [] { return Framework::Helper::CreateHelper<MiscountingHelper>(); };
    { std::ofstream(Path("a.bin")) << "old"; }
    const int id = DownloadManager::Instance().AddDownload(Path("a.bin"), "http://127.0.0.1:1/a.bin");
    Frames(5);
    // Cleared before the first ASSERT, so that later tests do not get this helper whatever the
    // outcome.
    DownloadManager::CreateHelper = nullptr;
    ASSERT_NE(End(id), nullptr);
    EXPECT_EQ(End(id)->error, "Internal download error.");
    EXPECT_EQ(Ends(id), 1);
    // The 10 bytes written against 20 claimed are caught before the move, so the old file is not
    // replaced.
    EXPECT_EQ(ReadFile(Path("a.bin")), "old");
    EXPECT_TRUE(Leftovers().empty());
}

// A write that fails ends the task; the bytes still arriving report nothing.
TEST_F(DownloadTest, NoProgressIsReportedAfterAWriteFailure) {
    const std::string body = Body(512 * 1024, 12);
    server.Put("big.bin", body);
    DownloadManager& manager = DownloadManager::Instance();
    manager.FlushSize = 1; // every piece reaches the disk at once
    // By default SIGXFSZ ends the process when a write passes the file size limit; with the signal
    // ignored, the write fails with EFBIG and the manager can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, to 65536 bytes against a body of 524288; the hard limit
    // stays, so the old value can be set again without privileges.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const int id = manager.AddDownload(Path("big.bin"), server.Url("big.bin"));
    RunUntilEnded({id});
    // The limit covers every file the process writes, so it is lifted before the checks can print
    // or return.
    setrlimit(RLIMIT_FSIZE, &before);
    Frames(10);
    ASSERT_NE(End(id), nullptr);
    EXPECT_NE(End(id)->error.find("Cannot write"), std::string::npos) << End(id)->error;
    // The ten frames give late pieces time to arrive; the failure must still be the last event
    // heard.
    EXPECT_EQ(heard.back().kind, 'f');
    EXPECT_EQ(Ends(id), 1);
    EXPECT_FALSE(fs::exists(Path("big.bin")));
}

} // namespace
} // namespace Framework::Download::Testing
