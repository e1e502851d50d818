/*
 * Times a press by polling: pointer-down stores the start time, Update compares it with the game
 * clock, and longPressFired limits the event to one per press and also suppresses the click.
 */
#include "ui/widgets/LongPressEventTrigger.h"

#include "engine/core/Time.h"
#include "engine/ui/events/PointerEventData.h"

#include <glm/geometric.hpp>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(LongPressEventTrigger, "LongPressEventTrigger")

void LongPressEventTrigger::OnPointerDown(Kelvo::PointerEventData&) {
    pressStartTime = Kelvo::Time::time();
    pressed = true;
    longPressFired = false;
}

void LongPressEventTrigger::Update() {
    if (!pressed || longPressFired) return;
    if (Kelvo::Time::time() - pressStartTime > durationThreshold) {
        // Set before the listeners run, so an Update they cause cannot raise the event again.
        longPressFired = true;
        onLongPress.Invoke();
    }
}

void LongPressEventTrigger::OnPointerUp(Kelvo::PointerEventData& eventData) {
    if (glm::length(eventData.delta) > moveDisCancel) pressed = false;
}

void LongPressEventTrigger::OnPointerExit(Kelvo::PointerEventData&) { pressed = false; }

void LongPressEventTrigger::OnPointerClick(Kelvo::PointerEventData&) {
    if (longPressFired) return;
    // Runs before pressed is cleared, so an override can still read the press state.
    OnShortClick();
    pressed = false;
}

} // namespace Framework
