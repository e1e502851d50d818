/*
 * Reduces the pointer, selection and interactable flags to one visual state and shows it on the
 * target graphic. Event handlers change a flag and call Update, which starts a transition only if
 * the state differs from the one shown. Update also notices changes that come without an event,
 * such as a canvas group turning interaction off.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace Kelvo {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Kept as the sprite to return to, since a sprite swap overwrites the image's own.
    if (auto* image = dynamic_cast<Image*>(targetGraphic.get())) normalSprite_ = image->sprite;
}

void Selectable::OnEnable() {
    // Makes the next Update apply its state at once instead of fading, even if that state equals
    // shown_.
    shownOnce_ = false;
    Update();
}

void Selectable::OnDisable() {
    // Cleared here so that a stale hover, press or selection does not show when the widget is
    // enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*sceneObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a widget both pressed and hovered shows Pressed, and one that is
    // not interactable shows Disabled whatever the other flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Update() {
    const SelectionState state = currentSelectionState();
    if (state != shown_ || !shownOnce_) DoStateTransition(state, !shownOnce_);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Recorded before the null check, so a widget without a graphic does not start the same
    // transition on every Update.
    shown_ = state;
    shownOnce_ = true;
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    if (transition == Transition::ColorTint) {
        Color tint = colors.normalColor;
        switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
        }
        graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (!image) return;
        std::shared_ptr<Sprite> sprite;
        switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: sprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: sprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: sprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: sprite = spriteState.disabledSprite; break;
        }
        // Normal leaves the sprite null, and so does a state with none assigned; both fall back to
        // the sprite taken in Awake.
        image->sprite = sprite ? sprite : normalSprite_;
    }
}

void Selectable::Select() {
    // Does nothing while the event system is in the middle of a selection, so a selection callback
    // cannot start another one through here.
    if (EventSystem* system = EventSystem::current(); system && !system->alreadySelecting()) {
        system->SetSelectedSceneObject(sceneObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    Select();
    pointerDown_ = true;
    Update();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactable is not checked, so a press still ends if the widget was disabled while held
    // down.
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    Update();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Update();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Update();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Update();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Update();
}

} // namespace Kelvo
