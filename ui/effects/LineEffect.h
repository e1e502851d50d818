#pragma once
// LineEffect — a template stretched from a start point to an end point (both
// world positions) on the line effect root. Line templates are 256 units
// long along their up axis with their pivot at the start; the effect turns
// that axis along the line and scales it to the distance between the two
// points as they project into the line root's plane.
#include "ui/effects/BaseEffect.h"

namespace Framework {

class LineEffect : public BaseEffect {
public:
    static constexpr float TemplateLength = 256;

    glm::vec3 targetPos{0.0f};
    glm::vec3 startPos{0.0f};

protected:
    friend class BaseEffect;
    LineEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, glm::vec3 startPos, glm::vec3 targetPos, Kelvo::Transform* parent,
               bool autoRezeOrder);
    void Play() override;
};

} // namespace Framework
