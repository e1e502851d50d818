#pragma once
// ButtonCd — a cooldown against repeated clicks: after an accepted click the
// button on the same object is not interactable for `defaultCd` seconds of
// game time. Put it after the Button on the object, so the button's own
// click handling sees the first click while it is still interactable.
#include "engine/io/Record.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/events/EventHandlers.h"

namespace Kelvo {
class Button;
}

namespace Proj_vemt {

class ButtonCd final : public Kelvo::Component, public Kelvo::IPointerClickHandler {
public:
    float defaultCd = 0.5f;

    bool IsInCd() const { return isInCd; }
    void OnPointerClick(Kelvo::PointerEventData& eventData) override;

    KELVO_FIELDS(ButtonCd, defaultCd)

protected:
    void Start() override;
    // A cooldown cut short gives the button back: it is not left refusing
    // every click for good.
    void OnDestroy() override;

private:
    Kelvo::Routine CoolDown();

    bool isInCd = false;
    Kelvo::ObjectRef<Kelvo::Button> button;
    float cdWait = 0.5f; // defaultCd as it was at Start
    Kelvo::RoutineHandle cdRoutine;
};

} // namespace Proj_vemt
