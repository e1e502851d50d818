#pragma once
// ChoiceLatch — the one choice a reward screen lets the player make. Its
// plain buttons and its rewarded video compete for it: the first to take it
// wins, and every later press or video result is ignored, so nothing is paid
// or charged twice. A video holds the choice while it plays; a video that was
// not watched gives it back.

namespace Proj_vemt::UI::MainMenu {

class ChoiceLatch {
public:
    // A plain button: true when this press takes the choice.
    bool TryTake();
    // A press on the video button: true when it holds the choice for the
    // video it starts (only when a video is ready and nothing holds it yet).
    bool TryHoldForVideo(bool videoReady);
    // The result of a video: true when it was watched while holding the
    // choice, which it then takes. A result nobody waits for changes nothing.
    bool TakeVideoResult(bool watched);

    // Held for a video or taken: the other buttons do nothing.
    bool IsBusy() const { return state_ != State::Open; }
    bool IsTaken() const { return state_ == State::Taken; }
    bool IsHeldForVideo() const { return state_ == State::HeldForVideo; }

private:
    enum class State { Open, HeldForVideo, Taken };
    State state_ = State::Open;
};

} // namespace Proj_vemt::UI::MainMenu
