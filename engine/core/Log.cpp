#include "engine/core/Log.h"

#include "engine/core/LogMarkup.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Kelvo {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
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
    // Copy under the lock and call outside it, so a listener may log or
    // remove itself without deadlocking.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        listeners.reserve(state.listeners.size());
        for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    for (auto& listener : listeners) listener(level, message);
}

int Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::SetConsole(LogLevel minimum, bool colours) {
    State().consoleLevel = minimum;
    State().colours = colours;
}

void Log::SetFilter(Filter filter) { State().filter = std::move(filter); }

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
