/*
 * Moves the choice between Open, HeldForVideo and Taken; no method leads out of Taken.
 */
#include "game/screens/ChoiceLatch.h"

namespace Proj_vemt::UI::MainMenu {

bool ChoiceLatch::TryTake() {
    if (state_ != State::Open) return false;
    state_ = State::Taken;
    return true;
}

bool ChoiceLatch::TryHoldForVideo(bool videoReady) {
    if (state_ != State::Open || !videoReady) return false;
    state_ = State::HeldForVideo;
    return true;
}

bool ChoiceLatch::TakeVideoResult(bool watched) {
    // A repeated result finds the hold already gone and returns false.
    if (state_ != State::HeldForVideo) return false;
    state_ = watched ? State::Taken : State::Open;
    return watched;
}

} // namespace Proj_vemt::UI::MainMenu
