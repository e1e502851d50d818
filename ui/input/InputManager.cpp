/*
 * Turns the engine's polled input into events on each Update. Touch or mouse is read first,
 * depending on UseTouchInput, then the keys. Both pointer paths write mouseX, mouseY and
 * touchDownPosition and raise the same single-pointer events, so listeners need not know the
 * source. Two or more touches have events of their own, while pinch and wheel both end in onScale.
 * State kept between frames, such as touchCount, mulTouches and heldKeys, decides which event
 * comes next.
 */
#include "ui/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(InputManager, "InputManager")

namespace {

using Kelvo::KeyCode;

Kelvo::ObjectRef<InputManager>& StoredInstance() {
    static Kelvo::ObjectRef<InputManager> instance;
    return instance;
}

// Every key the engine names, polled in this order each frame.
constexpr std::array kPolledKeys{
    KeyCode::Backspace, KeyCode::Tab, KeyCode::Return, KeyCode::Escape, KeyCode::Space, KeyCode::Delete,
    KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,
    KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9, KeyCode::A, KeyCode::B, KeyCode::C,
    KeyCode::D, KeyCode::E, KeyCode::F, KeyCode::G, KeyCode::H, KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L,
    KeyCode::M, KeyCode::N, KeyCode::O, KeyCode::P, KeyCode::Q, KeyCode::R, KeyCode::S, KeyCode::T, KeyCode::U,
    KeyCode::V, KeyCode::W, KeyCode::X, KeyCode::Y, KeyCode::Z, KeyCode::BackQuote, KeyCode::F1, KeyCode::F2,
    KeyCode::F3, KeyCode::F4, KeyCode::F5, KeyCode::F6, KeyCode::F7, KeyCode::F8, KeyCode::F9, KeyCode::F10,
    KeyCode::F11, KeyCode::F12, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
    KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftAlt,
    KeyCode::RightAlt};

float Distance2D(const glm::vec3& a, glm::vec2 b) { return glm::distance(glm::vec2(a.x, a.y), b); }

} // namespace

InputManager& InputManager::Instance() {
    auto& instance = StoredInstance();
    // An object of this name already in the scene is reused before a new one is created. The
    // search is repeated once the stored reference has become empty.
    if (!instance) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Find("InputManager");
        if (!object) object = Kelvo::SceneObject::Create("InputManager");
        instance = object->GetOrAddComponent<InputManager>();
        Kelvo::Object::DontDestroyOnLoad(object);
    }
    return *instance;
}

void InputManager::Update() {
    CheckTouch();
    PollKeys();
}

void InputManager::CheckTouch() {
    if (UseTouchInput) GetTouchInput();
    else GetMouseInput();
}

void InputManager::GetTouchInput() {
    const int n = Kelvo::Input::touchCount();
    if (n == 1) {
        touchCount = 1;
        const Kelvo::Touch touch = Kelvo::Input::GetTouch(0);
        mouseX = touch.position.x;
        mouseY = touch.position.y;
        switch (touch.phase) {
        case Kelvo::TouchPhase::Began:
            touchDownPosition = {mouseX, mouseY, 0.0f};
            onTouchBegin.Raise(mouseX, mouseY);
            break;
        case Kelvo::TouchPhase::Ended:
            onTouchEnd.Raise(mouseX, mouseY);
            // A click needs the lift to be nearer than MoveStep to where the touch began; a
            // distance equal to MoveStep is no click. The end event has already been raised here.
            if (Distance2D(touchDownPosition, touch.position) < static_cast<float>(MoveStep))
                onTouchClick.Raise(mouseX, mouseY);
            break;
        case Kelvo::TouchPhase::Moved: onTouchMove.Raise(mouseX, mouseY); break;
        case Kelvo::TouchPhase::Stationary: onTouchHold.Raise(mouseX, mouseY); break;
        case Kelvo::TouchPhase::Canceled: break;
        }
        return;
    }
    if (n >= 2) {
        // Recounted from the touches still down: three reported with one ended gives 2.
        touchCount = 0;
        const MulTouchList previous = mulTouches;
        // A new list each frame keeps the previous one intact for the span comparison below.
        auto current = std::make_shared<std::vector<MulTouchData>>();
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            const Kelvo::Touch touch = Kelvo::Input::GetTouch(i);
            if (touch.phase == Kelvo::TouchPhase::Ended || touch.phase == Kelvo::TouchPhase::Canceled) continue;
            ++touchCount;
            current->push_back({i, touch.position.x, touch.position.y});
            moved = moved || touch.phase == Kelvo::TouchPhase::Moved;
        }
        mulTouches = current;
        if (touchCount < 2) return;
        if (!moved) {
            onMulTouchHold.Raise(touchCount, mulTouches);
            return;
        }
        onMulTouchMove.Raise(touchCount, mulTouches);
        // Scaling needs two points in both frames, since span reads entries 0 and 1 without
        // checking the size.
        if (onScale.Empty() || !previous || previous->size() < 2) return;
        auto span = [](const std::vector<MulTouchData>& list) {
            return glm::distance(glm::vec2(list[0].x, list[0].y), glm::vec2(list[1].x, list[1].y));
        };
        // Fingers spreading from 300 to 325 apart give 0.5; closing by the same amount gives -0.5.
        scaleDelta = (span(*current) - span(*previous)) / 50.0f;
        if (scaleDelta != 0.0f) onScale.Raise(scaleDelta);
        return;
    }
    if (touchCount >= 1) {
        // Zeroed before raising, so the event comes once, in the first frame without touches. A
        // single finger leaves a count of 1 and so leads here too.
        touchCount = 0;
        onMulTouchEnd.Raise();
    }
}

