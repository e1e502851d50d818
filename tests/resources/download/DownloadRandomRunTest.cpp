// Seeded random runs over shared paths with cut connections, corrupt
// answers, removals and targets that cannot be replaced. Whatever happens:
// every request ends exactly once, every success leaves the whole verified
// file in place, and once the run settles no temporary file is left.
#include "tests/resources/download/DownloadRig.h"

#include <random>
#include <set>

namespace Framework::Download::Testing {
namespace {

namespace fs = std::filesystem;

// One seeded run over a few shared paths. Play makes the traffic, the two event handlers feed
// OnEnd, and Check compares the books with the disk. requests_ tells how each serial ended, and
// lastWhole_ tells which body must now lie at each path.
class RandomRun {
public:
    RandomRun(DownloadTest& test, FileServer& server, std::string folder, unsigned seed)
        : server_(server), folder_(std::move(folder)), random_(seed), seed_(seed) {
        fs::create_directories(folder_);
        // Sizes run from 4 KiB to 99 KiB (4096 + 95 * 1024 bytes at most). Seed 11 makes its
        // bodies from 1100 to 1104 and seed 12 from 1200, so no two runs share a body seed.
        for (int i = 0; i < kBodies; ++i) bodies_.push_back(Body(4096 + (random_() % 96) * 1024, seed * 100 + i));
        // Both handlers capture this, so no event may reach them once the run is destroyed. The
        // test shuts the manager down while the run is still in scope.
        DownloadManager::Instance().DownloadSuccess.Add([this](const DownloadSuccessEventArgs& a) { OnEnd(a.SerialId, true); });
        DownloadManager::Instance().DownloadFailure.Add([this](const DownloadFailureEventArgs& a) { OnEnd(a.SerialId, false); });
        (void)test;
    }

    // Random traffic for a while, then every path fetched until it is whole.
    void Play(const std::function<void()>& frame) {
        for (int step = 0; step < 400; ++step) {
            // Of 100 rolls, 12 add, 4 remove, 2 block, 2 unblock and 80 only run a frame. Once
            // added_ reaches 40 the first branch is closed and its rolls fall through to
            // RemoveOne.
            const int roll = static_cast<int>(random_() % 100);
            if (roll < 12 && added_ < 40) Add(static_cast<int>(random_() % kPaths), RandomAnswers());
            else if (roll < 16) RemoveOne();
            else if (roll < 18) BlockPath(static_cast<int>(random_() % kPaths));
            else if (roll < 20) UnblockAll();
            RetryFailures();
            frame();
        }
        // A folder still standing at a target would make the fetches below fail as well.
        UnblockAll();
        // Only a path with neither a whole file nor an open request gets a new one, and with no
        // scripted answers it is served whole. Each round waits for all open requests, also those
        // on settled paths, because Check wants every request ended. The time limit keeps a hang
        // from blocking the run.
        for (int round = 0; round < 6; ++round) {
            for (int path = 0; path < kPaths; ++path)
                if (!Settled(path) && !Pending(path)) Add(path, {});
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (AnyPending() && std::chrono::steady_clock::now() < giveUp) frame();
        }
    }

