#pragma once
// Kelvo::ExecuteEvents — delivers one event to the handlers of an object.
//   ExecuteEvents::Execute<IPointerClickHandler>(object, [&](auto& h) { h.OnPointerClick(data); });
// Handlers are collected before any runs, so a handler that adds or removes
// components does not disturb the delivery.
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Kelvo {

class ExecuteEvents {
public:
    // Runs fn on every enabled T of target; false when there was none.
    template <class T, class Fn> static bool Execute(SceneObject* target, Fn&& fn) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<ObjectRef<Component>> handlers;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (dynamic_cast<T*>(component) && component->isActiveAndEnabled()) handlers.emplace_back(component);
        }
        for (const ObjectRef<Component>& handler : handlers) {
            if (handler && handler->isActiveAndEnabled()) fn(*dynamic_cast<T*>(handler.get()));
        }
        return !handlers.empty();
    }

    template <class T> static bool CanHandle(const SceneObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (dynamic_cast<T*>(component) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The first object from root up that handles T.
    template <class T> static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* at = root; at; at = at->parent()) {
            if (CanHandle<T>(at)) return at;
        }
        return nullptr;
    }

    // Executes on the first handler from root up; returns it (or null).
    template <class T, class Fn> static SceneObject* ExecuteHierarchy(SceneObject* root, Fn&& fn) {
        SceneObject* handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, fn);
        return handler;
    }
};

} // namespace Kelvo
