/*
 * Funnels left clicks and submit events into Press, which raises onClick only while the button is
 * enabled and interactable.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

} // namespace Kelvo
