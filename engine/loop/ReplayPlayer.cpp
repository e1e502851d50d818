/*
 * Plays a scripted list of input, waits and checks against the running game, pushing its input
 * into SDL's event queue so that it takes the same path as a real device's. Step, called once per
 * frame, hands the current step to Play, whose Outcome says whether to stay on it, go on at once
 * or go on next frame. stepFrame_ and stepSeconds_ tell a step how far along it is and are cleared
 * by Next. A failed check stores a message, stops the script and leads to Engine::Quit; Ended
 * covers a game that quits by itself while the script waits for that.
 */
#include "engine/loop/ReplayPlayer.h"

#include "engine/loop/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Kelvo {

ReplayPlayer::ReplayPlayer(ReplayScript script, std::filesystem::path shotsDir, Checks checks, std::uint32_t windowId)
    : script_(std::move(script)), shotsDir_(std::move(shotsDir)), checks_(std::move(checks)), windowId_(windowId) {}

// Plays as many steps as fit in one frame. Instant steps follow each other directly, while Stay
// and DoneThisFrame end the loop until the next call.
void ReplayPlayer::Step() {
    if (finished()) return;
    while (index_ < script_.steps().size() && !failed()) {
        const ReplayStep& step = script_.steps()[index_];
        // A step's clock starts at 0 in its first frame and grows from the second on. It uses
        // unscaled time, so slowing or pausing game time does not stretch a step.
        if (stepFrame_ > 0) stepSeconds_ += Time::unscaledDeltaTime();
        const Outcome outcome = Play(step);
        if (outcome == Outcome::Stay) {
            ++stepFrame_;
            break;
        }
        Next();
        // Input just pushed gets a frame to be handled before the next step acts or checks.
        if (outcome == Outcome::DoneThisFrame) break;
    }
    if (finished()) {
        if (passed()) Log::Info("[Replay] all " + std::to_string(script_.steps().size()) + " steps passed");
        Engine::Quit();
    }
}

void ReplayPlayer::Next() {
    ++index_;
    stepFrame_ = 0;
    stepSeconds_ = 0;
}

// Only records and logs the failure. Play still returns Instant afterwards, and Step's loop stops
// when it tests failed().
void ReplayPlayer::Fail(const ReplayStep& step, const std::string& why) {
    failure_ = "line " + std::to_string(step.line) + ": " + ReplayScript::StepText(step) + ": " + why;
    Log::Error("[Replay] FAILED " + failure_);
}

// Once a quit is requested the frame loop may end before Step can see it, which would leave a
// WaitQuit step open. This closes that step; in other cases it does nothing.
void ReplayPlayer::Ended() {
    // The game asked to end while the script waited for that.
    const bool awaited = !failed() && index_ < script_.steps().size() &&
                         script_.steps()[index_].verb == ReplayStep::Verb::WaitQuit && Engine::quitRequested();
    if (!awaited) return;
    Next();
    Log::Info("[Replay] all " + std::to_string(script_.steps().size()) + " steps passed");
}

