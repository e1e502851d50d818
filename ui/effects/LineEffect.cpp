/*
 * Lays a template between two world points: rotation comes from the world direction, length from
 * the distance between the points on the effect module's rect.
 */
#include "ui/effects/LineEffect.h"

#include "framework/module/GameFrameEntry.h"
#include "ui/effects/EffectGeometry.h"
#include "ui/effects/EffectModule.h"

#include <glm/geometric.hpp>

namespace Framework {

LineEffect::LineEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, glm::vec3 startPos, glm::vec3 targetPos,
                       Kelvo::Transform* parent, bool autoRezeOrder)
    : BaseEffect(std::move(config), pos, rot, parent, autoRezeOrder), targetPos(targetPos), startPos(startPos) {}

void LineEffect::Play() {
    if (!BeginPlay()) return;
    StartTimer();
    Kelvo::Transform* line = effectObject()->transform();
    line->setRotation(EffectGeometry::UpTo(targetPos - startPos));
    auto& module = GameFrameEntry::GetModule<EffectModule>();
    const glm::vec2 a = module.WorldToRectLocalPoint(startPos);
    const glm::vec2 b = module.WorldToRectLocalPoint(targetPos);
    const glm::vec3 scale = line->localScale();
    // Only the up axis is stretched; width and depth keep the template's scale. Points 512 units
    // apart on the rect give 512 / 256 = 2, and coinciding points give 0.
    line->setLocalScale({scale.x, glm::distance(a, b) / TemplateLength, scale.z});
    line->setPosition(startPos);
    // Applies the effect's own active flag once the line is fully laid out.
    effectObject()->SetActive(m_isActive);
}

} // namespace Framework
