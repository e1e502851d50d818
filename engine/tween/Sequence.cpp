/*
 * Plays a timeline of child tweens and callbacks as a single tween. Tweens go in through Place and
 * callbacks through InsertCallback; both record a time and stretch the duration to fit. While
 * playing, ApplyTime turns loop and local time into one sequence time, and Run moves the children
 * there before firing the callbacks that are due. time_ and loop_ remember what was shown last, so
 * a loop change can finish the old loop first.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvo {
namespace {

constexpr float kEndTolerance = 1e-5f;

} // namespace

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

Sequence::Ptr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

Sequence::Ptr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Accept(const TweenPtr& tween) const {
    if (!tween || !tween->IsActive()) {
        Log::Warning("Tween: a missing or killed tween cannot join a sequence");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || tween->Started()) {
        Log::Warning("Tween: only a fresh tween can join a sequence");
        return false;
    }
    // An endless child has an infinite FullDuration, and Place would pass that on to the
    // sequence's own duration.
    if (tween->Loops() < 0) {
        Log::Warning("Tween: an endless tween in a sequence plays one loop");
        tween->SetLoops(1, tween->GetLoopType());
    }
    return true;
}

Sequence::Ptr Sequence::Place(float start, const TweenPtr& tween) {
    if (!Accept(tween)) return Self();
    start = std::max(0.0f, start);
    tween->MarkNested(this);
    items_.push_back({tween, start});
    lastStart_ = start;
    // Grows only when the tween ends later than the rest: with a duration of 3, inserting 1 second
    // at 0.5 leaves 3, at 2.5 it gives 3.5.
    SetDuration(std::max(Duration(), start + tween->FullDuration()));
    return Self();
}

Sequence::Ptr Sequence::Append(const TweenPtr& tween) { return Place(Duration(), tween); }

Sequence::Ptr Sequence::Join(const TweenPtr& tween) { return Place(lastStart_, tween); }

Sequence::Ptr Sequence::Insert(float time, const TweenPtr& tween) { return Place(time, tween); }

Sequence::Ptr Sequence::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(0.0f, seconds));
    return Self();
}

Sequence::Ptr Sequence::PrependInterval(float seconds) {
    const float shift = std::max(0.0f, seconds);
    for (auto& item : items_) item.start += shift;
    for (auto& call : calls_) call.time += shift;
    lastStart_ += shift;
    SetDuration(Duration() + shift);
    return Self();
}

Sequence::Ptr Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(Duration(), std::move(callback)); }

Sequence::Ptr Sequence::InsertCallback(float time, TweenCallback callback) {
    time = std::max(0.0f, time);
    calls_.push_back({std::move(callback), time, false});
    SetDuration(std::max(Duration(), time));
    return Self();
}

void Sequence::ApplyTime(float localTime, int loop) {
    const float duration = Duration();
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    // Maps a loop and its local time to sequence time. With duration 4 under Yoyo, local time 1 of
    // loop 1 shows 3 when the ease is linear.
    auto shown = [&](int l, float t) {
        const bool backwards = yoyo && l % 2 == 1;
        const float f = duration > 0.0f ? (backwards ? duration - t : t) / duration : 1.0f;
        return EaseValue(GetEase(), f) * duration;
    };
    if (loop != loop_) {
        // Finish the loop shown last, then begin the new one.
        const float end = yoyo && loop_ % 2 == 1 ? 0.0f : duration;
        if (!Run(time_, end)) return;
        if (yoyo) {
            time_ = end;
        } else {
            // Restart needs the children back at their start and the callbacks armed again; a yoyo
            // simply turns round at `end`.
            RewindChildren();
            time_ = 0.0f;
        }
        loop_ = loop;
    }
    const float to = shown(loop, localTime);
    if (!Run(time_, to)) return;
    time_ = to;
}

bool Sequence::Run(float from, float to) {
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item item = items_[i]; // a copy: callbacks may append to the sequence
        Tween& child = *item.tween;
        if (to < item.start) {
            // Not reached (or gone back before it): show its start once it has run.
            if (child.Started() && child.position_ > 0.0) child.Rewind();
            continue;
        }
        // Skipping a finished child keeps its OnUpdate from firing again on each later step.
        if (child.IsComplete() && to - item.start >= child.FullDuration() - kEndTolerance) continue; // at its end
        // Sums of float times may miss a child's end by a rounding step.
        const double local = to - item.start >= child.FullDuration() - kEndTolerance
                                 ? std::numeric_limits<double>::infinity()
                                 : static_cast<double>(to - item.start);
        // Going back means replaying from zero: Rewind clears completion and the loop count, then
        // SetPosition moves forward to `local`.
        if (local < child.position_) child.Rewind();
        child.SetPosition(local);
        if (!IsActive()) return false;
    }
    if (to >= from) {
        for (size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].fired || calls_[i].time > to) continue;
            // Set before the call, so a callback that moves the sequence forward is not fired
            // again from inside itself. The flag, not the span from `from` to `to`, marks what has
            // run, which lets a callback at time 0 fire on the first step.
            calls_[i].fired = true;
            // The copy survives a callback that adds to calls_ and so moves its storage.
            const TweenCallback callback = calls_[i].callback;
            if (callback) callback();
            if (!IsActive()) return false;
        }
    }
    return true;
}

void Sequence::RewindChildren() {
    // Backwards, so a value driven by several children ends at the first one's start.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
    for (auto& call : calls_) call.fired = false;
}

// Does not use the base version, whose ApplyTime would lead to Run and fire a callback placed at
// time 0.
void Sequence::Rewind() {
    RewindChildren();
    time_ = 0.0f;
    loop_ = 0;
    ResetTimeline();
}

void Sequence::OnKilled() {
    for (auto& item : items_) {
        Tween& child = *item.tween;
        if (!child.IsActive()) continue;
        // Kill ignores a nested tween, so its flags are cleared here directly, before onKill_ runs
        // and can look at them.
        child.active_ = false;
        child.playing_ = false;
        if (child.onKill_) {
            const TweenCallback callback = child.onKill_;
            callback();
        }
    }
}

} // namespace Kelvo
