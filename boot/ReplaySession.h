#pragma once
// ReplaySession — the --replay and --record options of the game: plays a
// script into the running game (its checks see the UI module's screens, the
// texts on screen and the data managers' save files) or records one while
// a person plays. A replay seeds the game's random source.
//
//   Framework::ReplaySession replay(options, windowId);
//   if (!replay.ready()) return 2;      // a script that does not read
//   int code = replay.ExitCode(Kelvo::Engine::Run());
#include "engine/core/LaunchOptions.h"
#include "engine/loop/ReplayPlayer.h"
#include "engine/input/ReplayRecorder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class ReplaySession {
public:
    // A replay seeds the game's random source with this.
    static constexpr std::uint32_t kReplaySeed = 17;

    ReplaySession(const Kelvo::LaunchOptions& options, std::uint32_t windowId);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // False when the script was asked for and does not read (logged).
    bool ready() const { return ready_; }
    // The run's exit code: 1 when a replay failed or stopped before its end.
    int ExitCode(int runCode) const;

    // ---- what a script can check ----------------------------------------------------
    // A screen of that class has finished opening.
    static bool IsScreenOpen(const std::string& screenClass);
    // An active text on screen contains it; one scaled to nothing is hidden.
    static bool IsTextShown(const std::string& text);
    // The value under a dotted key path ("a.b.0") of a data manager's save
    // file ("ItemManager" or "ItemManager.txt"): strings as they are, other
    // values as JSON.
    static std::optional<std::string> SavedValue(const std::string& file, const std::string& key);
    // The object at path ("root/btn_begin") under the open screen is active
    // and not scaled to nothing, up to the screen; none for a screen not open
    // or a path it lacks.
    static std::optional<bool> IsObjectShown(const std::string& screenClass, const std::string& path);
    // The text of the label at that path when it is shown.
    static std::optional<std::string> LabelText(const std::string& screenClass, const std::string& path);
    // "<screen template> <path under it>" ("MainMenu/HomeUI root/btnStart");
    // "." for the screen's own object; "- <path from the scene root>" for an
    // object on no screen.
    static std::string ClickedPath(Kelvo::SceneObject& object);

private:
    std::unique_ptr<Kelvo::ReplayPlayer> player_;
    std::unique_ptr<Kelvo::ReplayRecorder> recorder_;
    int frameHook_ = 0;
    int eventHook_ = 0;
    int clickHook_ = 0; // --clicks FILE: one line per click a replay delivered
    bool ready_ = true;
};

} // namespace Framework
