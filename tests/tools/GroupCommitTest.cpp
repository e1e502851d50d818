// The group commit of the development server's store: every write runs
// exactly once, returns only after its group's commit ended, writes that
// wait together share a commit, and a failure reaches its own writer only.
#include "tools/devserver/GroupCommit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using DevServer::GroupCommit;

// A store whose commits take a while, so that writes gather behind them.
struct SlowStore {
    std::vector<std::atomic<int>> runs;
    std::vector<std::atomic<bool>> committed;
    std::atomic<int> largestGroup{0};
    GroupCommit commits{[this](const std::vector<GroupCommit::Pending*>& group) { Commit(group); }};

    explicit SlowStore(size_t writes) : runs(writes), committed(writes) {}

    void Commit(const std::vector<GroupCommit::Pending*>& group) {
        for (GroupCommit::Pending* pending : group) {
            try {
                pending->write();
            } catch (...) {
                pending->failure = std::current_exception();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        for (const size_t index : current) committed[index] = true;
        current.clear();
        largestGroup = std::max(largestGroup.load(), static_cast<int>(group.size()));
    }
    // The writes of the group being committed (only its committer touches them).
    std::vector<size_t> current;
};

TEST(GroupCommit, EveryWriteRunsOnceAndReturnsOnlyOnceCommitted) {
    constexpr int kThreads = 24, kEach = 60;
    SlowStore store(kThreads * kEach);
    std::atomic<int> early{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int n = 0; n < kEach; ++n) {
                const size_t index = static_cast<size_t>(t * kEach + n);
                store.commits.Run([&store, index] {
                    ++store.runs[index];
                    store.current.push_back(index);
                });
                if (!store.committed[index]) ++early;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(early, 0) << "a write returned before its group was committed";
    for (size_t i = 0; i < store.runs.size(); ++i) ASSERT_EQ(store.runs[i], 1) << "write " << i;
    EXPECT_GT(store.largestGroup, 1) << "writes that waited together were not committed together";
}

TEST(GroupCommit, AFailureReachesItsOwnWriterOnly) {
    constexpr int kThreads = 16;
    SlowStore store(kThreads);
    std::atomic<int> refused{0}, stored{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            try {
                store.commits.Run([&store, t] {
                    store.current.push_back(static_cast<size_t>(t));
                    if (t % 4 == 0) throw std::runtime_error("refused");
                });
                ++stored;
            } catch (const std::runtime_error&) {
                ++refused;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(refused, kThreads / 4);
    EXPECT_EQ(stored, kThreads - kThreads / 4);
}

TEST(GroupCommit, NoWriterIsLeftAsleepByAQuickCommit) {
    // Commits that take no time leave the shortest gap between a commit's
    // end and its waiters falling asleep: a wake-up lost there leaves a
    // writer asleep for good, and this test hanging past its time.
    constexpr int kThreads = 12, kEach = 40000;
    std::atomic<int> done{0};
    GroupCommit commits{[](const std::vector<GroupCommit::Pending*>& group) {
        for (GroupCommit::Pending* pending : group) pending->write();
    }};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int n = 0; n < kEach; ++n) commits.Run([&done] { ++done; });
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(done, kThreads * kEach);
}

} // namespace
