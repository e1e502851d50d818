#include "platform/sim/PlatformInstall.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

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
            Kelvo::Log::Warning(std::string("Platform: install record unreadable, kept as .damaged, starting fresh: ") +
                                error.what());
            std::error_code ignored;
            std::filesystem::copy_file(path_, path_ + ".damaged", std::filesystem::copy_options::overwrite_existing, ignored);
        }
    }
    if (firstLaunch_) firstLaunchMs_ = nowMs;
    if (deviceId_.empty()) deviceId_ = NewDeviceId();
    ++startCount_;
    dirty_ = true;
}

PlatformInstall::~PlatformInstall() { Save(); }

int PlatformInstall::DaysSinceFirstLaunch(std::int64_t nowMs) {
    const auto days = static_cast<int>((nowMs - firstLaunchMs_) / kDayMs);
    if (days > highestDays_) {
        highestDays_ = days;
        dirty_ = true;
    }
    return highestDays_;
}

void PlatformInstall::SetRemoveAdsState(int state) {
    removeAds_ = state;
    dirty_ = true;
    Save();
}

void PlatformInstall::SetRemoveVideoAdsState(int state) {
    removeVideoAds_ = state;
    dirty_ = true;
    Save();
}

bool PlatformInstall::MarkOnce(const std::string& key) {
    if (!onceKeys_.insert(key).second) return false;
    dirty_ = true;
    return true;
}

void PlatformInstall::Save() {
    if (!dirty_) return;
    nlohmann::json json = {
        {"firstLaunchMs", firstLaunchMs_}, {"startCount", startCount_}, {"highestDays", highestDays_},
        {"removeAds", removeAds_}, {"removeVideoAds", removeVideoAds_}, {"deviceId", deviceId_},
        {"onceKeys", onceKeys_},
    };
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    if (Kelvo::WriteFileAtomic(path_, json.dump(1))) dirty_ = false;
    else Kelvo::Log::Warning("Platform: cannot write install record " + path_);
}

} // namespace Platform
