#include "ui/widgets/ButtonScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/tween/UITweens.h"
#include "engine/ui/widgets/Button.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(ButtonScale, "ButtonScale")

void ButtonScale::InitScale() {
    if (isStarted) return;
    if (!tweenTarget) tweenTarget = transform();
    baseScale = tweenTarget->localScale();
    isStarted = true;
}

void ButtonScale::TweenTo(const glm::vec3& goal, float duration) {
    if (!tweenTarget) return;
    Kelvo::UITweens::DOScale(*tweenTarget, goal, duration)->SetEase(Kelvo::Ease::InOutQuad);
}

void ButtonScale::ApplyHover(bool isOver) {
    if (!isActiveAndEnabled() || !showHover || isPressed) return;
    InitScale();
    TweenTo(isOver ? baseScale * hoverScale : baseScale, hoverDuration);
}

void ButtonScale::ApplyPress(bool pressed) {
    isPressed = pressed;
    if (!isActiveAndEnabled() || !showPressed) return;
    InitScale();
    glm::vec3 goal = baseScale * pressedScale;
    if (!pressed) {
        const auto* events = Kelvo::EventSystem::current();
        const bool selected = events && events->currentSelectedSceneObject() == sceneObject();
        goal = selected ? baseScale * hoverScale : baseScale;
    }
    TweenTo(goal, pressedDuration);
}

void ButtonScale::RefreshPressable() {
    if (auto* button = GetComponent<Kelvo::Button>()) showPressed = button->interactable;
    else if (auto* selectable = GetComponent<Kelvo::Selectable>()) showPressed = selectable->interactable;
}

void ButtonScale::OnPointerDown(Kelvo::PointerEventData&) {
    RefreshPressable();
    if (!IsRepeating) ApplyPress(true);
}

void ButtonScale::OnPointerUp(Kelvo::PointerEventData&) {
    if (!IsRepeating) ApplyPress(false);
}

void ButtonScale::OnHold() {
    if (!IsRepeating || !holdReady || !tweenTarget) return;
    holdReady = false;
    auto pulse = Kelvo::Sequence::Create();
    pulse->Append(Kelvo::UITweens::DOScale(*tweenTarget, pressedScale, 0.05f)->SetEase(Kelvo::Ease::InOutQuad));
    pulse->Append(Kelvo::UITweens::DOScale(*tweenTarget, hoverScale, 0.05f)->SetEase(Kelvo::Ease::InOutQuad));
    pulse->AppendCallback([self = Kelvo::ObjectRef<ButtonScale>(this)] {
        if (self) self->holdReady = true;
    });
}

} // namespace Framework
