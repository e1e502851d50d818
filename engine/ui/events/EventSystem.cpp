/*
 * Turns mouse, touch and key input into handler calls on scene objects. Each frame the current
 * system updates the canvases, raycasts for each pointer, and passes that pointer's record through
 * press, hover, drag and scroll handling; the selected object gets its key events last. The record
 * carries state between frames: what was pressed, what is hovered, what is being dragged. Handlers
 * can change selection or hierarchy midway, so the targets are held as references and read again
 * before use.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Kelvo {

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Nearest object that is an ancestor of both, counting the objects themselves: for a child and its
// parent it is the parent. Null when either is null or they share no root.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parent()) {
        for (SceneObject* y = b; y; y = y->parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* BaseEventData::selectedObject() const {
    EventSystem* system = EventSystem::current();
    return system ? system->currentSelectedSceneObject() : nullptr;
}

// The system enabled last is current; when it is disabled, the one enabled before it takes over
// again.
EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

Event<SceneObject&>& EventSystem::clickDelivered() {
    static Event<SceneObject&> event;
    return event;
}

void EventSystem::OnEnable() { Enabled().push_back(this); }
void EventSystem::OnDisable() { std::erase(Enabled(), this); }

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : found->second.get();
}

bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
    for (const auto& [id, data] : pointers_) {
        // An id of -1 matches whichever pointer is over something.
        if ((pointerId == -1 || id == pointerId) && data->pointerEnter) return true;
    }
    return false;
}

void EventSystem::SetSelectedSceneObject(SceneObject* selected) {
    if (selecting_) return; // a select handler selecting again would recurse
    if (selected == selected_.get()) return;
    selecting_ = true;
    // The old object is still the selected one while OnDeselect runs, and the new one already is
    // when OnSelect runs.
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // One draw list serves all the raycasters, so they test against the same picture of the frame.
    const std::vector<UIDrawItem> drawList = UIDrawList::BuildAll();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::enabledRaycasters()) {
        raycaster->Raycast(eventData.position, drawList, results);
    }
    // Greatest depth comes first, which lets Raycast take the front result as the hit. Results of
    // equal depth keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

void EventSystem::Raycast(PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

// Makes the record on first use. It is held by pointer, so its address stays the same when the map
// changes.
PointerEventData& EventSystem::PointerData(int id) {
    auto& slot = pointers_[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::Update() {
    if (current() != this) return;
    // Must come before the raycasts, so that they hit the layout of this frame and not of the
    // last.
    Canvas::ForceUpdateCanvases();
    const glm::vec2 mouse = Input::mousePosition();
    // The frame of the button's release counts as held too; otherwise the final touch would miss
    // the mouse's record and its press would never be ended there.
    const bool mouseHeld = Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    bool mouseAsTouch = false;
    std::vector<int> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // The left button shows up as a touch too; keep it on the mouse's record.
        const bool isMouse = !mouseAsTouch && mouseHeld && touch.position == mouse;
        mouseAsTouch = mouseAsTouch || isMouse;
        const int id = isMouse ? PointerEventData::kMousePointerId : touch.fingerId;
        seen.push_back(id);
        PointerEventData& data = PointerData(id);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A new press has no earlier position to measure from, so its delta is zero.
        data.delta = pressed ? glm::vec2(0) : touch.position - data.position;
        data.position = touch.position;
        data.button = InputButton::Left;
        data.scrollDelta = {0, 0};
        Raycast(data);
        // The press comes first because it chooses the drag target that ProcessDrag needs. On
        // release the move and drag steps are skipped: the press data has just been cleared, and a
        // lifted finger must not enter what it left.
        ProcessPress(data, pressed, released, !isMouse);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        }
        if (isMouse) ProcessScroll(data);
    }
    // Without a left-button touch the mouse can only hover and scroll.
    if (!mouseAsTouch) {
        PointerEventData& data = PointerData(PointerEventData::kMousePointerId);
        data.delta = mouse - data.position;
        data.position = mouse;
        Raycast(data);
        ProcessMove(data);
        ProcessScroll(data);
        seen.push_back(PointerEventData::kMousePointerId);
    }
    // Fingers that are gone leave no record behind.
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::find(seen.begin(), seen.end(), entry.first) == seen.end();
    });
    SendSelectionEvents();
}

// A press picks and stores the targets; a release sends up, click, drop and end of drag in that
// order, then clears them. The clearing is spread between the calls, so a handler sees the fields
// as they stand at its turn.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool exitOnRelease) {
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.pressEventCamera = data.pointerCurrentRaycast.camera;
        // Done before OnPointerDown, so that a selection made by that handler is not undone here.
        DeselectIfSelectionChanged(over);
        // A finger has not hovered before it lands, so its enter event is sent here, ahead of the
        // down event.
        if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
        SceneObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(data); });
        SceneObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // An object that handles clicks but not presses still counts as pressed, which lets its
        // repeated clicks be counted.
        if (!newPressed) newPressed = newClick;
        const double now = Time::unscaledTime();
        // Time runs from press to press: a second press on the same object within multiClickTime
        // gives 2, a third 3, while another object or a longer wait goes back to 1.
        if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < multiClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        data.pointerClick = newClick;
        data.clickTime = now;
        data.pressTime = now;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.get(), [&](auto& h) { h.OnInitializePotentialDrag(data); });
    }
    if (!released) return;
    // Goes to the object that was pressed, even when the pointer has since moved off it.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data); });
    // Compares the handlers, not the objects hit: pressing a button's label and releasing on its
    // icon both lead up to the button, so it is clicked.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerClick && data.pointerClick.get() == clickHandler && data.eligibleForClick) {
        // Listeners hear of the click before the object's own handlers run.
        clickDelivered().Invoke(*clickHandler);
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](auto& h) { h.OnPointerClick(data); });
    }
    // The drop is sent before the end of the drag, while pointerDrag still tells the receiver what
    // was dropped.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](auto& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // After a drag that took the press away this is null, so the next press starts again at 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers over nothing, while the mouse stays where it is and keeps its hover.
    if (exitOnRelease) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
        // 100 and starts the drag.
        if (!data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When the drag belongs to another object, such as a list around a pressed button, the button
    // gets its up event now and none at release.
    if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Once a drag has begun, the release is no click, even on the same object.
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::ProcessScroll(PointerEventData& data) {
    data.scrollDelta = Input::mouseScrollDelta();
    if (!data.IsScrolling()) return;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                                    [&](auto& h) { h.OnScroll(data); });
}

// Sends exit from the old object upwards, then enter from the new one upwards, both stopping below
// their common ancestor. Moving between two buttons of one panel leaves the panel without events.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* oldEnter = data.pointerEnter.get();
    // With no old object to walk up from, because there was none or it is gone, the hovered list
    // tells who still needs an exit.
    if (!newEnter || !oldEnter) {
        for (auto& hovered : data.hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(hovered.get(), [&](auto& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    SceneObject* common = FindCommonRoot(oldEnter, newEnter);
    for (SceneObject* at = oldEnter; at && at != common; at = at->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(at, [&](auto& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [at](const ObjectRef<SceneObject>& ref) { return ref.get() == at; });
    }
    data.pointerEnter = newEnter;
    data.enterEventCamera = data.pointerCurrentRaycast.camera;
    for (SceneObject* at = newEnter; at && at != common; at = at->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(at, [&](auto& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(at);
    }
}

// Only clears: a press outside the selected object, or on nothing selectable, drops the selection,
// and selecting the new object is left to its handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* pressed) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != selected_.get()) SetSelectedSceneObject(nullptr);
}

void EventSystem::SendMoveEvent() {
    struct Arrow {
        KeyCode key;
        MoveDirection dir;
        glm::vec2 vector;
    };
    static constexpr Arrow arrows[] = {{KeyCode::LeftArrow, MoveDirection::Left, {-1, 0}},
                                       {KeyCode::UpArrow, MoveDirection::Up, {0, 1}},
                                       {KeyCode::RightArrow, MoveDirection::Right, {1, 0}},
                                       {KeyCode::DownArrow, MoveDirection::Down, {0, -1}}};
    // The table's order settles ties: Left and Up pressed in the same frame move left.
    for (const Arrow& arrow : arrows) {
        if (!Input::GetKeyDown(arrow.key)) continue;
        AxisEventData data;
        data.moveDir = arrow.dir;
        data.moveVector = arrow.vector;
        ExecuteEvents::Execute<IMoveHandler>(selected_.get(), [&](IMoveHandler& h) { h.OnMove(data); });
        return; // one move a frame
    }
}

void EventSystem::SendSelectionEvents() {
    SceneObject* selected = selected_.get();
    if (!selected) return;
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](auto& h) { h.OnUpdateSelected(data); });
    // A handler that used the keys this frame (a focused input field) keeps them.
    if (data.used) return;
    SendMoveEvent();
    // The move may have changed or cleared the selection, so submit and cancel go to whatever is
    // selected now.
    if (!selected_) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) {
        ExecuteEvents::Execute<ISubmitHandler>(selected_.get(), [&](auto& h) { h.OnSubmit(data); });
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        ExecuteEvents::Execute<ICancelHandler>(selected_.get(), [&](auto& h) { h.OnCancel(data); });
    }
}

} // namespace Kelvo
