#pragma once
// TransitionAnima — the full-screen black fade for scene switches, on a
// canvas of its own above every other (sorting order 9999), kept across
// scene loads. Hide covers the screen (and swallows input) and Show
// uncovers it; each fade lasts 0.5 s of real time, so it also runs while the
// game is paused. A request in the direction already asked for calls back
// at once. A new fade does not stop one still running.
#include "engine/scene/Component.h"

#include <functional>

namespace Framework {

enum class TransitionAnimaType { None = 0, Show = 1, Hide = 2 };

class TransitionAnima : public Kelvo::Component {
public:
    using Action = std::function<void()>;
    static constexpr float FadeSeconds = 0.5f;

    // Built on first use, and again after its object was destroyed.
    static TransitionAnima& I();
    static TransitionAnimaType curType() { return curType_; }

    // Cover the screen, then call back.
    void Hide(Action callback);
    // Uncover the screen, then call back.
    void Show(Action callback);

private:
    static void CreateView();
    void PlayFade(bool isShow, Action callback);

    static inline Kelvo::ObjectRef<TransitionAnima> instance;
    static inline TransitionAnimaType curType_ = TransitionAnimaType::None;
};

} // namespace Framework
