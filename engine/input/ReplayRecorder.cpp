/*
 * Watches SDL events and writes each finished gesture, key press or text entry as a line of replay
 * script. A left press opens a gesture, motion extends its path, and the release decides between
 * tap and drag. Observe notes when a step began before it calls Write, which puts the wait since
 * the previous step ahead of it.
 */
#include "engine/input/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Kelvo {

ReplayRecorder::ReplayRecorder(const std::string& path) : out_(path, std::ios::trunc) {
    // The heading starts with '#', so ReplayScript reads it as a comment.
    if (!out_) Log::Error("[Replay] cannot write the recording " + path);
    else out_ << "# recorded play: window pixels of the 720x1280 window\n";
}

void ReplayRecorder::Write(const ReplayStep& step) {
    if (!out_) return;
    // Game time, not frames: a window's frames are longer than a headless run's.
    const double gap = std::round((stepSeconds_ - lastStepSeconds_) * 100) / 100;
    // A gap that rounds to 0.00 writes no wait line; one of 1.257 seconds is written as 1.26.
    if (gap > 0) out_ << ReplayScript::StepText({.verb = ReplayStep::Verb::WaitSeconds, .seconds = gap}) << "\n";
    out_ << ReplayScript::StepText(step) << std::endl;
    // Taken when the step is complete, so a drag's own length is not counted again in the next
    // wait. A drag from 5 s to 7 s followed by a press at 8 s gives a wait of 1 second.
    lastStepSeconds_ = Time::unscaledTime();
}

void ReplayRecorder::Observe(const SDL_Event& event) {
    using Verb = ReplayStep::Verb;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || pressed_) return;
        pressed_ = true;
        stepSeconds_ = Time::unscaledTime();
        // The path starts with the press point, so front() and back() are valid for the motion and
        // release that follow.
        path_ = {{static_cast<float>(event.button.x), static_cast<float>(event.button.y)}};
        travelled_ = 0;
        return;
    case SDL_MOUSEMOTION: {
        if (!pressed_) return;
        const glm::vec2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        // This is the farthest distance from the start, not the length of the path: a press that
        // goes 30 pixels out and comes back is still a drag.
        travelled_ = std::max(travelled_, glm::distance(at, path_.front()));
        if (glm::distance(at, path_.back()) >= kPathStep) path_.push_back(at);
        return;
    }
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return;
        pressed_ = false;
        const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        travelled_ = std::max(travelled_, glm::distance(at, path_.front()));
        const double held = Time::unscaledTime() - stepSeconds_;
        if (travelled_ < kTapSlop) {
            Write({.verb = Verb::Tap, .points = {path_.front()}, .seconds = std::round(held * 100) / 100});
            return;
        }
        // The release point is kept even when it is closer than kPathStep to the last one, so the
        // drag ends where the button was let go. ReadStep accepts a drag only with two points or
        // more.
        if (path_.back() != at) path_.push_back(at);
        if (path_.size() < 2) path_.push_back(at);
        Write({.verb = Verb::Drag, .points = path_, .seconds = held});
        return;
    }
    case SDL_KEYDOWN:
        // Holding a key down makes SDL send repeats; only the first press becomes a step.
        if (event.key.repeat) return;
        stepSeconds_ = Time::unscaledTime();
        Write({.verb = Verb::Key, .name = SDL_GetKeyName(event.key.keysym.sym)});
        return;
    case SDL_TEXTINPUT:
        stepSeconds_ = Time::unscaledTime();
        Write({.verb = Verb::Type, .name = event.text.text});
        return;
    default: return;
    }
}

} // namespace Kelvo
