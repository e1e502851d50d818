#pragma once
// AdaptiveBangs — measures the screen (long side over short side of the
// design orientation) and publishes the notch margin: 85 canvas units on
// screens longer than 2:1, else 0 (AppSetting BangsPixel, IsBangs). With
// IsNeedAdaptiveBangs it also pulls its own rectangle's first edge (top in
// portrait, left in landscape), and with IsDoubleEnded both edges, inwards.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class AdaptiveBangs : public Kelvo::Component {
public:
    static constexpr int kBangsMargin = 85;

    bool IsNeedAdaptiveBangs = false;
    bool IsDoubleEnded = false;
    static inline float currScreenRote = 0;

    KELVO_FIELDS(AdaptiveBangs, IsNeedAdaptiveBangs, IsDoubleEnded)

    float GetScreenRatio();
    void ApplyBangsOffset(Kelvo::SceneObject* target);

protected:
    void Start() override { ApplyBangsOffset(sceneObject()); }
};

} // namespace Framework
