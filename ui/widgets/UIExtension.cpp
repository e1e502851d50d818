/*
 * Binds callbacks to UI events by two routes. For a scene object the callback goes into a slot of
 * its EventListener or DragEventListener, made if needed, so a second call for the same event
 * replaces the first. For a control the callback is added to the control's own event, so repeated
 * calls add up.
 */
#include "ui/widgets/UIExtension.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Framework {

namespace {
// Fits an action without arguments to the slot's signature by dropping the event data. The action
// must not be empty: the wrapper would still count as a bound slot, and calling it would throw
// std::bad_function_call.
EventListener::PointerDataDelegate Plain(std::function<void()> action) {
    return [action = std::move(action)](Kelvo::PointerEventData&) { action(); };
}
} // namespace

void UIExtension::AddClick(Kelvo::SceneObject* object, std::function<void()> action) {
    EventListener::Get(object)->onClick = Plain(std::move(action));
}

void UIExtension::AddClick(Kelvo::SceneObject* object, PointerDataArgDelegate action, AnyValue arg) {
    // Uses the same onClick slot as the overload above, so the later of the two calls wins. The
    // argument lives in the closure and is handed to the action on each click.
    EventListener::Get(object)->onClick = [action = std::move(action), arg = std::move(arg)](
                                              Kelvo::PointerEventData& data) { action(arg, data); };
}

void UIExtension::AddClick(Kelvo::Button* btn, std::function<void()> action) {
    Kelvo::ObjectRef<Kelvo::Button> button(btn);
    btn->onClick.AddListener([action = std::move(action), button] {
        action();
        // Sent after the action, so receivers see its effects. Each AddClick on a button adds its
        // own send: two calls mean two messages per click.
        MsgDispatcher::SendMessage(GlobalEventType::GF_UIButtonClick, EventArgs{AnyValue(button.get())});
    });
}

void UIExtension::AddEnter(Kelvo::SceneObject* object, std::function<void()> action) {
    EventListener::Get(object)->onEnter = Plain(std::move(action));
}

void UIExtension::AddExit(Kelvo::SceneObject* object, std::function<void()> action) {
    EventListener::Get(object)->onExit = Plain(std::move(action));
}

void UIExtension::AddDown(Kelvo::SceneObject* object, std::function<void()> action) {
    EventListener::Get(object)->onDown = Plain(std::move(action));
}

void UIExtension::AddUp(Kelvo::SceneObject* object, std::function<void()> action) {
    EventListener::Get(object)->onUp = Plain(std::move(action));
}

void UIExtension::AddDragEnd(Kelvo::SceneObject* object, std::function<void()> action) {
    // Get also overwrites the listener's arg, here with a default AnyValue, so an argument stored
    // earlier is lost.
    DragEventListener::Get(object, AnyValue())->onEndDrag = Plain(std::move(action));
}

void UIExtension::AddChange(Kelvo::Dropdown* dropdown, std::function<void(int)> handler) {
    dropdown->onValueChanged.AddListener(std::move(handler));
}

void UIExtension::AddChange(Kelvo::Toggle* toogle, std::function<void(bool, Kelvo::Toggle*)> handler) {
    Kelvo::ObjectRef<Kelvo::Toggle> self(toogle);
    // The event passes only the new state; the captured reference adds the toggle, so one handler
    // can serve several toggles.
    toogle->onValueChanged.AddListener([handler = std::move(handler), self](bool on) { handler(on, self.get()); });
}

void UIExtension::AddChange(Kelvo::ScrollRect* scroll, std::function<void(glm::vec2)> handler) {
    scroll->onValueChanged.AddListener(std::move(handler));
}

void UIExtension::AddChange(Kelvo::Slider* slider, std::function<void(float)> handler) {
    slider->onValueChanged.AddListener(std::move(handler));
}

void UIExtension::AddChange(Kelvo::InputField* field, std::function<void(std::string)> handler) {
    // The signature already matches, so the handler goes in unwrapped, as for the dropdown, scroll
    // and slider overloads.
    field->onValueChanged.AddListener(std::move(handler));
}

} // namespace Framework
