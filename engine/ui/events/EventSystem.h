#pragma once
// Kelvo::EventSystem — turns the frame's pointer input into UI events and
// keeps the selected object. One is current (the last enabled). Each Update
// it raycasts every pointer against the graphic raycasters (front-most graphic
// first, in drawing order) and sends enter/exit, down/up/click, drag and drop,
// scroll, then update-selected to the selected object, and move (an arrow
// key, one a frame), submit (Return, Space) and cancel (Escape) unless the
// update-selected handler used the frame's keys (a focused input field does).
//
// Pointers: every touch is one (its finger id); the mouse is pointer
// kMousePointerId, hovering while no button is down, and a touch while the
// left button is. A press becomes a drag once it moves pixelDragThreshold
// pixels from where it began; a drag never ends in a click.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kelvo {

class EventSystem final : public Component {
public:
    int pixelDragThreshold = 10;
    // Seconds between presses counted as one multi-click.
    float multiClickTime = 0.3f;

    static EventSystem* current();
    // Fires for each click as it is sent, before its handlers run (they may
    // close the screen the object is on); replays log the objects tapped.
    static Event<SceneObject&>& clickDelivered();

    // ---- Selection ------------------------------------------------------------------
    SceneObject* currentSelectedSceneObject() const { return selected_.get(); }
    // Sends deselect to the old object and select to the new one.
    void SetSelectedSceneObject(SceneObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // ---- Queries ----------------------------------------------------------------------
    // Hits under the pointer's position, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer is over a UI object; -1: any pointer (the mouse included).
    bool IsPointerOverSceneObject(int pointerId = -1) const;
    // The live record of a pointer, or null.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    KELVO_FIELDS(EventSystem, pixelDragThreshold, multiClickTime)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData& PointerData(int id);
    void Raycast(PointerEventData& data) const;
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool exitOnRelease);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* pressed);
    void SendSelectionEvents();
    void SendMoveEvent();

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    ObjectRef<SceneObject> selected_;
    bool selecting_ = false;
};

} // namespace Kelvo
