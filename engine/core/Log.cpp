#include "engine/core/Log.h"

#include "engine/core/LogMarkup.h"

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
    std::atomic<LogLevel> consoleLevel{LogLevel::Info};
    std::atomic<bool> colours{false};
    Log::Filter filter;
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

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view raw) {
    auto& state = State();
    const std::string filtered = state.filter ? state.filter(raw) : std::string();
    const std::string_view message = state.filter ? std::string_view(filtered) : raw;
    if (state.echo.load() && level >= state.consoleLevel.load()) {
        const std::string shown = state.colours ? LogMarkup::ToAnsi(message) : LogMarkup::Strip(message);
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), shown.c_str());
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

void Log::SetConsole(LogLevel minimum, bool colours) {
    State().consoleLevel = minimum;
    State().colours = colours;
}

void Log::SetFilter(Filter filter) { State().filter = std::move(filter); }

Event<>& Log::historyForgotten() {
    // Never destroyed: keepers held by other statics remove themselves from it
    // during the exit, in any order.
    static Event<>* forgotten = new Event<>();
    return *forgotten;
}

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
