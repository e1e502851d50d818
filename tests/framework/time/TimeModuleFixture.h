#pragma once
// A TimeModule on a fake local clock, initialised and started, with the
// engine log captured. Frames are pumped with Frame(ms): the clock moves by
// ms and the module updates with the same scaled and real frame time.
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/time/TimeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Framework::Testing {

class TimeModuleFixture : public ::testing::Test {
protected:
    // 2026-12-30 12:00:00 local, as ms since 1970-01-01 00:00 local.
    static constexpr std::int64_t kNoon = 1'798'632'000'000;

    void SetUp() override {
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            if (level == Kelvo::LogLevel::Warning) warnings.emplace_back(text);
            if (level == Kelvo::LogLevel::Error) errors.emplace_back(text);
        });
        MsgDispatcher::ClearEvent();
        TimeModule::ResetClassState();
        now = kNoon;
        TimeModule::SetLocalClock([this] { return now; });
        Restart();
    }
    void TearDown() override {
        if (time->IsInitialized) time->OnModuleShutdown();
        time.reset();
        TimeModule::SetLocalClock({});
        TimeModule::ResetClassState();
        MsgDispatcher::ClearEvent();
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
    }

    void Restart() {
        if (time && time->IsInitialized) time->OnModuleShutdown();
        time = std::make_unique<TimeModule>();
        time->OnModuleInit({});
        time->OnModuleStart();
    }

    // Advances the clock and pumps one frame; `scale` scales the frame time.
    void Frame(double ms, double scale = 1.0) {
        now += static_cast<std::int64_t>(ms);
        time->OnModuleUpdate(static_cast<float>(ms / 1000.0 * scale), static_cast<float>(ms / 1000.0));
    }
    void Frames(int count, double ms, double scale = 1.0) {
        for (int i = 0; i < count; ++i) Frame(ms, scale);
    }

    std::int64_t now = kNoon;
    std::unique_ptr<TimeModule> time;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int listener_ = 0;
};

} // namespace Framework::Testing
