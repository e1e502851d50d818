#pragma once
// Kelvo::ExecuteEvents — delivers one event to the handlers of an object.
//   ExecuteEvents::Execute<IPointerClickHandler>(object, [&](auto& h) { h.OnPointerClick(data); });
// Handlers are collected before any runs, so a handler that adds or removes
// components does not disturb the delivery.
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Kelvo {

class ExecuteEvents {
public:
    // Runs fn on every enabled T of target; false when there was none.
    template <class T, class Fn> static bool Execute(SceneObject* target, Fn&& fn) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<std::pair<ObjectRef<Component>, T*>> handlers;
        target->ForEachComponent<T>([&](T& handler, Component& component) {
            if (component.isActiveAndEnabled()) handlers.emplace_back(&component, &handler);
        });
        for (const auto& [component, handler] : handlers) {
            if (component && component->isActiveAndEnabled()) fn(*handler);
        }
        return !handlers.empty();
    }

    template <class T> static bool CanHandle(const SceneObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        bool found = false;
        target->ForEachComponent<T>([&](T&, Component& component) { found = found || component.isActiveAndEnabled(); });
        return found;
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
