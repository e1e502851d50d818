#include "ui/widgets/ButtonScale.h"

#include "data/helpers/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(ButtonScale, "ButtonScale")

namespace {
// The target's scale, eased in and out. A click may hide its own button by
// scale (a prop button when its last prop is used); the release animation
// still running then leaves it hidden rather than bringing it back.
Kelvo::TweenPtr ScaleTween(Kelvo::Transform& target, glm::vec3 goal, float duration) {
    Kelvo::ObjectRef<Kelvo::Transform> ref(&target);
    auto tween = Kelvo::Tween::To<glm::vec3>([ref] { return ref ? ref->localScale() : glm::vec3{}; },
                                             [ref](glm::vec3 scale) {
                                                 if (ref && ExtensionMethods::IsVisible(*ref->sceneObject()))
                                                     ref->setLocalScale(scale);
                                             },
                                             goal, duration);
    tween->SetTarget(&target);
    return tween->SetEase(Kelvo::Ease::InOutQuad);
}
} // namespace

void ButtonScale::InitScale() {
    if (isStarted) return;
    if (!tweenTarget) tweenTarget = transform();
    // A screen may hide a button by scale until it shows it late; a base
    // taken then would shrink the shown button to nothing under the finger,
    // and the release would miss it. The base waits until it is shown.
    if (!ExtensionMethods::IsVisible(*tweenTarget->sceneObject())) return;
    baseScale = tweenTarget->localScale();
    isStarted = true;
}

void ButtonScale::TweenTo(const glm::vec3& goal, float duration) {
    if (!tweenTarget) return;
    ScaleTween(*tweenTarget, goal, duration);
}

void ButtonScale::ApplyHover(bool isOver) {
    if (!isActiveAndEnabled() || !showHover || isPressed) return;
    InitScale();
    if (!isStarted) return;
    TweenTo(isOver ? baseScale * hoverScale : baseScale, hoverDuration);
}

void ButtonScale::ApplyPress(bool pressed) {
    isPressed = pressed;
    if (!isActiveAndEnabled() || !showPressed) return;
    InitScale();
    if (!isStarted) return;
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
    pulse->Append(ScaleTween(*tweenTarget, pressedScale, 0.05f));
    pulse->Append(ScaleTween(*tweenTarget, hoverScale, 0.05f));
    pulse->AppendCallback([self = Kelvo::ObjectRef<ButtonScale>(this)] {
        if (self) self->holdReady = true;
    });
}

} // namespace Framework
