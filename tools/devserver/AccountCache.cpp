/*
 * Keeps accounts, login tokens and per-account version numbers in memory, with changes that can be
 * taken back. A change goes into the maps at once and leaves a step in undo_ that reverses it.
 * Commit drops those steps and keeps the changes, while Rollback runs them from the newest to the
 * oldest.
 */
#include "tools/devserver/AccountCache.h"

#include <mutex>
#include <shared_mutex>

namespace DevServer {

std::optional<Account> AccountCache::Find(const std::string& userId) const {
    const std::shared_lock lock(mutex_);
    const auto uid = uids_.find(userId);
    if (uid == uids_.end()) return std::nullopt;
    // at() relies on each entry in uids_ having its account, which PutLocked and EraseLocked keep
    // true by changing both maps together.
    return accounts_.at(uid->second);
}

std::optional<Account> AccountCache::Find(std::int64_t uid) const {
    const std::shared_lock lock(mutex_);
    const auto account = accounts_.find(uid);
    if (account == accounts_.end()) return std::nullopt;
    return account->second;
}

// Token and account are read under one lock, so they belong to the same state. A token whose
// account is gone counts as not found.
std::optional<std::pair<AccountCache::Token, Account>> AccountCache::FindToken(const std::string& hash) const {
    const std::shared_lock lock(mutex_);
    const auto token = tokens_.find(hash);
    if (token == tokens_.end()) return std::nullopt;
    const auto account = accounts_.find(token->second.uid);
    if (account == accounts_.end()) return std::nullopt;
    return std::pair{token->second, account->second};
}

void AccountCache::PutLocked(const Account& account) {
    accounts_[account.uid] = account;
    uids_[account.userId] = account.uid;
}

void AccountCache::EraseLocked(std::int64_t uid) {
    const auto account = accounts_.find(uid);
    if (account == accounts_.end()) return;
    // Must come before the account is erased, since the userId is read from it.
    uids_.erase(account->second.userId);
    accounts_.erase(account);
}

void AccountCache::Put(const Account& account) {
    const std::lock_guard lock(mutex_);
    const auto old = accounts_.find(account.uid);
    if (old == accounts_.end()) {
        undo_.push_back([this, uid = account.uid] { EraseLocked(uid); });
    } else {
        // If account 7 changes its userId from "a" to "b", the undo step first removes "b" along
        // with the account, then puts "a" back.
        undo_.push_back([this, previous = old->second] {
            EraseLocked(previous.uid);
            PutLocked(previous);
        });
        uids_.erase(old->second.userId);
    }
    PutLocked(account);
}

// Find and Put each take the lock themselves, so the callback runs on a copy with no lock held. An
// unknown uid does nothing.
void AccountCache::Change(std::int64_t uid, const std::function<void(Account&)>& change) {
    std::optional<Account> account = Find(uid);
    if (!account) return;
    change(*account);
    Put(*account);
}

void AccountCache::PutToken(const std::string& hash, const Token& token) {
    const std::lock_guard lock(mutex_);
    tokens_[hash] = token;
    undo_.push_back([this, hash] { tokens_.erase(hash); });
}

std::optional<std::int64_t> AccountCache::Version(std::int64_t uid, const std::string& key) const {
    const auto account = versions_.find(uid);
    if (account == versions_.end()) return std::nullopt;
    const auto version = account->second.find(key);
    if (version == account->second.end()) return std::nullopt;
    return version->second;
}

void AccountCache::PutVersion(std::int64_t uid, const std::string& key, std::int64_t version) {
    auto& keys = versions_[uid];
    const auto old = keys.find(key);
    if (old == keys.end()) undo_.push_back([this, uid, key] { versions_[uid].erase(key); });
    else undo_.push_back([this, uid, key, previous = old->second] { versions_[uid][key] = previous; });
    keys[key] = version;
}

void AccountCache::EraseVersions(std::int64_t uid) {
    const auto account = versions_.find(uid);
    if (account == versions_.end()) return;
    undo_.push_back([this, uid, previous = std::move(account->second)] { versions_[uid] = previous; });
    versions_.erase(account);
}

void AccountCache::CopyVersions(std::int64_t from, std::int64_t to) {
    const auto source = versions_.find(from);
    if (source == versions_.end()) return;
    // PutVersion writes to versions_ during the loop, so the loop runs over a copy.
    const std::map<std::string, std::int64_t> copied = source->second;
    for (const auto& [key, version] : copied) PutVersion(to, key, version);
}

void AccountCache::Commit() { undo_.clear(); }

void AccountCache::Rollback() {
    const std::lock_guard lock(mutex_);
    // The steps run with the lock held and must neither take it again nor add to undo_, which is
    // why they call the Locked helpers instead of Put.
    while (!undo_.empty()) {
        undo_.back()();
        undo_.pop_back();
    }
}

} // namespace DevServer
