// The development server's in-memory accounts, tokens and key versions: what
// a rolled-back transaction changed is put back whole, versions copied and
// erased included, and a committed one stays.
#include "tools/devserver/AccountCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace {

using DevServer::Account;
using DevServer::AccountCache;

Account Named(std::int64_t uid, const std::string& userId) {
    Account account;
    account.uid = uid;
    account.userId = userId;
    return account;
}

// One committed account with one valid token, as a store finds it at start.
struct Filled {
    AccountCache cache;
    Filled() {
        cache.Put(Named(1, "ada"));
        cache.PutToken("h1", {1, 1, 100});
        cache.Commit();
    }
};

TEST(AccountCache, ARollbackPutsBackEveryChangeOfTheTransaction) {
    Filled filled;
    AccountCache& cache = filled.cache;
    cache.Put(Named(2, "bob"));
    cache.PutToken("h2", {2, 1, 100});
    cache.Change(1, [](Account& a) {
        a.userExt = "changed";
        a.tokensReplacedBelow = 3;
    });
    cache.PutToken("h3", {3, 1, 100});
    ASSERT_EQ(cache.FindToken("h1")->second.tokensReplacedBelow, 3);
    cache.Rollback();

    EXPECT_FALSE(cache.Find("bob"));
    EXPECT_FALSE(cache.Find(std::int64_t{2}));
    EXPECT_FALSE(cache.FindToken("h2"));
    EXPECT_FALSE(cache.FindToken("h3"));
    EXPECT_EQ(cache.Find("ada")->userExt, "");
    EXPECT_EQ(cache.FindToken("h1")->second.tokensReplacedBelow, 0);
}

TEST(AccountCache, ACommittedChangeStaysAndARenameMovesTheName) {
    Filled filled;
    AccountCache& cache = filled.cache;
    cache.Put(Named(1, "ada-2"));
    cache.Commit();
    cache.Rollback(); // nothing open: nothing to put back
    EXPECT_FALSE(cache.Find("ada"));
    EXPECT_EQ(cache.Find("ada-2")->uid, 1);
    EXPECT_EQ(cache.FindToken("h1")->second.userId, "ada-2");
    // A rename rolled back gives the old name back.
    cache.Put(Named(1, "ada-3"));
    cache.Rollback();
    EXPECT_FALSE(cache.Find("ada-3"));
    EXPECT_EQ(cache.Find("ada-2")->uid, 1);
}

TEST(AccountCache, ARollbackPutsBackVersionsChangedCopiedAndErased) {
    Filled filled;
    AccountCache& cache = filled.cache;
    cache.PutVersion(1, "K", 0);
    cache.PutVersion(1, "L", 4);
    cache.Commit();
    cache.PutVersion(1, "K", 2);
    cache.CopyVersions(1, 2);
    cache.EraseVersions(1);
    cache.PutVersion(1, "M", 0);
    ASSERT_EQ(cache.Version(2, "L"), 4);
    cache.Rollback();

    EXPECT_EQ(cache.Version(1, "K"), 0);
    EXPECT_EQ(cache.Version(1, "L"), 4);
    EXPECT_FALSE(cache.Version(1, "M"));
    EXPECT_FALSE(cache.Version(2, "K"));
    EXPECT_FALSE(cache.Version(2, "L"));
}

// The store's writer changes the cache while every request reads it: a
// writer that waits must not be passed by the readers coming after it.
TEST(AccountCache, AWaitingWriterGoesBeforeReadersThatComeLater) {
    DevServer::WriterFirstMutex mutex;
    std::vector<char> order;
    std::mutex orderMutex;
    auto note = [&](char who) {
        const std::lock_guard lock(orderMutex);
        order.push_back(who);
    };
    std::shared_lock first(mutex);
    std::thread writer([&] {
        const std::lock_guard lock(mutex);
        note('w');
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the writer waits by now
    std::thread reader([&] {
        const std::shared_lock lock(mutex);
        note('r');
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.unlock();
    writer.join();
    reader.join();
    EXPECT_EQ(order, (std::vector<char>{'w', 'r'}));
}

} // namespace
