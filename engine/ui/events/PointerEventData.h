#pragma once
// Kelvo::BaseEventData / PointerEventData / RaycastResult — what the event
// system hands to handlers: for pointers the position, movement, press
// record and the objects the pointer is over, pressing and dragging.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace Kelvo {

class Camera;
class Graphic;

// One hit of a raycast, front-most first in a result list.
struct RaycastResult {
    ObjectRef<SceneObject> gameObject;
    Graphic* graphic = nullptr; // valid within the frame of the raycast
    const Camera* camera = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0; // position in drawing order
    glm::vec2 screenPosition{0};
    glm::vec3 worldPosition{0};

    bool isValid() const { return gameObject.alive(); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler that marks the event used stops nothing by itself; callers
    // that care read it.
    void Use() { used = true; }
    SceneObject* selectedObject() const;

    bool used = false;
};

// A move (navigation) event: an arrow key while an object is selected.
enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    glm::vec2 moveVector{0}; // one unit toward moveDir
    MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0; // a finger id, or kMousePointerId
    static constexpr int kMousePointerId = -1;

    glm::vec2 position{0};
    glm::vec2 delta{0};         // moved since the previous frame
    glm::vec2 pressPosition{0}; // where the press began
    glm::vec2 scrollDelta{0};
    InputButton button = InputButton::Left;
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;

    ObjectRef<SceneObject> pointerEnter;    // what the pointer is over
    ObjectRef<SceneObject> pointerPress;    // the pressed handler
    ObjectRef<SceneObject> rawPointerPress; // what was under the press
    ObjectRef<SceneObject> pointerClick;    // the click handler found at the press
    ObjectRef<SceneObject> pointerDrag;     // the drag handler
    ObjectRef<SceneObject> lastPress;
    std::vector<ObjectRef<SceneObject>> hovered; // entered objects, innermost first

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0; // unscaled seconds of the last press
    double pressTime = 0; // unscaled seconds the current press began (long presses)

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

} // namespace Kelvo
