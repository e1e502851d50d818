#pragma once
// Kelvo::Ease — easing curves for tweens. Every curve maps 0 to 0 and 1 to 1;
// Back and Elastic overshoot in between.
#include <optional>
#include <string_view>

namespace Kelvo {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The ease a tween gets when none is set. OutQuad starts fast and settles
// softly, which suits UI moves and fades; sequences use Linear instead so the
// timing of their children is not distorted (see Sequence).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far Back curves overshoot (the usual 1.70158, about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;

// t outside 0..1 is clamped.
float EaseValue(Ease ease, float t);

// Exact enumerator name ("OutBack"); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace Kelvo
