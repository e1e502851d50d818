#pragma once
// PlayerSession — what a desktop start sets up around the game for the person
// at the terminal: every log line redacted before it goes anywhere, the
// terminal shown warnings and errors (errors only with --quiet, everything
// with --verbose) in colour when it is a terminal and as plain text
// otherwise, the whole log in the data folder's "Log/vemt.log", and a clear
// notice when the data folder cannot be written. Lives as long as main runs.
#include <memory>
#include <string>

namespace Kelvo {
class LogFile;
class Window;
struct LaunchOptions;
} // namespace Kelvo

namespace Framework {

class PlayerSession {
public:
    static std::unique_ptr<PlayerSession> Start(const Kelvo::LaunchOptions& options);
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    bool dataWritable() const { return dataWritable_; }
    // The unwritable data folder told on the window too, where a player looks.
    void ShowNotices(Kelvo::Window& window) const;

    static constexpr const char* LogFileName = "Log/vemt.log";

private:
    PlayerSession() = default;

    std::unique_ptr<Kelvo::LogFile> file_;
    std::string dataFolder_;
    bool dataWritable_ = true;
};

} // namespace Framework
