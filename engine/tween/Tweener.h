#pragma once
// Kelvo::Tweener<T> — drives one value from its start to an end value through
// a getter and a setter. The start value is read from the getter when the
// delay has passed (not at creation), so chained tweens pick up where the
// previous one left the value.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

namespace Kelvo {

template <class T> class Tweener : public Tween {
public:
    Tweener(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration)
        : Tween(duration, kDefaultEase), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // The end value counts from the start value (end = start + given end).
    std::shared_ptr<Tweener<T>> SetRelative(bool relative = true) {
        relative_ = relative;
        return Self();
    }

    // Starts from `from` instead (set at once) and ends at the current value.
    std::shared_ptr<Tweener<T>> From(T from) {
        if (getter_) end_ = getter_();
        relative_ = false;
        fromSet_ = true;
        start_ = from;
        if (setter_) setter_(from);
        return Self();
    }

    // New end value; the tween rewinds (past its delay) and goes on playing.
    // snapStartValue: start from the current value instead of the old start.
    void ChangeEndValue(T end, bool snapStartValue = false) { ChangeEndValue(end, -1.0f, snapStartValue); }
    void ChangeEndValue(T end, float newDuration, bool snapStartValue) {
        if (!IsActive()) return;
        if (newDuration >= 0.0f) SetDuration(newDuration);
        givenEnd_ = end;
        end_ = end;
        if (!Started()) return;
        if (snapStartValue && getter_) start_ = getter_();
        Resolve();
        Rewind();
        if (!IsNested()) Goto(Delay(), IsPlaying());
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!fromSet_ && getter_) start_ = getter_();
        givenEnd_ = end_;
        Resolve();
    }

    // end_ becomes the absolute end value.
    virtual void Resolve() {
        if (relative_) end_ = Add(start_, givenEnd_);
        else end_ = givenEnd_;
    }

    void ApplyTime(float localTime, int loop) override {
        if (setter_) setter_(Interpolate(EasedFraction(localTime, loop)));
    }

    virtual T Interpolate(float t) const {
        if constexpr (std::same_as<T, glm::quat>) return glm::slerp(start_, end_, t);
        else return start_ + (end_ - start_) * t;
    }

    static T Add(const T& a, const T& b) {
        if constexpr (std::same_as<T, glm::quat>) return b * a;
        else return a + b;
    }

    TweenGetter<T> getter_;
    TweenSetter<T> setter_;
    T start_{};
    T end_{};
    T givenEnd_{};
    bool relative_ = false;
    bool fromSet_ = false;

private:
    std::shared_ptr<Tweener<T>> Self() { return std::static_pointer_cast<Tweener<T>>(shared_from_this()); }
};

template <TweenValue T>
std::shared_ptr<Tweener<T>> Tween::To(std::type_identity_t<TweenGetter<T>> getter,
                                      std::type_identity_t<TweenSetter<T>> setter, T end, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Instance().Add(tween);
    return tween;
}

} // namespace Kelvo
