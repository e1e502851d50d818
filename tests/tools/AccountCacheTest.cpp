// The development server's in-memory accounts and tokens: what a rolled-back
// transaction changed is put back whole, and a committed one stays.
#include "tools/devserver/AccountCache.h"

#include <gtest/gtest.h>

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

} // namespace
