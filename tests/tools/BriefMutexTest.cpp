// The development server's write lock: one holder at a time, and no waiter
// left asleep, whether the holders are quick or fall asleep themselves.
#include "tools/devserver/BriefMutex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using DevServer::BriefMutex;

// `threads` threads take the lock `each` times; `hold` runs inside it.
template <typename Hold>
void Contend(int threads, int each, Hold hold) {
    BriefMutex mutex;
    long counted = 0; // guarded by the lock alone
    std::atomic<int> inside{0}, mostInside{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            for (int n = 0; n < each; ++n) {
                const std::lock_guard lock(mutex);
                const int now = ++inside;
                if (now > mostInside) mostInside = now;
                ++counted;
                hold(t, n);
                --inside;
            }
        });
    for (std::thread& t : running) t.join();
    EXPECT_EQ(counted, static_cast<long>(threads) * each);
    EXPECT_EQ(mostInside, 1);
}

TEST(BriefMutex, HoldersThatSleepPastTheSpinKeepTheLockTheirOwn) {
    // Holds of a millisecond outlast every waiter's spin: they all sleep,
    // and each unlock wakes them together.
    Contend(24, 20, [](int t, int n) {
        if ((t + n) % 5 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

TEST(BriefMutex, NoWaiterIsLeftAsleepByQuickHolders) {
    // Holds that take no time leave the shortest gap between an unlock and
    // a waiter falling asleep: a wake-up lost there leaves a thread asleep
    // for good, and this test hanging past its time.
    Contend(3 * static_cast<int>(std::max(2u, std::thread::hardware_concurrency())), 20000, [](int, int) {});
}

} // namespace
