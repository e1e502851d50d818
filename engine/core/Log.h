#pragma once
// Kelvo::Log — the engine's log: three levels, printed to stderr and handed to
// listeners. Listeners may be called from any thread (web and audio threads log
// too), so they must not touch scene objects directly.
// Every line first passes the filter (the game installs its redaction of
// secrets there), so the terminal, the log file and every listener see the
// same, safe text. The terminal gets the lines from its level up, with the
// markup tags as colours or stripped (LogMarkup).
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Kelvo {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // "info", "warning", "error": the prefix of a printed line.
    static const char* LevelName(LogLevel level);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    // Returns once no other thread is inside the listener, so its captures
    // may be freed right after; a listener may remove itself.
    static void RemoveListener(int id);

    // Printing to stderr can be turned off (tests that expect errors).
    static void SetEcho(bool echo);
    // The lowest level printed to stderr, and whether markup becomes terminal
    // colours (else it is stripped). Default: every level, stripped.
    static void SetConsole(LogLevel minimum, bool colours);

    // Rewrites every line before it goes anywhere; set once at start-up,
    // before other threads log. An empty filter passes lines unchanged.
    using Filter = std::function<std::string(std::string_view)>;
    static void SetFilter(Filter filter);

    // What was logged so far is to be forgotten wherever it was kept (the log
    // file, the debugger's list): the player's data is being wiped. Main
    // thread; keepers add themselves to historyForgotten().
    static void ForgetHistory() { historyForgotten().Invoke(); }
    static Event<>& historyForgotten();

    // The thread that started the engine; set once at start-up.
    static void MarkMainThread();
    static bool IsMainThread();
    static std::thread::id MainThreadId();
};

} // namespace Kelvo
