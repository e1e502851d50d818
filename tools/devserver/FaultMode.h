#pragma once
// FaultMode — how the development server misbehaves, for tests:
//   none          answer normally
//   refuse:CODE   answer {"code":CODE} (a number of 1000 and more) or the
//                 HTTP status CODE (below 1000)
//   delay:SECONDS answer normally after a pause
//   drop          cut the connection in the middle of the answer
//   garbage       answer 200 with text that is not JSON
//   empty         answer 200 with an empty body
// A count limits the fault to the next N requests ("drop*2"); without one
// it lasts until changed. "@PATH" at the end limits it to requests of that
// path ("refuse:1006*1@/data/private/version").
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer {

struct Fault {
    enum class Kind { None, Refuse, Delay, Drop, Garbage, Empty };
    Kind kind = Kind::None;
    int value = 0;
    std::string path; // empty: every path

    // "refuse:1006*3"; none for text that is not a mode.
    static std::optional<Fault> Parse(const std::string& text, int* count = nullptr);
};

class FaultMode {
public:
    void Set(Fault fault, int count);
    // The fault for a request of this path now arriving (a counted one is used up).
    Fault Take(const std::string& path);

private:
    // Whether a fault is set: without one, a request takes no lock.
    std::atomic<bool> armed_{false};
    std::mutex mutex_;
    Fault fault_;
    int remaining_ = -1;
};

} // namespace DevServer
