#pragma once
// Platform::PlatformInstall — what the phone SDK keeps per install: the first
// launch date, the launch count, the ad-removal state, its device id, the
// player's answers to the permission prompts, the account the player signed
// in to or out of in the phone's own menu, and the only-once analytics
// events already recorded. A purchase (the ad-removal
// state) is saved at once; the launch count, the day count and the analytics
// keys are saved together when asked (the platform does at quit) and when the
// record goes, so a start writes the file once. Every write replaces the file
// whole through a temporary file.
//
// The launch-day count never runs backwards: a clock set back reports the
// highest count seen so far.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Platform {

class PlatformInstall {
public:
    // Loads the file: a missing or unreadable one starts a fresh install; a
    // value that does not read is logged and the rest kept. A file that did
    // not read whole is kept aside before the fresh record is written.
    PlatformInstall(std::string path, std::int64_t nowMs);
    ~PlatformInstall();
    PlatformInstall(const PlatformInstall&) = delete;
    PlatformInstall& operator=(const PlatformInstall&) = delete;

    // ---- launches ----------------------------------------------------------------
    bool isFirstLaunch() const { return firstLaunch_; }
    int startCount() const { return startCount_; }
    std::int64_t firstLaunchMs() const { return firstLaunchMs_; }
    int DaysSinceFirstLaunch(std::int64_t nowMs);
    const std::string& deviceId() const { return deviceId_; }
    // A new id, saved at once (the player left the account).
    void RenewDeviceId();

    // ---- ads -------------------------------------------------------------------------
    int removeAdsState() const { return removeAds_; }
    void SetRemoveAdsState(int state);
    int removeVideoAdsState() const { return removeVideoAds_; }
    void SetRemoveVideoAdsState(int state);

    // ---- permissions ------------------------------------------------------------------
    // The answer given to a prompt ("tracking", "notifications"), saved at once.
    std::optional<int> permission(const std::string& name) const;
    void SetPermission(const std::string& name, int state);

    // ---- account ----------------------------------------------------------------------
    // The account the player chose in the phone's menu, "" when signed out;
    // unset while the player never chose (the settings decide). Saved at once.
    const std::optional<std::string>& account() const { return account_; }
    void SetAccount(std::optional<std::string> account);

    // ---- analytics ------------------------------------------------------------------
    // True the first time an only-once key is seen (then it is kept).
    bool MarkOnce(const std::string& key);

    // Writes the record when it changed since the last write.
    void Save();

private:
    std::string path_;
    bool firstLaunch_ = true;
    int startCount_ = 0;
    std::int64_t firstLaunchMs_ = 0;
    int highestDays_ = 0;
    int removeAds_ = 0;
    int removeVideoAds_ = 0;
    std::string deviceId_;
    std::map<std::string, int> permissions_;
    std::optional<std::string> account_;
    std::set<std::string> onceKeys_;
    bool dirty_ = false;
};

} // namespace Platform
