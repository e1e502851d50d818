#pragma once
// Kelvo::TweenManager — owns the running top-level tweens and advances them
// once per frame. Tweens created inside a callback start with the next update;
// tweens killed inside one stop at once and are dropped at the end of it.
#include "engine/tween/TweenTypes.h"

#include <cstddef>
#include <vector>

namespace Kelvo {

class TweenManager {
public:
    static TweenManager& Instance();

    // Called by the factories; a tween already held is not added twice.
    void Add(const TweenPtr& tween);

    // Scaled tweens advance by deltaTime, unscaled ones by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Every tween of `target`; returns how many were killed.
    int Kill(TweenTarget target, bool complete = false);
    void KillAll(bool complete = false);
    int Pause(TweenTarget target);
    int Play(TweenTarget target);
    bool IsTweening(TweenTarget target) const;

    // Active top-level tweens, playing or paused.
    size_t Count() const;

private:
    TweenManager() = default;
    void Compact();
    template <class Fn> int ForTarget(TweenTarget target, Fn&& fn);

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_; // created during Update
    bool updating_ = false;
};

} // namespace Kelvo