ReplayPlayer::Outcome ReplayPlayer::Play(const ReplayStep& step) {
    using Verb = ReplayStep::Verb;
    switch (step.verb) {
    case Verb::Key: {
        // The key goes down in the first frame and up in the next, so the game sees it held for a
        // frame.
        const bool down = stepFrame_ == 0;
        const SDL_Keycode code = SDL_GetKeyFromName(step.name.c_str());
        if (code == SDLK_UNKNOWN) return Fail(step, "no SDL key has that name"), Outcome::Instant;
        PushKey(down, code);
        return down ? Outcome::Stay : Outcome::DoneThisFrame;
    }
    case Verb::Tap: return PlayTap(step);
    case Verb::Resize:
        // The window layer hears the size change from SDL, as after a drag of its border.
        SDL_SetWindowSize(SDL_GetWindowFromID(windowId_), static_cast<int>(step.points[0].x),
                          static_cast<int>(step.points[0].y));
        return Outcome::DoneThisFrame;
    case Verb::Type:
        PushText(step.name);
        return Outcome::DoneThisFrame;
    case Verb::Press:
    case Verb::Release:
        // The pointer moves first, so the button event arrives where the pointer already is. A
        // Press stays down until a later Release step.
        PushMotion(step.points[0]);
        PushButton(step.verb == Verb::Press, step.points[0]);
        return Outcome::DoneThisFrame;
    case Verb::Drag: {
        // A drag of 0.5 s at 0.25 s per frame takes four frames: press at the start, move halfway,
        // move to the end, release. With a length of 0 it takes three, going straight to the end
        // in the second.
        if (stepFrame_ == 0) {
            PushMotion(step.points.front());
            PushButton(true, step.points.front());
            dragAtEnd_ = false;
            return Outcome::Stay;
        }
        // The release waits one frame after the end is reached, so the game sees the pointer held
        // there first.
        if (dragAtEnd_) {
            PushButton(false, step.points.back());
            return Outcome::DoneThisFrame;
        }
        // The slack absorbs float error when the length is a whole number of frames.
        const double fraction = step.seconds > 0 ? std::min(1.0, (stepSeconds_ + 1e-6) / step.seconds) : 1.0;
        PushMotion(AlongPath(step.points, fraction));
        dragAtEnd_ = fraction >= 1.0;
        return Outcome::Stay;
    }
    // Waiting 2 frames stays for two calls and passes in the third, where the next step also
    // begins; 0 passes at once.
    case Verb::WaitFrames: return stepFrame_ >= step.frames ? Outcome::Instant : Outcome::Stay;
    case Verb::WaitSeconds: return stepSeconds_ + 1e-9 >= step.seconds ? Outcome::Instant : Outcome::Stay;
    case Verb::WaitOpen:
        // The screen is tested before the time limit, so one that opens in the very last frame
        // still passes. A missing callback fails at once instead of waiting for the limit.
        if (checks_.isOpen && checks_.isOpen(step.name)) return Outcome::Instant;
        if (!checks_.isOpen) return Fail(step, "this run cannot see screens"), Outcome::Instant;
        if (stepSeconds_ > step.seconds) return Fail(step, "not open after " + std::to_string(stepSeconds_) + " s"), Outcome::Instant;
        return Outcome::Stay;
    case Verb::WaitQuit:
        if (Engine::quitRequested()) return Outcome::Instant;
        if (stepSeconds_ > step.seconds) return Fail(step, "the game did not end within " + std::to_string(step.seconds) + " s"), Outcome::Instant;
        return Outcome::Stay;
    case Verb::Shot:
        // Ending the frame here keeps input from later steps out of the frame in which the shot
        // was requested.
        ScreenCapture::CaptureScreenshot(shotsDir_ / (step.name + ".png"));
        return Outcome::DoneThisFrame;
    case Verb::ExpectOpen:
    // Checks return Instant, so a row of them looks at the game within the same frame. A check
    // whose callback is not set fails rather than passing unseen.
    case Verb::ExpectClosed: {
        if (!checks_.isOpen) return Fail(step, "this run cannot see screens"), Outcome::Instant;
        const bool open = checks_.isOpen(step.name);
        if (open != (step.verb == Verb::ExpectOpen)) Fail(step, open ? "it is open" : "it is not open");
        return Outcome::Instant;
    }
    case Verb::ExpectText:
        if (!checks_.textShown) return Fail(step, "this run cannot see texts"), Outcome::Instant;
        if (!checks_.textShown(step.name)) Fail(step, "no text on screen shows it");
        return Outcome::Instant;
    case Verb::ExpectNoText:
        if (!checks_.textShown) return Fail(step, "this run cannot see texts"), Outcome::Instant;
        if (checks_.textShown(step.name)) Fail(step, "a text on screen shows it");
        return Outcome::Instant;
    case Verb::ExpectSaved: {
        if (!checks_.savedValue) return Fail(step, "this run cannot read saves"), Outcome::Instant;
        const std::optional<std::string> saved = checks_.savedValue(step.name, step.key);
        // A missing value and a different one get separate messages; the comparison is on exact
        // text.
        if (!saved) Fail(step, "nothing saved under that key");
        else if (*saved != step.value) Fail(step, "saved value is " + *saved);
        return Outcome::Instant;
    }
    case Verb::ExpectShown:
    case Verb::ExpectHidden: {
        if (!checks_.objectShown) return Fail(step, "this run cannot see objects"), Outcome::Instant;
        const std::optional<bool> shown = checks_.objectShown(step.name, step.key);
        // An object that cannot be found fails ExpectHidden as well, so a misspelt name does not
        // pass as hidden.
        if (!shown) Fail(step, "no such object on an open screen");
        else if (*shown != (step.verb == Verb::ExpectShown)) Fail(step, *shown ? "it is shown" : "it is hidden");
        return Outcome::Instant;
    }
    case Verb::ExpectLabel: {
        if (!checks_.labelText) return Fail(step, "this run cannot see labels"), Outcome::Instant;
        const std::optional<std::string> text = checks_.labelText(step.name, step.key);
        if (!text) Fail(step, "no label shown there on an open screen");
        else if (*text != step.value) Fail(step, "it reads \"" + *text + "\"");
        return Outcome::Instant;
    }
    }
    return Outcome::Instant;
}

