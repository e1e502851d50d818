#pragma once
// Kelvo::Tween — a timed animation: an optional delay, then `Duration` seconds
// repeated `Loops` times, each loop mapped through an ease and applied by the
// subclass (a value tweener, a path, a sequence of other tweens).
//
// Tweens are shared objects. The TweenManager keeps the running ones and
// advances them once per frame; callers keep handles (TweenPtr) for as long as
// they like: a killed tween stays a valid, inert object, so "kill it if it is
// still active" needs no extra bookkeeping.
//
// Index: factories · settings · control · state · subclass hooks
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Kelvo {

class Sequence;
class PathTweener;
template <class T> class Tweener;

enum class LoopType {
    Restart, // every loop starts again from the start value
    Yoyo,    // every other loop plays backwards
};

// How an Euler rotation tween turns.
enum class RotateMode {
    Shortest,  // each angle takes the shorter way round (at most 180 degrees)
    Beyond360, // the angles change by exactly end - start, whole turns included
};

// The values a tweener can drive. Colours are glm::vec4 (r, g, b, a in 0..1).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

template <class T> using TweenGetter = std::function<T()>;
template <class T> using TweenSetter = std::function<void(T)>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // --- Factories. The tween is registered with TweenManager::Instance() and
    // plays from the next update. Widget targets wrap these in one line, e.g.
    //   Tween::To([=] { return rt->scale(); }, [=](glm::vec3 s) { rt->setScale(s); }, end, 0.2f)
    template <TweenValue T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<TweenGetter<T>> getter,
                                          std::type_identity_t<TweenSetter<T>> setter, T end, float duration);
    // Euler angles in degrees.
    static std::shared_ptr<Tweener<glm::vec3>> Rotate(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                                      glm::vec3 endAngles, float duration,
                                                      RotateMode mode = RotateMode::Shortest);
    // Turns by `angles` from wherever the rotation stands when the tween starts.
    static std::shared_ptr<Tweener<glm::vec3>> RotateBy(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                                        glm::vec3 angles, float duration);
    // From the current position through `points` on straight segments, at an
    // even speed over the whole length.
    static std::shared_ptr<PathTweener> Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                             std::vector<glm::vec3> points, float duration);

    // --- Settings (chainable).
    TweenPtr SetDelay(float seconds);
    // loops: -1 endless; 0 and 1 both mean once.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetEase(Ease ease);
    // Unscaled tweens advance with real time and keep running under time scale 0.
    TweenPtr SetUnscaled(bool unscaled = true);
    // Auto-killed tweens (the default) are killed as soon as they complete.
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr SetTarget(TweenTarget target);
    TweenPtr OnStart(TweenCallback callback);        // once, when the delay has passed
    TweenPtr OnUpdate(TweenCallback callback);       // after every applied step
    TweenPtr OnStepComplete(TweenCallback callback); // at the end of every loop
    TweenPtr OnComplete(TweenCallback callback);     // at the end of the last loop
    TweenPtr OnKill(TweenCallback callback);

    // --- Control. Tweens nested in a sequence are driven by it and ignore these.
    void Play();
    void Pause();
    // Back to the start (start values are kept), playing.
    void Restart(bool includeDelay = true);
    // Jumps to the end and completes; an endless tween ends its current loop.
    void Complete();
    // complete: jump to the end first (OnComplete runs). OnKill runs in both cases.
    void Kill(bool complete = false);
    // Moves to `position` seconds (delay included) of the whole timeline.
    void Goto(double position, bool andPlay = false);

    // --- State.
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsUnscaled() const { return unscaled_; }
    bool IsAutoKill() const { return autoKill_; }
    float Delay() const { return delay_; }
    float Duration() const { return duration_; } // one loop
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    // Delay plus all loops; infinity for endless tweens.
    float FullDuration() const;
    float Position() const { return static_cast<float>(position_); }
    int CompletedLoops() const { return completedLoops_; }
    TweenTarget Target() const { return target_; }

    // Advances by dt seconds (the manager calls it for playing top-level tweens).
    void Advance(float dt);

protected:
    Tween(float duration, Ease ease);

    // The first time the delay has passed: capture start values.
    virtual void Startup() {}
    // Shows the state at `localTime` (0..Duration) of loop `loop`.
    virtual void ApplyTime(float localTime, int loop) = 0;
    // Back to the start of the timeline without callbacks (Restart, sequence
    // loops); a started tween shows its start again.
    virtual void Rewind();
    // The timeline part of Rewind: position, loops and completion.
    void ResetTimeline();
    // Killing a sequence kills what it holds.
    virtual void OnKilled() {}

    // Maps a loop's local time to the eased 0..1 value, yoyo included.
    float EasedFraction(float localTime, int loop) const;
    void SetDuration(float duration) { duration_ = duration; }
    bool Started() const { return started_; }
    // Moves to `position` of the timeline, firing callbacks. Returns false
    // when a callback killed the tween.
    bool SetPosition(double position);
    void MarkNested(Sequence* parent) { parent_ = parent; playing_ = false; }

private:
    friend class Sequence;
    friend class TweenManager;

    bool Fire(const TweenCallback& callback); // false when it killed the tween

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    bool autoKill_ = true;
    TweenTarget target_ = nullptr;
    Sequence* parent_ = nullptr; // the sequence that drives this tween (it owns us)

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    double position_ = 0.0; // double: endless tweens run for days without losing precision
    int completedLoops_ = 0;

    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

} // namespace Kelvo

// The factories above return these.
#include "engine/tween/PathTweener.h"
#include "engine/tween/Tweener.h"
