/*
 * Start caches the button and the wait time, an accepted click locks the button and starts
 * CoolDown, and either CoolDown or OnDestroy unlocks it. isInCd records that the lock is this
 * component's own.
 */
#include "game/widgets/ButtonCd.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/widgets/Button.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(ButtonCd, "ButtonCd")

void ButtonCd::Start() {
    isInCd = false;
    button = GetComponent<Kelvo::Button>();
    cdWait = defaultCd;
}

void ButtonCd::OnPointerClick(Kelvo::PointerEventData&) {
    Kelvo::Button* target = button.get();
    if (!target || !target->interactable || isInCd) return;
    isInCd = true;
    target->interactable = false;
    if (!cdRoutine.running()) cdRoutine = StartRoutine(CoolDown());
}

Kelvo::Routine ButtonCd::CoolDown() {
    co_await Kelvo::WaitForSeconds(cdWait);
    isInCd = false;
    if (Kelvo::Button* target = button.get()) target->interactable = true;
    cdRoutine = {};
}

void ButtonCd::OnDestroy() {
    if (cdRoutine.running()) StopRoutine(cdRoutine);
    // With no cooldown under way the button is left as it is, so one disabled elsewhere stays
    // disabled.
    if (!isInCd) return;
    isInCd = false;
    if (Kelvo::Button* target = button.get()) target->interactable = true;
}

} // namespace Proj_vemt
