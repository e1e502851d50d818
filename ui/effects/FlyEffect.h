#pragma once
// FlyEffect — a template that flies from where it is placed to a world
// point, its up axis along the flight, and ends when it arrives; the row's
// duration plays no part. Disposing it stops the flight.
#include "engine/tween/TweenTypes.h"
#include "ui/effects/BaseEffect.h"

namespace Framework {

class FlyEffect : public BaseEffect {
public:
    glm::vec3 targetPos{0.0f};
    float flyTime = 0;

    void Dispose() override;

protected:
    friend class BaseEffect;
    FlyEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime, Kelvo::Transform* parent,
              bool autoRezeOrder);
    void Play() override;

private:
    Kelvo::TweenPtr flight_;
};

} // namespace Framework
