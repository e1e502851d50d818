/*
 * Brings the SDK layer up in its constructor and takes it down in its destructor, so a test holds
 * one host for its whole length. The constructor first puts static settings back to known values,
 * then writes the platform's settings file, installs the platform, registers the managers and
 * starts the SDK. A test then moves time on with Frames or Seconds and reads the results from the
 * collected log lines and the platform's recorded events. Much of the state is static, so two
 * hosts must not live at the same time.
 */
#pragma once
// A running SDK layer on the simulated platform for one test: a clean data
// folder, a fixed 0.02 s frame, the platform with the given settings, the
// host started, and every log line kept for checks.
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "platform/sim/SimulatedPlatform.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ModelVideoBtn.h"
#include "sdk/ads/UIVideoBtn.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/CashDataUtility.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/report/ReportManager.h"
#include "tests/data/TempDataFolder.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SdkTesting {

class SdkTestHost {
public:
    // With start false everything is prepared but InitSDK is left to the test, which can then
    // change settings first.
    explicit SdkTestHost(const nlohmann::json& settings = nlohmann::json::object(), bool start = true) {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        Framework::Testing::CleanDataFolder();
        Framework::UserDataPrefs::Release();
        Framework::UserDataPrefs::OnInit();
        Framework::MsgDispatcher::ClearEvent();
        // These are statics that an earlier test may have changed; without the reset, results
        // would depend on test order.
        Framework::AppSetting::IsIgnoreSDK = false;
        Framework::AppSetting::IsVersionPackage = false;
        Framework::AppSetting::dodeZazuModelName = "None";
        Framework::AppSetting::dodeZazuModel = Framework::DodeZazuModel::None;
        Framework::GlobalData::SetJumpVideo(false);
        Framework::GlobalData::IsLookVideo = false;
        ZelSDK::ReportManager::useReportType = ZelSDK::UseReportType::ALL;
        ZelSDK::ReportManager::mode_Level = 0;
        ZelSDK::ZelSDKManager::CloseAdsTips = false;
        ZelSDK::AndroidClass::ResetCache();
        ZelSDK::CashDataUtility::Reset();
        Framework::Tools::UIVideoBtn::ResetPlayCooldown();
        Framework::Tools::ModelVideoBtn::ResetPlayCooldown();
        Framework::SDK::VideoBtnManager::SetVideoBtnData({});

        folder = Framework::Testing::TempDataFolder() + "/platform";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Install is given its path.
        std::ofstream(folder + "/settings.json") << settings.dump();
        platform = &Platform::SimulatedPlatform::Install({folder + "/settings.json", folder + "/install.json"},
                                                         [this] { return clockMs; });
        // The install record outlives a test: each starts from its settings' account.
        platform->install().SetAccount(std::nullopt);

        ZelSDK::AdsManager::RegisterWithSdk();
        ZelSDK::ReportManager::RegisterWithSdk();
        Kelvo::Log::SetEcho(false);
        Framework::CLog::SetIsShowLog(true);
        // Added before InitSDK so that the start's own lines are kept. The line arrives as a view
        // and is copied into a string.
        listener = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
        if (start) ZelSDK::ZelSDKManager::InitSDK();
    }
    ~SdkTestHost() {
        // Goes first: the callback writes into this object, and the steps below may still log.
        Kelvo::Log::RemoveListener(listener);
        Kelvo::Log::SetEcho(true);
        Kelvo::Engine::Reset();
        Framework::MsgDispatcher::ClearEvent();
        Platform::SimulatedPlatform::Uninstall();
        ZelSDK::AndroidClass::ResetCache();
    }
    // The clock and the listener hold this object's address; a copy would remove the original's
    // listener and uninstall its platform.
    SdkTestHost(const SdkTestHost&) = delete;
    SdkTestHost& operator=(const SdkTestHost&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 1 s gives 50.5, cut to 50 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }

    // Lines holding the text.
    int Count(const std::string& text) const {
        // Counts lines, not occurrences: a line with the text twice counts once.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    // New-style events the platform recorded under an id.
    std::vector<std::string> NewEvents(const std::string& id) const {
        std::vector<std::string> found;
        for (const auto& event : platform->events()) {
            // Both ways of sending count as new-style events, and the order of recording is kept.
            if ((event.method == "onNewEvent" || event.method == "onNewEventOnlyOnce") && event.id == id)
                found.push_back(event.data);
        }
        return found;
    }
    std::vector<std::string> NewEventIds() const {
        std::vector<std::string> ids;
        for (const auto& event : platform->events()) {
            if (event.method == "onNewEvent" || event.method == "onNewEventOnlyOnce") ids.push_back(event.id);
        }
        return ids;
    }

    // Milliseconds. The clock stands still until a test changes this member, whatever number of
    // frames run; the platform reads it anew on each call.
    std::int64_t clockMs = 1'700'000'000'000;
    std::string folder;
    // Not owned here; it must not be used after the destructor's Uninstall.
    Platform::SimulatedPlatform* platform = nullptr;
    std::vector<std::string> lines;
    int listener = 0;
};

} // namespace SdkTesting
