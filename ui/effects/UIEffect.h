#pragma once
// UIEffect — the plain effect of kind Normal: a template shown on the user
// interface, under the UI effect root unless given a parent. It lives and
// ends exactly like the base effect.
#include "ui/effects/BaseEffect.h"

namespace Framework {

class UIEffect : public BaseEffect {
protected:
    friend class BaseEffect;
    UIEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, Kelvo::Transform* parent, bool autoRezeOrder)
        : BaseEffect(std::move(config), pos, rot, parent, autoRezeOrder) {}
};

} // namespace Framework
