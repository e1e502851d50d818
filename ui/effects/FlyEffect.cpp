/*
 * Turns the placed effect object towards a world point and tweens it there; the tween's
 * completion, not a timer, disposes and finishes the effect.
 */
#include "ui/effects/FlyEffect.h"

#include "engine/tween/Tween.h"
#include "ui/effects/EffectGeometry.h"

#include <cmath>

namespace Framework {

FlyEffect::FlyEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime,
                     Kelvo::Transform* parent, bool autoRezeOrder)
    : BaseEffect(std::move(config), pos, rot, parent, autoRezeOrder), targetPos(targetPos),
      flyTime(std::isfinite(flyTime) && flyTime > 0 ? flyTime : 0) {}

void FlyEffect::Play() {
    // Without an object there is no flight: it ends as a base effect does.
    if (!BeginPlay()) return;
    Kelvo::Transform* flying = effectObject()->transform();
    // Measured from where the object really stands, so BeginPlay must have placed it first.
    flying->setRotation(EffectGeometry::UpTo(targetPos - flying->position()));
    Kelvo::ObjectRef<Kelvo::Transform> target(flying);
    std::weak_ptr<BaseEffect> weak = weak_from_this();
    flight_ = Kelvo::Tween::To<glm::vec3>(
        [target, start = flying->position()] { return target ? target->position() : start; },
        [target](glm::vec3 position) {
            // The object may be destroyed in mid-flight; the reference is tested at each step.
            if (target) target->setPosition(position);
        },
        targetPos, flyTime);
    // Holds the effect weakly, so a running tween does not keep it alive.
    flight_->OnComplete([weak] {
        if (auto self = std::static_pointer_cast<FlyEffect>(weak.lock())) {
            // Dropped before Dispose, which would otherwise kill the tween that is just
            // completing.
            self->flight_.reset();
            self->Dispose();
            self->Finish();
        }
    });
}

void FlyEffect::Dispose() {
    if (flight_) {
        // Emptied before Kill, so a nested Dispose finds no flight.
        auto flight = std::move(flight_);
        flight->Kill();
    }
    BaseEffect::Dispose();
}

} // namespace Framework