// Press in the first frame, release in a later one. Without a hold time the release comes in the
// second frame at the same point. A hold of 0.5 s at 0.25 s per frame drifts half of kTapDrift in
// the second frame, then the full drift with the release in the third.
ReplayPlayer::Outcome ReplayPlayer::PlayTap(const ReplayStep& step) {
    const glm::vec2 at = step.points[0];
    if (stepFrame_ == 0) {
        PushMotion(at);
        PushButton(true, at);
        return Outcome::Stay;
    }
    if (step.seconds <= 0) {
        PushButton(false, at);
        return Outcome::DoneThisFrame;
    }
    // A held finger drifts a little, within the button, until it lets go.
    const double fraction = std::min(1.0, (stepSeconds_ + 1e-6) / step.seconds);
    const glm::vec2 drifted = at + kTapDrift * static_cast<float>(fraction);
    PushMotion(drifted);
    if (fraction < 1.0) return Outcome::Stay;
    PushButton(false, drifted);
    return Outcome::DoneThisFrame;
}

// Finds the point at a fraction of the path's total length, so speed is even across long and short
// pieces. For (0,0), (10,0), (10,30) and 0.5, the total is 40 and 20 is left; the first piece uses
// 10, and the other 10 of 30 gives (10,10). The path needs at least one point.
glm::vec2 ReplayPlayer::AlongPath(const std::vector<glm::vec2>& path, double fraction) {
    double total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    double left = total * std::clamp(fraction, 0.0, 1.0);
    for (size_t i = 1; i < path.size(); ++i) {
        const double piece = glm::length(path[i] - path[i - 1]);
        // Pieces of zero length are skipped, which avoids dividing by zero.
        if (left <= piece && piece > 0) return path[i - 1] + (path[i] - path[i - 1]) * static_cast<float>(left / piece);
        left -= piece;
    }
    // Reached for a single point, or when rounding leaves a trace of length over.
    return path.back();
}

// ---- SDL events ----------------------------------------------------------------------------

void ReplayPlayer::PushButton(bool down, glm::vec2 at) const {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = windowId_;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // SDL takes whole pixels, so the position is rounded to the nearest one: 12.6 becomes 13.
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&event);
}

// Relative motion and the button mask stay zero, so listeners must take the position from x and y
// and the button from PushButton's events.
void ReplayPlayer::PushMotion(glm::vec2 at) const {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.windowID = windowId_;
    event.motion.which = 0;
    event.motion.x = static_cast<Sint32>(std::lround(at.x));
    event.motion.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&event);
}

void ReplayPlayer::PushKey(bool down, int keycode) const {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = windowId_;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keycode;
    // The scancode is derived from the current keyboard layout, so code that reads either field
    // finds the key. No modifier is set.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    SDL_PushEvent(&event);
}

void ReplayPlayer::PushText(const std::string& text) const {
    // SDL sends long text in several events, each cut at a character's start.
    constexpr size_t room = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    // Each event holds up to 31 bytes, so 40 ASCII letters go out as 31 and 9. With 30 letters and
    // then a two-byte character, the cut moves back from 31 to 30 and the character starts the
    // second event. Every pass sends at least one byte, even for malformed text; empty text sends
    // nothing.
    for (size_t begin = 0; begin < text.size();) {
        size_t end = std::min(text.size(), begin + room);
        while (end < text.size() && end > begin + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        event.text.windowID = windowId_;
        // copy adds no terminator; the zeroed event and the byte kept free supply it.
        text.copy(event.text.text, end - begin, begin);
        SDL_PushEvent(&event);
        begin = end;
    }
}

} // namespace Kelvo