    void Check() const {
        SCOPED_TRACE("seed " + std::to_string(seed_));
        for (const auto& [serial, request] : requests_) {
            SCOPED_TRACE("request " + std::to_string(serial));
            // A removed request must stay silent: an end event after the removal would make the
            // sum 2. A request that never ended and was not removed gives 0.
            EXPECT_EQ(request.ends + (request.removed ? 1 : 0), 1);
            EXPECT_TRUE(request.wholeAtEnd);
        }
        for (int path = 0; path < kPaths; ++path) {
            SCOPED_TRACE("path " + std::to_string(path));
            // This must be fatal, since at() below throws for a path without an entry.
            ASSERT_TRUE(Settled(path));
            EXPECT_EQ(ReadFile(PathOf(path)), bodies_[lastWhole_.at(path)]);
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            EXPECT_NE(entry.path().extension(), ".download") << entry.path();
    }

private:
    static constexpr int kBodies = 5;
    static constexpr int kPaths = 3;

    struct Request {
        int path = 0;
        int body = 0;
        int ends = 0;
        bool removed = false;
        bool success = false;
        // Starts true so that failed and removed requests, which promise no file, pass Check. Only
        // a success sets it.
        bool wholeAtEnd = true;
        bool retried = false;
    };

    std::string PathOf(int path) const { return folder_ + "/p" + std::to_string(path) + "/file.bin"; }

    std::vector<Answer> RandomAnswers() {
        // Three in ten are cut off, two in ten corrupt, the rest whole. The script covers the
        // first server request of the name; later ones get the whole body.
        const int roll = static_cast<int>(random_() % 10);
        if (roll < 3) return {Answer::CutOff};
        if (roll < 5) return {Answer::Corrupt};
        return {};
    }

    void Add(int path, std::vector<Answer> answers) {
        const int body = static_cast<int>(random_() % kBodies);
        // A name of its own for each request, such as s11r0, keeps one request from using up the
        // answers scripted for another, even when both share a body or a path.
        const std::string name = "s" + std::to_string(seed_) + "r" + std::to_string(added_++);
        server_.Put(name, bodies_[body], std::move(answers));
        const int serial = DownloadManager::Instance().AddDownload(PathOf(path), server_.Url(name),
                                                                   static_cast<int>(random_() % 3), AnyValue(),
                                                                   CheckOf(bodies_[body]));
        // OnEnd ignores serials it does not find here, so the entry has to exist before the
        // request's end event arrives.
        requests_[serial] = {path, body};
    }

    void RemoveOne() {
        std::vector<int> open;
        for (const auto& [serial, request] : requests_)
            if (!request.ends && !request.removed) open.push_back(serial);
        if (open.empty()) return;
        const int serial = open[random_() % open.size()];
        // Marked only if the manager accepted the removal; otherwise the request still owes its
        // one end event.
        if (DownloadManager::Instance().RemoveDownload(serial)) requests_[serial].removed = true;
    }

    // A folder where the file should go: the move into place fails.
    void BlockPath(int path) {
        std::error_code ignored;
        // Blocking a path twice is harmless: the folder is not empty, so this remove fails into
        // the ignored code and the folder stays.
        fs::remove(PathOf(path), ignored);
        fs::create_directories(PathOf(path) + "/blocker");
        blocked_.insert(path);
        // The whole file is gone, so the path counts as unsettled until another success.
        lastWhole_.erase(path);
    }
    void UnblockAll() {
        for (int path : blocked_) {
            std::error_code ignored;
            fs::remove_all(PathOf(path), ignored);
        }
        blocked_.clear();
    }

    void RetryFailures() {
        std::vector<int> paths;
        // Collected first, because Add inserts into the map this loop walks. The retried mark
        // gives each failure one follow-up, which is a new request and may be retried in its turn.
        // Retries count in added_ too, so they also use up the 40 that Play allows.
        for (auto& [serial, request] : requests_)
            if (request.ends && !request.success && !request.retried && added_ < 60) {
                request.retried = true;
                paths.push_back(request.path);
            }
        for (int path : paths) Add(path, RandomAnswers());
    }

    void OnEnd(int serial, bool success) {
        const auto found = requests_.find(serial);
        if (found == requests_.end()) return;
        Request& request = found->second;
        ++request.ends;
        request.success = success;
        if (!success) return;
        // Read inside the event, because a later request for the same path may replace the file
        // with another body. Events come in order, so lastWhole_ ends up naming the latest
        // success.
        request.wholeAtEnd = ReadFile(PathOf(request.path)) == bodies_[request.body];
        lastWhole_[request.path] = request.body;
    }

    bool Pending(int path) const {
        for (const auto& [serial, request] : requests_)
            if (request.path == path && !request.ends && !request.removed) return true;
        return false;
    }
    bool AnyPending() const {
        for (int path = 0; path < kPaths; ++path)
            if (Pending(path)) return true;
        return false;
    }
    // A whole file is in place.
    bool Settled(int path) const { return lastWhole_.count(path) > 0; }

    FileServer& server_;
    std::string folder_;
    std::mt19937 random_;
    unsigned seed_;
    std::vector<std::string> bodies_;
    std::map<int, Request> requests_;
    std::map<int, int> lastWhole_; // path -> body now in place
    std::set<int> blocked_;
    int added_ = 0;
};

TEST_F(DownloadTest, SeededRandomRunsEndEveryRequestOnceWithWholeVerifiedFiles) {
    for (unsigned seed : {11u, 12u, 13u, 14u}) {
        // The temporary folder belongs to the fixture and outlives each run, so every seed gets
        // its own subfolder.
        RandomRun run(*this, server, Path("seed" + std::to_string(seed)), seed);
        run.Play([this] { Frame(); });
        run.Check();
        // Gives the next seed a manager that was shut down and an engine that was reset. The last
        // SetUp pairs with the TearDown that gtest itself calls after the test.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace Framework::Download::Testing
