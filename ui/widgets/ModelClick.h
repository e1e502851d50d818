#pragma once
// ModelClick — relays a press on a model to the callbacks set in its
// template; with needCheck a press over the interface is ignored.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace Framework {

class ModelClick : public Kelvo::Component, public Kelvo::IPointerDownHandler {
public:
    Kelvo::UIEvent<> kelvoEvent;
    bool needCheck = true;

    KELVO_FIELDS(ModelClick, kelvoEvent, needCheck)

    void OnPointerDown(Kelvo::PointerEventData&) override { OnModelClick(); }
    virtual void OnModelClick();
    virtual bool NeedCheckUI() { return needCheck; }
};

} // namespace Framework
