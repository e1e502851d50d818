#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Kelvo {
namespace {

// A listener and the calls of it under way; removal waits for those calls
// (except the remover's own, which are further up its stack).
struct ListenerEntry {
    int id = 0;
    Log::Listener listener;
    int callsUnderWay = 0; // guarded by LogState::mutex, as is removed
    bool removed = false;
};

struct LogState {
    std::mutex mutex;
    std::condition_variable callEnded;
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    int nextId = 1;
    std::atomic<bool> echo{true};
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

// The listeners this thread is inside of, innermost last.
thread_local std::vector<const ListenerEntry*> callingNow;

// One counted call of a listener, ended even when the listener throws.
class CallUnderWay {
public:
    CallUnderWay(LogState& state, ListenerEntry& entry) : state_(state), entry_(entry) { callingNow.push_back(&entry); }
    ~CallUnderWay() {
        callingNow.pop_back();
        std::lock_guard lock(state_.mutex);
        --entry_.callsUnderWay;
        state_.callEnded.notify_all();
    }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;

private:
    LogState& state_;
    ListenerEntry& entry_;
};

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (state.echo.load()) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    // Taken under the lock and called outside it, so a listener may log or
    // remove itself without deadlocking. Each call is counted, so that a
    // removal on another thread waits for it to end; a listener removed
    // meanwhile is skipped.
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    {
        std::lock_guard lock(state.mutex);
        listeners = state.listeners;
    }
    for (auto& entry : listeners) {
        {
            std::lock_guard lock(state.mutex);
            if (entry->removed) continue;
            ++entry->callsUnderWay;
        }
        CallUnderWay call(state, *entry);
        entry->listener(level, message);
    }
}

int Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{id, std::move(listener), 0, false}));
    return id;
}

void Log::RemoveListener(int id) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    const auto found = std::find_if(state.listeners.begin(), state.listeners.end(),
                                    [id](const auto& entry) { return entry->id == id; });
    if (found == state.listeners.end()) return;
    const std::shared_ptr<ListenerEntry> entry = *found;
    state.listeners.erase(found);
    entry->removed = true;
    // Calls under way on other threads must end before the captures go.
    const auto own = [&] { return static_cast<int>(std::count(callingNow.begin(), callingNow.end(), entry.get())); };
    state.callEnded.wait(lock, [&] { return entry->callsUnderWay <= own(); });
}

void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::MarkMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }

std::thread::id Log::MainThreadId() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread;
}

} // namespace Kelvo
