/*
 * Collects messages under one mutex and hands them out later on the thread that calls Deliver. The
 * target is looked up by name only at delivery, so an object created, renamed or deactivated after
 * Send still changes who receives the message. Deliver takes the whole batch at once and passes it
 * on message by message.
 */
#include "engine/scene/SceneMessages.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

#include <exception>
#include <mutex>
#include <vector>

namespace Kelvo {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::optional<std::string> text;
};

struct Queue {
    std::mutex mutex;
    std::vector<Message> messages;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

void DeliverOne(const Message& message) {
    SceneObject* object = SceneObject::Find(message.objectName);
    if (!object) {
        Log::Warning("SendMessage " + message.method + ": no scene object named '" + message.objectName + "'");
        return;
    }
    ObjectRef<SceneObject> target(object);
    bool handled = false;
    const std::string& text = message.text ? *message.text : std::string();
    // The handle and the count are tested again at each step, since a handler may destroy the
    // object or add components to it.
    for (int i = 0; target && i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (!component->alive()) continue;
        try {
            // The call stands left of || so that later components still get the message once one
            // has handled it.
            handled = component->HandleMessage(message.method, text) || handled;
        } catch (const std::exception& error) {
            handled = true;
            Log::Error("Exception in message " + message.method + " of " + message.objectName + ": " + error.what());
        }
    }
    if (!handled) {
        Log::Warning("SendMessage " + message.method + " has no receiver on scene object '" + message.objectName + "'");
    }
}

} // namespace

void SceneMessages::Send(std::string objectName, std::string method, std::optional<std::string> text) {
    auto& queue = Q();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void SceneMessages::Deliver() {
    std::vector<Message> messages;
    {
        // Swapping under the lock and delivering outside it lets a handler call Send without
        // deadlock; its message waits for the next Deliver.
        auto& queue = Q();
        std::lock_guard lock(queue.mutex);
        messages.swap(queue.messages);
    }
    Lifecycle::WalkScope walk; // a handler may destroy its own object
    for (const Message& message : messages) DeliverOne(message);
}

size_t SceneMessages::pendingCount() {
    auto& queue = Q();
    std::lock_guard lock(queue.mutex);
    return queue.messages.size();
}

void SceneMessages::Clear() {
    auto& queue = Q();
    std::lock_guard lock(queue.mutex);
    queue.messages.clear();
}

} // namespace Kelvo
