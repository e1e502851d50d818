/*
 * Runs the handler bound to each drag event and keeps one flag, isDragging, which goes up at the
 * begin-drag event, comes down at an end-drag or a drop, and holds back click forwarding in
 * between.
 */
#include "ui/widgets/DragEventListener.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(DragEventListener, "DragEventListener")

namespace {
void Fire(const DragEventListener::PointerDataDelegate& slot, Kelvo::PointerEventData& data) {
    if (!slot) return;
    // The copy keeps the callable alive if the handler rebinds its own slot while it runs.
    auto handler = slot;
    handler(data);
}
} // namespace

DragEventListener* DragEventListener::Get(Kelvo::SceneObject* object, AnyValue value) {
    auto* listener = object->GetOrAddComponent<DragEventListener>();
    // A later call for the same object replaces arg but leaves the bound slots alone.
    listener->arg = std::move(value);
    return listener;
}

void DragEventListener::OnBeginDrag(Kelvo::PointerEventData& eventData) {
    Fire(onBeginDrag, eventData);
    // Changed after the handler returns, so onBeginDrag still sees the earlier IsDragging() value.
    isDragging = true;
}

void DragEventListener::OnDrag(Kelvo::PointerEventData& eventData) { Fire(onDrag, eventData); }

void DragEventListener::OnEndDrag(Kelvo::PointerEventData& eventData) {
    Fire(onEndDrag, eventData);
    isDragging = false;
}

void DragEventListener::OnDrop(Kelvo::PointerEventData& eventData) {
    Fire(onDrop, eventData);
    isDragging = false;
}

void DragEventListener::OnPointerClick(Kelvo::PointerEventData& eventData) {
    if (!isDragging) Fire(onClick, eventData);
}

} // namespace Framework
