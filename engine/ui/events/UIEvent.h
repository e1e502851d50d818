#pragma once
// Kelvo::UIEvent — a widget's event (a click, a value change): listeners
// added by code, plus calls written in a template. A written call names an
// object (a path, see ObjectRefJson) and a message method with an optional
// text; invoking delivers it through Component::HandleMessage to every
// component of that object. In JSON: [{"target": "Panel", "method": "Close"}].
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/Record.h"
#include "engine/scene/ObjectRefJson.h"

namespace Kelvo {

struct PersistentCall {
    ObjectRef<SceneObject> target;
    std::string method;
    std::string argument;
};
KELVO_RECORD(PersistentCall, target, method, argument)

template <class... Args>
class UIEvent {
public:
    int AddListener(std::function<void(Args...)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void Invoke(Args... args) {
        listeners_.Invoke(args...);
        for (const PersistentCall& call : persistentCalls) {
            SceneObject* target = call.target.get();
            if (!target) continue;
            for (int i = 0; i < target->componentCount(); ++i) {
                target->GetComponentAt(i)->HandleMessage(call.method, call.argument);
            }
        }
    }

    std::vector<PersistentCall> persistentCalls;

    template <class J> friend void to_json(J& json, const UIEvent& event) { json = event.persistentCalls; }
    template <class J> friend void from_json(const J& json, UIEvent& event) {
        event.persistentCalls = json.template get<std::vector<PersistentCall>>();
    }

private:
    Event<Args...> listeners_;
};

} // namespace Kelvo
