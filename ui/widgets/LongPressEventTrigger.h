#pragma once
// LongPressEventTrigger — raises onLongPress once when a press on its
// element lasts longer than durationThreshold seconds of game time (so not
// while the time scale is 0). Exiting the element, or a release whose
// last-frame movement exceeds moveDisCancel pixels, cancels the press.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace Framework {

class LongPressEventTrigger : public Kelvo::Component,
                              public Kelvo::IPointerDownHandler,
                              public Kelvo::IPointerUpHandler,
                              public Kelvo::IPointerExitHandler,
                              public Kelvo::IPointerClickHandler {
public:
    float durationThreshold = 0.7f;
    float moveDisCancel = 10.0f;
    Kelvo::UIEvent<> onLongPress;

    KELVO_FIELDS(LongPressEventTrigger, durationThreshold, moveDisCancel, onLongPress)

    void OnPointerDown(Kelvo::PointerEventData& eventData) override;
    void OnPointerUp(Kelvo::PointerEventData& eventData) override;
    void OnPointerExit(Kelvo::PointerEventData& eventData) override;
    void OnPointerClick(Kelvo::PointerEventData& eventData) override;
    void Update() override;

    bool IsPressed() const { return pressed; }

protected:
    // The click that ends a press; the long press has not fired.
    virtual void OnShortClick() {}

    bool pressed = false;
    bool longPressFired = false;
    double pressStartTime = 0;
};

} // namespace Framework
