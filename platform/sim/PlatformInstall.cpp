#include "platform/sim/PlatformInstall.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

std::string NewDeviceId() {
    std::random_device device;
    std::ostringstream out;
    for (int i = 0; i < 4; ++i) out << std::hex << device();
    return out.str();
}

} // namespace

PlatformInstall::PlatformInstall(std::string path, std::int64_t nowMs) : path_(std::move(path)) {
    std::ifstream in(path_);
    if (in) {
        try {
            nlohmann::json json = nlohmann::json::parse(in);
            firstLaunchMs_ = json.value("firstLaunchMs", nowMs);
            startCount_ = json.value("startCount", 0);
            highestDays_ = json.value("highestDays", 0);
            removeAds_ = json.value("removeAds", 0);
            removeVideoAds_ = json.value("removeVideoAds", 0);
            deviceId_ = json.value("deviceId", std::string());
            onceKeys_ = json.value("onceKeys", std::set<std::string>());
            firstLaunch_ = false;
        } catch (const nlohmann::json::exception& error) {
            Kelvo::Log::Warning(std::string("Platform: install record unreadable, starting fresh: ") + error.what());
        }
    }
    if (firstLaunch_) firstLaunchMs_ = nowMs;
    if (deviceId_.empty()) deviceId_ = NewDeviceId();
    ++startCount_;
    Save();
}

int PlatformInstall::DaysSinceFirstLaunch(std::int64_t nowMs) {
    const auto days = static_cast<int>((nowMs - firstLaunchMs_) / kDayMs);
    if (days > highestDays_) {
        highestDays_ = days;
        Save();
    }
    return highestDays_;
}

void PlatformInstall::SetRemoveAdsState(int state) {
    removeAds_ = state;
    Save();
}

void PlatformInstall::SetRemoveVideoAdsState(int state) {
    removeVideoAds_ = state;
    Save();
}

bool PlatformInstall::MarkOnce(const std::string& key) {
    if (!onceKeys_.insert(key).second) return false;
    Save();
    return true;
}

void PlatformInstall::Save() const {
    nlohmann::json json = {
        {"firstLaunchMs", firstLaunchMs_}, {"startCount", startCount_}, {"highestDays", highestDays_},
        {"removeAds", removeAds_}, {"removeVideoAds", removeVideoAds_}, {"deviceId", deviceId_},
        {"onceKeys", onceKeys_},
    };
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    std::ofstream out(path_, std::ios::trunc);
    if (!out) {
        Kelvo::Log::Warning("Platform: cannot write install record " + path_);
        return;
    }
    out << json.dump(1);
}

} // namespace Platform
