/*
 * Prepares logging and the data folder before the game runs, and keeps the outcome for later.
 * Start installs the log filter, then the console level, then tests the folder and opens the log
 * file in it. The result of that test also decides whether ShowNotices changes the window title.
 */
#include "boot/PlayerSession.h"

#include "data/text/LogRedaction.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace Framework {

namespace {

// Colours only for a person at a terminal that shows them.
bool TerminalShowsColours() {
    const char* term = std::getenv("TERM");
    // NO_COLOR counts by its presence, even when empty, while an unset TERM does not rule colours
    // out.
    return isatty(STDERR_FILENO) && !std::getenv("NO_COLOR") && !(term && std::string_view(term) == "dumb");
}

} // namespace

std::unique_ptr<PlayerSession> PlayerSession::Start(const Kelvo::LaunchOptions& options) {
    // Set before the console and the file, so that lines reaching either have passed the filter.
    Kelvo::Log::SetFilter([](std::string_view line) { return LogRedaction::Redact(line); });
    // With both options given, quiet wins because it is tested first.
    const Kelvo::LogLevel shown = options.quiet     ? Kelvo::LogLevel::Error
                                  : options.verbose ? Kelvo::LogLevel::Info
                                                    : Kelvo::LogLevel::Warning;
    Kelvo::Log::SetConsole(shown, TerminalShowsColours());

    std::unique_ptr<PlayerSession> session(new PlayerSession());
    session->dataFolder_ = Kelvo::Paths::persistentDataPath();
    session->dataWritable_ = Kelvo::Paths::IsWritable(session->dataFolder_);
    if (!session->dataWritable_) {
        Kelvo::Log::Error("The data folder '" + session->dataFolder_ +
                          "' cannot be written: progress will not be saved. Start with --data-dir PATH or set "
                          "VEMT_DATA_DIR to a folder you can write.");
        // The caller still gets a session, only without a log file.
        return session;
    }
    session->file_ = Kelvo::LogFile::Open(std::filesystem::path(session->dataFolder_) / LogFileName);
    return session;
}

// Defined here because the header only declares LogFile, and destroying the unique_ptr needs the
// whole type.
PlayerSession::~PlayerSession() = default;

void PlayerSession::ShowNotices(Kelvo::Window& window) const {
    if (dataWritable_ || !window.native()) return;
    SDL_SetWindowTitle(window.native(), ("vemt - progress will not be saved: cannot write " + dataFolder_).c_str());
}

} // namespace Framework