void InputManager::GetMouseInput() {
    const glm::vec3 position = Kelvo::Input::mousePosition();
    // Down, up and held are exclusive, so a frame takes at most one of these branches; the wheel
    // is checked separately afterwards.
    if (Kelvo::Input::GetMouseButtonDown(0)) {
        mouseX = lastMouseX = position.x;
        mouseY = lastMouseY = position.y;
        touchDownPosition = position;
        onTouchBegin.Raise(mouseX, mouseY);
    } else if (Kelvo::Input::GetMouseButtonUp(0)) {
        mouseX = position.x;
        mouseY = position.y;
        // The click comes before the end event here, the reverse of the touch path.
        if (Distance2D(touchDownPosition, {mouseX, mouseY}) < static_cast<float>(MoveStep))
            onTouchClick.Raise(mouseX, mouseY);
        lastMouseX = mouseX;
        lastMouseY = mouseY;
        onTouchEnd.Raise(mouseX, mouseY);
    } else if (Kelvo::Input::GetMouseButton(0)) {
        lastMouseX = mouseX;
        lastMouseY = mouseY;
        mouseX = position.x;
        mouseY = position.y;
        if (mouseX != lastMouseX || mouseY != lastMouseY) onTouchMove.Raise(mouseX, mouseY);
        else onTouchHold.Raise(mouseX, mouseY);
    }
    const float wheel = Kelvo::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0.0f) {
        scaleDelta = wheel;
        onScale.Raise(wheel);
    }
}

void InputManager::PollKeys() {
    for (KeyCode key : kPolledKeys) {
        // Up is handled before down, so a held key released and pressed again within one frame
        // leaves heldKeys first and its press counts as new.
        if (Kelvo::Input::GetKeyUp(key)) OnKeyEvent(key, false);
        if (Kelvo::Input::GetKeyDown(key)) OnKeyEvent(key, true);
    }
}

void InputManager::OnKeyEvent(KeyCode key, bool isDown) {
    if (key == KeyCode::None) return;
    lastKey = key;
    const auto held = std::find(heldKeys.begin(), heldKeys.end(), key);
    if (isDown) {
        if (held == heldKeys.end()) {
            heldKeys.push_back(key);
            onKeyDown.Raise(key);
        }
    } else {
        onKeyUp.Raise(key);
        // A handler may have changed the list: look again.
        const auto again = std::find(heldKeys.begin(), heldKeys.end(), key);
        if (again != heldKeys.end()) heldKeys.erase(again);
    }
    // Follows key events, not frames: with A held, pressing B raises it with A and B, and
    // releasing A then raises it with B alone.
    if (!heldKeys.empty()) onKeyHold.Raise(heldKeys);
}

// Only the events are emptied; touchCount, mulTouches and heldKeys keep their values. An event
// added to this class needs its own line here.
void InputManager::Shutdown() {
    onTouchBegin.Clear();
    onTouchHold.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
    onTouchClick.Clear();
    onTouchDebug.Clear();
    onMulTouchBegin.Clear();
    onMulTouchHold.Clear();
    onMulTouchMove.Clear();
    onMulTouchEnd.Clear();
    onScale.Clear();
    onKeyUp.Clear();
    onKeyHold.Clear();
    onKeyDown.Clear();
}

} // namespace Framework
