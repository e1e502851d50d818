/*
 * Steps the top-level tweens using two lists: Update walks tweens_, while added_ takes whatever
 * arrives during that walk. The updating_ flag picks the list in Add and holds back removals until
 * the walk is over, so indexes into tweens_ stay valid. Calls by target go through ForTarget,
 * which works on a snapshot of both lists. Dead or nested tweens can linger until the next
 * Compact, so Update, ForTarget, IsTweening and Count filter them out themselves.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/Tween.h"

#include <algorithm>

namespace Kelvo {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    auto& list = updating_ ? added_ : tweens_;
    if (std::find(list.begin(), list.end(), tween) == list.end()) list.push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return; // a callback calling Update would advance everything twice
    updating_ = true;
    // Indexing, not iterators: nothing is added to tweens_ while updating, but
    // each tween is held by a copy so a callback cannot free it under us.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const TweenPtr tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Advance(tween->IsUnscaled() ? unscaledDeltaTime : deltaTime);
    }
    updating_ = false;
    Compact();
    // Needs updating_ to be false already: Add then writes to tweens_ and skips tweens held there.
    // With the flag still set it would find each tween in added_, do nothing, and the clear below
    // would lose it.
    for (auto& tween : added_) Add(tween);
    added_.clear();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

template <class Fn> int TweenManager::ForTarget(TweenTarget target, Fn&& fn) {
    // A copy: killing may run callbacks that add or kill other tweens.
    std::vector<TweenPtr> list = tweens_;
    list.insert(list.end(), added_.begin(), added_.end());
    int count = 0;
    for (auto& tween : list) {
        // Tested just before the call, since a callback of an earlier tween may have killed this
        // one; it is then neither passed to fn nor counted.
        if (tween->IsActive() && !tween->IsNested() && tween->Target() == target) {
            fn(*tween);
            ++count;
        }
    }
    return count;
}

int TweenManager::Kill(TweenTarget target, bool complete) {
    const int count = ForTarget(target, [&](Tween& t) { t.Kill(complete); });
    // Erasing during the walk would shift the indexes Update is using; its own Compact drops these
    // tweens afterwards.
    if (!updating_) Compact();
    return count;
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> list = tweens_;
    list.insert(list.end(), added_.begin(), added_.end());
    for (auto& tween : list) {
        if (!tween->IsNested()) tween->Kill(complete);
    }
    if (!updating_) {
        tweens_.clear();
        added_.clear();
    }
}

int TweenManager::Pause(TweenTarget target) {
    return ForTarget(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(TweenTarget target) {
    return ForTarget(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(TweenTarget target) const {
    auto of = [&](const TweenPtr& t) { return t->IsActive() && !t->IsNested() && t->Target() == target; };
    return std::any_of(tweens_.begin(), tweens_.end(), of) || std::any_of(added_.begin(), added_.end(), of);
}

size_t TweenManager::Count() const {
    auto alive = [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), alive) +
                               std::count_if(added_.begin(), added_.end(), alive));
}

} // namespace Kelvo
