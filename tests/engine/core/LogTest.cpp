// The log's listeners: removal while another thread is inside the listener,
// and removal from inside the listener itself.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using Kelvo::Log;
using Kelvo::LogLevel;

TEST(LogListeners, RemovalWaitsForACallUnderWayOnAnotherThread) {
    Log::SetEcho(false);
    auto captured = std::make_unique<std::string>("still here");
    std::atomic<bool> entered{false};
    std::string seen;
    const int id = Log::AddListener([&entered, &seen, text = captured.get()](LogLevel, std::string_view) {
        if (entered.exchange(true)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        seen = *text;
    });
    std::thread logger([] { Log::Info("from another thread"); });
    while (!entered) std::this_thread::yield();
    Log::RemoveListener(id);
    captured.reset(); // what the listener reads is gone once removal returns
    logger.join();
    EXPECT_EQ(seen, "still here");
    Log::SetEcho(true);
}

TEST(LogListeners, AListenerMayRemoveItselfAndLogWhileCalled) {
    Log::SetEcho(false);
    int calls = 0;
    int id = 0;
    id = Log::AddListener([&](LogLevel, std::string_view message) {
        ++calls;
        if (message == "nested") return;
        Log::Info("nested");
        Log::RemoveListener(id);
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 2); // the first message and the nested one, then gone
    Log::SetEcho(true);
}

} // namespace
