#pragma once
// UIExtension — binds the game's handlers to interface elements.
//
// Scene-object forms go through the object's one shared EventListener (or
// DragEventListener) and REPLACE the slot they bind; the button form and the
// AddChange forms ADD to the widget's own event. Values passed with a
// handler are captured when bound. Callers pass live objects and non-empty
// handlers; nothing is checked.
#include "app/framework/core/AnyValue.h"
#include "ui/widgets/DragEventListener.h"
#include "ui/widgets/EventListener.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace Kelvo {
class Button;
class Dropdown;
class Toggle;
class ScrollRect;
class Slider;
class InputField;
} // namespace Kelvo

namespace Framework {

using PointerDataArgDelegate = std::function<void(const AnyValue& arg, Kelvo::PointerEventData&)>;

class UIExtension {
public:
    // ---- clicks on any object (replace) ----------------------------------------
    static void AddClick(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddClick(Kelvo::SceneObject* object, PointerDataArgDelegate action, AnyValue arg);
    template <class... V>
    static void AddClick(Kelvo::SceneObject* object, std::function<void(V...)> action, V... values) {
        AddClick(object, std::function<void()>([action = std::move(action), values...] { action(values...); }));
    }
    static void AddClick(Kelvo::Component* component, std::function<void()> action) {
        AddClick(component->sceneObject(), std::move(action));
    }
    static void AddClick(Kelvo::Component* component, PointerDataArgDelegate action, AnyValue arg) {
        AddClick(component->sceneObject(), std::move(action), std::move(arg));
    }
    template <class... V>
    static void AddClick(Kelvo::Component* component, std::function<void(V...)> action, V... values) {
        AddClick(component->sceneObject(), std::move(action), std::move(values)...);
    }

    // ---- buttons (add; each click also sends "GF_UIButtonClick" [button]) -----
    static void AddClick(Kelvo::Button* btn, std::function<void()> action);

    // ---- pointer slots (replace) -----------------------------------------------
    static void AddEnter(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddEnter(Kelvo::Component* component, std::function<void()> action) {
        AddEnter(component->sceneObject(), std::move(action));
    }
    static void AddExit(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddExit(Kelvo::Component* component, std::function<void()> action) {
        AddExit(component->sceneObject(), std::move(action));
    }
    static void AddDown(Kelvo::SceneObject* object, std::function<void()> action);
    static void AddUp(Kelvo::SceneObject* object, std::function<void()> action);
    // Also clears the listener's arg.
    static void AddDragEnd(Kelvo::SceneObject* object, std::function<void()> action);

    // ---- value changes (add) ---------------------------------------------------
    static void AddChange(Kelvo::Dropdown* dropdown, std::function<void(int)> handler);
    // The toggle itself comes second, so one handler can serve several.
    static void AddChange(Kelvo::Toggle* toogle, std::function<void(bool, Kelvo::Toggle*)> handler);
    static void AddChange(Kelvo::ScrollRect* scroll, std::function<void(glm::vec2)> handler);
    static void AddChange(Kelvo::Slider* slider, std::function<void(float)> handler);
    static void AddChange(Kelvo::InputField* field, std::function<void(std::string)> handler);
};

} // namespace Framework
