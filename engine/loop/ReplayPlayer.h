#pragma once
// Kelvo::ReplayPlayer — plays a ReplayScript into the running game as a
// player's mouse and keyboard would: every step becomes SDL events pushed
// with SDL_PushEvent, so they travel the whole road from SDL's queue through
// Input and the UI's event system to the handler.
//
// Step() runs at the start of each frame, before SDL events are polled; the
// events it pushes are read in that frame, and its checks see the state the
// previous frame left. Timing, in frames of the loop:
//   tap                down on the first frame, then a move a frame drifting
//                      to kTapDrift pixels away while it is held, and up there
//                      once the hold has passed (hold 0: up on the next frame,
//                      where it went down)
//   key                down on the first frame, up on the next
//   type               the text input on one frame
//   press / release    one frame
//   drag               down at the first point, then one move a frame along
//                      the path for SECONDS, then up at the last point
//   wait, waitopen     until the frames or seconds (unscaled game time) pass,
//                      or the screen opens (a failure past its time limit)
//   waitquit           until the game asks to end by itself: the script has
//                      passed once it does (a failure past its time limit)
//   shot               the frame rendered on that frame
//   expect             no frame of its own
// A failing check ends the replay with one error line naming the script
// line; the game is asked to quit when the replay ends either way.
#include "engine/input/ReplayScript.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {

class ReplayPlayer {
public:
    // What the script may ask about the game; the layers above fill them in.
    // A missing check fails the step that needs it.
    struct Checks {
        std::function<bool(const std::string& screenClass)> isOpen;
        std::function<bool(const std::string& text)> textShown;
        // The value saved under key in the data folder's file; none when
        // the file or the key is missing.
        std::function<std::optional<std::string>(const std::string& file, const std::string& key)> savedValue;
        // Whether the object at path under the open screen is shown; none
        // when the screen is not open or has no such object.
        std::function<std::optional<bool>(const std::string& screenClass, const std::string& path)> objectShown;
        // What the shown label at path under the open screen reads; none
        // when there is no such label or it is hidden.
        std::function<std::optional<std::string>(const std::string& screenClass, const std::string& path)> labelText;
    };

    ReplayPlayer(ReplayScript script, std::filesystem::path shotsDir, Checks checks, std::uint32_t windowId);

    void Step();
    // The run is over; a script waiting for the game to end passes here.
    void Ended();
    bool finished() const { return index_ >= script_.steps().size() || failed(); }
    bool failed() const { return !failure_.empty(); }
    // "line N: <step>: why", empty while nothing failed.
    const std::string& failure() const { return failure_; }
    // A run that stopped before the script's end (a frame limit, a closed
    // window) did not pass.
    bool passed() const { return !failed() && index_ >= script_.steps().size(); }

private:
    enum class Outcome {
        Stay,          // the step goes on next frame
        DoneThisFrame, // over, having used this frame
        Instant,       // over; the next step may start on this frame
    };
    // How far a held tap's pointer drifts by its release, in window pixels:
    // far less than a drag's threshold.
    static constexpr glm::vec2 kTapDrift{3.0f, -2.0f};

    Outcome Play(const ReplayStep& step);
    Outcome PlayTap(const ReplayStep& step);
    void Next();
    void Fail(const ReplayStep& step, const std::string& why);

    void PushButton(bool down, glm::vec2 at) const;
    void PushMotion(glm::vec2 at) const;
    void PushKey(bool down, int keycode) const;
    void PushText(const std::string& text) const;
    // The point a fraction (0..1) of the way along the drag's path.
    static glm::vec2 AlongPath(const std::vector<glm::vec2>& path, double fraction);

    ReplayScript script_;
    std::filesystem::path shotsDir_;
    Checks checks_;
    std::uint32_t windowId_ = 0;
    size_t index_ = 0;
    int stepFrame_ = 0;     // frames the current step has played
    double stepSeconds_ = 0; // unscaled seconds since the step began
    bool dragAtEnd_ = false; // the drag's last move went out; release next
    std::string failure_;
};

} // namespace Kelvo
