/*
 * Keeps the install record in memory and writes it back as one JSON file. The constructor loads
 * what it can, fills the gaps, counts this start and marks the record changed. Setters for
 * purchases, permissions, account and device id save at once, while day counts and once-only keys
 * just set dirty_ and wait for the next Save or the destructor. dirty_ is what links the two: Save
 * does nothing without it.
 */
#include "platform/sim/PlatformInstall.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/MisnamedKey.h"
#include "platform/sim/PlatformFile.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

std::string NewDeviceId() {
    std::random_device device;
    std::ostringstream out;
    // The numbers are joined without padding, so the id's length varies: a value of 10 adds just
    // "a".
    for (int i = 0; i < 4; ++i) out << std::hex << device();
    return out.str();
}

} // namespace

PlatformInstall::PlatformInstall(std::string path, std::int64_t nowMs) : path_(std::move(path)) {
    std::error_code error;
    // Has to be asked before the read, which moves a bad file away. The flag stays true if the
    // file was there but gave no object.
    bool damaged = std::filesystem::exists(path_, error);
    if (const std::optional<nlohmann::json> json = ReadPlatformFile(path_)) {
        damaged = false;
        // Key by key: one unreadable value must not reset the device id.
        bool whole = true;
        std::vector<std::string_view> known;
        // A key is noted as known even when the record lacks it, because the misnamed-key check
        // below compares against this list. The conversion throws before the assignment, so an
        // unreadable value leaves the field as it was.
        const auto read = [&](const char* key, auto& field) {
            known.push_back(key);
            if (!json->contains(key)) return;
            try {
                field = json->at(key).get<std::remove_reference_t<decltype(field)>>();
            } catch (const nlohmann::json::exception& error) {
                whole = false;
                Kelvo::Log::Error(std::string("Platform: install record value ") + key + " unreadable: " + error.what());
            }
        };
        // Set beforehand so that a record without this key counts its days from now and not from
        // 1970.
        firstLaunchMs_ = nowMs;
        read("firstLaunchMs", firstLaunchMs_);
        read("startCount", startCount_);
        read("highestDays", highestDays_);
        read("removeAds", removeAds_);
        read("removeVideoAds", removeVideoAds_);
        read("deviceId", deviceId_);
        read("onceKeys", onceKeys_);
        read("permissions", permissions_);
        std::string account;
        read("account", account);
        // account_ is set only from a real string. An empty string is kept as signed out, while a
        // missing or wrongly typed value leaves it unset, meaning the player never chose.
        if (json->contains("account") && json->at("account").is_string()) account_ = std::move(account);
        std::vector<std::string> keys;
        for (const auto& item : json->items()) keys.push_back(item.key());
        if (const auto misnamed = Kelvo::MisnamedKey(keys, known)) {
            whole = false;
            Kelvo::Log::Error("Platform: install record " + *misnamed);
        }
        firstLaunch_ = false;
        if (!whole) {
            // Only the file is moved; the values already read stay in memory and go into the new
            // record.
            KeepPlatformFileAside(path_, "Platform: install record " + path_ + " read in part");
            damaged = true;
        }
    }
    if (firstLaunch_) firstLaunchMs_ = nowMs;
    if (deviceId_.empty()) deviceId_ = NewDeviceId();
    ++startCount_;
    dirty_ = true;
    // A record kept aside is replaced at once, not only at the exit.
    if (damaged) Save();
}

PlatformInstall::~PlatformInstall() { Save(); }

int PlatformInstall::DaysSinceFirstLaunch(std::int64_t nowMs) {
    // Whole days only: 36 hours is 129,600,000 ms and gives 1. If the highest count is 5 and the
    // clock goes back to day 2, the answer stays 5.
    const auto days = static_cast<int>((nowMs - firstLaunchMs_) / kDayMs);
    if (days > highestDays_) {
        highestDays_ = days;
        dirty_ = true;
    }
    return highestDays_;
}

void PlatformInstall::SetRemoveAdsState(int state) {
    removeAds_ = state;
    // Must come before Save, which returns at once on an unchanged record. The other saving
    // setters keep the same order.
    dirty_ = true;
    Save();
}

void PlatformInstall::SetRemoveVideoAdsState(int state) {
    removeVideoAds_ = state;
    dirty_ = true;
    Save();
}

std::optional<int> PlatformInstall::permission(const std::string& name) const {
    const auto found = permissions_.find(name);
    // No value means the prompt was never answered, which differs from a stored 0.
    if (found == permissions_.end()) return std::nullopt;
    return found->second;
}

void PlatformInstall::SetPermission(const std::string& name, int state) {
    permissions_[name] = state;
    dirty_ = true;
    Save();
}

void PlatformInstall::RenewDeviceId() {
    deviceId_ = NewDeviceId();
    dirty_ = true;
    Save();
}

void PlatformInstall::SetAccount(std::optional<std::string> account) {
    account_ = std::move(account);
    dirty_ = true;
    Save();
}

bool PlatformInstall::MarkOnce(const std::string& key) {
    // insert reports whether the key was new, so one lookup both tests and records it.
    if (!onceKeys_.insert(key).second) return false;
    dirty_ = true;
    return true;
}

void PlatformInstall::Save() {
    if (!dirty_) return;
    nlohmann::json json = {
        {"firstLaunchMs", firstLaunchMs_}, {"startCount", startCount_}, {"highestDays", highestDays_},
        {"removeAds", removeAds_}, {"removeVideoAds", removeVideoAds_}, {"deviceId", deviceId_},
        {"onceKeys", onceKeys_}, {"permissions", permissions_},
    };
    if (account_) json["account"] = *account_;
    std::error_code error;
    // A failure here is not checked, since the write that follows then fails and logs the warning.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    // dirty_ is cleared only after a successful write, so a failed one is tried again at the next
    // Save.
    if (Kelvo::WriteFileAtomic(path_, json.dump(1))) dirty_ = false;
    else Kelvo::Log::Warning("Platform: cannot write install record " + path_);
}

} // namespace Platform
