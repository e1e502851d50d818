#pragma once
// EventListener — forwards the pointer, selection and move events the event
// system delivers to its scene object into replaceable handler slots. One
// per object, shared by every UIExtension helper (Get makes it on first use).
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class EventListener : public Kelvo::Component,
                      public Kelvo::IPointerEnterHandler,
                      public Kelvo::IPointerExitHandler,
                      public Kelvo::IPointerDownHandler,
                      public Kelvo::IPointerUpHandler,
                      public Kelvo::IPointerClickHandler,
                      public Kelvo::IUpdateSelectedHandler,
                      public Kelvo::ISelectHandler,
                      public Kelvo::IMoveHandler {
public:
    using PointerDataDelegate = std::function<void(Kelvo::PointerEventData&)>;
    using BaseDataDelegate = std::function<void(Kelvo::BaseEventData&)>;
    using AxisDataDelegate = std::function<void(Kelvo::AxisEventData&)>;

    static EventListener* Get(Kelvo::SceneObject* object);
    static EventListener* Get(Kelvo::Component* component);

    PointerDataDelegate onClick;
    PointerDataDelegate onDown;
    PointerDataDelegate onEnter;
    PointerDataDelegate onExit;
    PointerDataDelegate onUp;
    BaseDataDelegate onSelect;
    BaseDataDelegate onUpdateSelect;
    AxisDataDelegate onMove;

    void OnPointerEnter(Kelvo::PointerEventData& eventData) override { Fire(onEnter, eventData); }
    void OnPointerExit(Kelvo::PointerEventData& eventData) override { Fire(onExit, eventData); }
    void OnPointerDown(Kelvo::PointerEventData& eventData) override { Fire(onDown, eventData); }
    void OnPointerUp(Kelvo::PointerEventData& eventData) override { Fire(onUp, eventData); }
    void OnPointerClick(Kelvo::PointerEventData& eventData) override { Fire(onClick, eventData); }
    void OnUpdateSelected(Kelvo::BaseEventData& eventData) override { Fire(onUpdateSelect, eventData); }
    void OnSelect(Kelvo::BaseEventData& eventData) override { Fire(onSelect, eventData); }
    void OnMove(Kelvo::AxisEventData& eventData) override { Fire(onMove, eventData); }

private:
    // A copy runs, so a handler may rebind its own slot.
    template <class Slot, class Data>
    static void Fire(const Slot& slot, Data& data) {
        if (!slot) return;
        auto handler = slot;
        handler(data);
    }
};

} // namespace Framework
