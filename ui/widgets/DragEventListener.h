#pragma once
// DragEventListener — forwards drag events into handler slots, and a click
// only when it is not part of a drag.
#include "framework/core/AnyValue.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>

namespace Kelvo {
class SceneObject;
}

namespace Framework {

class DragEventListener : public Kelvo::Component,
                          public Kelvo::IBeginDragHandler,
                          public Kelvo::IDragHandler,
                          public Kelvo::IEndDragHandler,
                          public Kelvo::IDropHandler,
                          public Kelvo::IPointerClickHandler {
public:
    using PointerDataDelegate = std::function<void(Kelvo::PointerEventData&)>;

    // The object's listener (made on first use), its arg set to value.
    static DragEventListener* Get(Kelvo::SceneObject* object, AnyValue value);

    PointerDataDelegate onDrag;
    PointerDataDelegate onBeginDrag;
    PointerDataDelegate onEndDrag;
    PointerDataDelegate onDrop;
    PointerDataDelegate onClick;
    AnyValue arg; // the caller's; never read here

    void OnBeginDrag(Kelvo::PointerEventData& eventData) override;
    void OnDrag(Kelvo::PointerEventData& eventData) override;
    void OnEndDrag(Kelvo::PointerEventData& eventData) override;
    void OnDrop(Kelvo::PointerEventData& eventData) override;
    void OnPointerClick(Kelvo::PointerEventData& eventData) override;

    bool IsDragging() const { return isDragging; }

private:
    bool isDragging = false;
};

} // namespace Framework
