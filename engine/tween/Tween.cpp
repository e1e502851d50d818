/*
 * Holds a tween's settings and moves it along its timeline. Advance, Goto, Complete and a Restart
 * without delay lead to SetPosition, which starts the tween once the delay has passed, splits the
 * time into loop and local time, lets the subclass show it through ApplyTime and then fires the
 * callbacks. A callback may kill the tween, so active_ is checked after one has run. Control
 * methods that can fire callbacks hold a shared pointer to the tween meanwhile.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvo {

Tween::Tween(float duration, Ease ease) : duration_(std::max(0.0f, duration)), ease_(ease) {}

// --- Factories ---------------------------------------------------------------

std::shared_ptr<Tweener<glm::vec3>> Tween::Rotate(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                                  glm::vec3 endAngles, float duration, RotateMode mode) {
    auto tween = std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endAngles, duration, mode);
    TweenManager::Instance().Add(tween);
    return tween;
}

std::shared_ptr<Tweener<glm::vec3>> Tween::RotateBy(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                                    glm::vec3 angles, float duration) {
    auto tween = Rotate(std::move(getter), std::move(setter), angles, duration, RotateMode::Beyond360);
    tween->SetRelative();
    return tween;
}

std::shared_ptr<PathTweener> Tween::Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                         std::vector<glm::vec3> points, float duration) {
    auto tween = std::make_shared<PathTweener>(std::move(getter), std::move(setter), std::move(points), duration);
    TweenManager::Instance().Add(tween);
    return tween;
}

// --- Settings ----------------------------------------------------------------

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Negative counts become -1 and 0 becomes 1, so loops_ is either -1 or at least 1; SetPosition
    // relies on that for its loop index.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(TweenTarget target) {
    target_ = target;
    return shared_from_this();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnStepComplete(TweenCallback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(TweenCallback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

// --- Control -----------------------------------------------------------------

void Tween::Play() {
    if (!active_ || parent_ || complete_) return;
    playing_ = true;
}

void Tween::Pause() {
    if (!active_ || parent_) return;
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    const auto self = shared_from_this();
    Rewind();
    playing_ = true;
    // Rewind leaves the position at 0, inside the delay; jumping to delay_ skips the wait and
    // shows the first frame at once.
    if (!includeDelay) SetPosition(delay_);
}

void Tween::Complete() {
    if (!active_ || parent_ || complete_) return;
    const auto self = shared_from_this(); // callbacks may drop the last handle
    if (loops_ < 0) {
        // Endless: finish the loop in progress and stop there as complete.
        if (!started_ && !SetPosition(delay_)) return;
        // completedLoops_ is also the index of the loop in progress: 5 seconds into loops of 2 it
        // is 2, and loop 2 is shown at its end. position_ stays where it was.
        ApplyTime(duration_, completedLoops_);
        complete_ = true;
        playing_ = false;
        if (!Fire(onComplete_)) return;
        if (autoKill_) Kill(false);
        return;
    }
    SetPosition(std::numeric_limits<double>::infinity()); // clamped to the exact end
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    const auto self = shared_from_this();
    if (complete && !complete_) {
        const bool autoKill = autoKill_;
        autoKill_ = false; // Kill itself finishes the job below
        Complete();
        autoKill_ = autoKill;
        if (!active_) return;
    }
    // Cleared before the hooks run, so a Kill from inside onKill_ returns at once and the callback
    // runs a single time.
    active_ = false;
    playing_ = false;
    OnKilled();
    if (onKill_) {
        const TweenCallback callback = onKill_;
        callback();
    }
}

void Tween::Goto(double position, bool andPlay) {
    if (!active_ || parent_) return;
    const auto self = shared_from_this();
    // Going back clears the loop count and completion first, so SetPosition counts loops from zero
    // again.
    if (position < position_) Rewind();
    if (!SetPosition(position)) return;
    if (andPlay && !complete_) playing_ = true;
}

// --- Timeline ----------------------------------------------------------------

float Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

void Tween::Advance(float dt) {
    if (!active_ || !playing_ || complete_) return;
    const auto self = shared_from_this();
    SetPosition(position_ + static_cast<double>(std::max(0.0f, dt)));
}

float Tween::EasedFraction(float localTime, int loop) const {
    float t = duration_ > 0.0f ? localTime / duration_ : 1.0f;
    // Yoyo flips the time before the ease, so an odd loop retraces the same curve: 0.25 is eased
    // as 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return EaseValue(ease_, t);
}

void Tween::ResetTimeline() {
    position_ = 0.0;
    complete_ = false;
    completedLoops_ = 0;
}

void Tween::Rewind() {
    ResetTimeline();
    // started_ stays set, so Startup and OnStart are not repeated and the captured start values
    // are kept.
    if (started_) ApplyTime(0.0f, 0);
}

bool Tween::Fire(const TweenCallback& callback) {
    if (callback) {
        const TweenCallback copy = callback; // the callback may replace itself
        copy();
    }
    return active_;
}

bool Tween::SetPosition(double position) {
    if (!active_) return false;
    const double full = loops_ < 0 ? std::numeric_limits<double>::infinity()
                                   : static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
    position = std::clamp(position, 0.0, full);
    position_ = position;
    // A tween that has started goes on even inside its delay: q becomes 0 and it shows its start.
    if (position < delay_ && !started_) return true;
    if (!started_) {
        started_ = true;
        Startup();
        if (!Fire(onStart_)) return false;
    }
    if (position < full) complete_ = false;

    const double q = std::max(0.0, position - delay_);
    bool finished = false;
    int loop = 0;
    float local = 0.0f;
    if (duration_ <= 0.0f) {
        // Nothing to animate: done at once (an endless one counts one loop).
        finished = true;
        // Showing the last loop matters for Yoyo: with 2 loops, loop 1 is odd and ends on the
        // start value.
        loop = std::max(0, loops_ - 1);
    } else if (loops_ >= 0 && q >= static_cast<double>(duration_) * loops_) {
        // At the exact end the division below would give one loop too many: 6 seconds in 3 loops
        // of 2 would be loop 3 at 0, the start again, instead of loop 2 at 2.
        finished = true;
        loop = loops_ - 1;
        local = duration_;
    } else {
        // 5 seconds in loops of 2 gives loop 2 and local time 1. The cap keeps the cast to int in
        // range, and subtracting in double keeps `local` accurate late in an endless run.
        const double loops = std::floor(q / duration_);
        loop = static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
        local = static_cast<float>(q - loops * duration_);
    }

    ApplyTime(local, loop);
    if (!active_) return false;
    if (!Fire(onUpdate_)) return false;

    const int done = finished ? std::max(1, loops_) : loop;
    // A long step can pass several loops; from 0 to 3 the callback fires three times, with
    // completedLoops_ raised before each call.
    while (completedLoops_ < done) {
        ++completedLoops_;
        if (!Fire(onStepComplete_)) return false;
    }
    completedLoops_ = done;

    // An already complete tween passes here without firing OnComplete again. A nested one is not
    // auto-killed, so its sequence can rewind it and play it again.
    if (finished && !complete_) {
        complete_ = true;
        playing_ = false;
        if (!Fire(onComplete_)) return false;
        // Not when OnComplete restarted or rewound it.
        if (autoKill_ && complete_ && !parent_) Kill(false);
    }
    return active_;
}

} // namespace Kelvo
