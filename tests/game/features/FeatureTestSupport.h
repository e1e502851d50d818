/*
 * Brings the process-wide dispatcher, module registry, time module and manager pool to a fresh
 * state around every test that derives from the fixture. A test adds its managers, records the
 * event names it cares about and then lets time run. Each frame moves the fake clock and the time
 * module together, and recorded events sent meanwhile land in one list that the test counts.
 */
#pragma once
// Shared by the feature tests: the authored tables, the data manager pool
// with chosen managers, a time module on a fake local clock advanced in
// half-second frames, and the game events sent.
#include "tests/data/TempDataFolder.h"
#include "tests/game/config/ConfigTestSupport.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace FeatureTesting {

class FeatureFixture : public ::testing::Test {
protected:
    // 2026-12-30 23:59:57 local, as ms since 1970-01-01 00:00 local.
    static constexpr std::int64_t kBeforeMidnight = 1'798'675'197'000;

    void SetUp() override {
        Framework::Testing::CleanDataFolder();
        bundle = std::make_unique<GameConfigTest::ConfigBundle>();
        bundle->Loaded();
        // Listeners are cleared before the time module starts, so one added during its init or
        // start survives.
        Framework::MsgDispatcher::ClearEvent();
        Framework::TimeModule::ResetClassState();
        // The clock reads the member at every call, so changing it moves time; the lambda holds
        // this fixture and is replaced in TearDown.
        Framework::TimeModule::SetLocalClock([this] { return now; });
        Framework::GameFrameEntry::ResetForTests();
        time = &Framework::GameFrameEntry::GetModule<Framework::TimeModule>();
        time->OnModuleInit({});
        time->OnModuleStart();
        Framework::DataManagerPool::Instance().OnRelease();
    }
    void TearDown() override {
        // Managers are released while the modules, dispatcher and tables they may use still exist;
        // the tables go last.
        Framework::DataManagerPool::Instance().OnRelease();
        Framework::GameFrameEntry::ResetForTests();
        Framework::TimeModule::SetLocalClock({});
        Framework::TimeModule::ResetClassState();
        Framework::MsgDispatcher::ClearEvent();
        bundle.reset();
    }
    template <class M>
    M& AddManager() {
        return *Framework::DataManagerPool::Instance().AddModel(std::make_unique<M>(), true);
    }
    void Record(const char* event) {
        // The listener keeps the bare pointer, so the name must outlive it, as a string literal
        // does.
        Framework::MsgDispatcher::AddEventListener(event, [this, event](const Framework::EventArgs*) { events.emplace_back(event); });
    }
    int Sent(const std::string& event) const {
        int count = 0;
        for (const auto& sent : events) count += sent == event;
        return count;
    }
    // Seconds of running game, in half-second frames.
    void Seconds(int seconds) {
        for (int i = 0; i < 2 * seconds; ++i) {
            // The clock moves first, so the update already sees the new time; six frames from the
            // start value reach midnight exactly.
            now += 500;
            time->OnModuleUpdate(0.5f, 0.5f);
        }
    }
    static void Pause(bool paused) { Framework::MsgDispatcher::SendMessage("GamePause", {Framework::AnyValue(paused)}); }

    std::int64_t now = kBeforeMidnight;
    Framework::TimeModule* time = nullptr;
    std::unique_ptr<GameConfigTest::ConfigBundle> bundle;
    std::vector<std::string> events;
};

} // namespace FeatureTesting
