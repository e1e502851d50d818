/*
 * Finds or makes the listener of a scene object; the component overload goes through its owner, so
 * components of one object share a listener.
 */
#include "ui/widgets/EventListener.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(EventListener, "EventListener")

EventListener* EventListener::Get(Kelvo::SceneObject* object) { return object->GetOrAddComponent<EventListener>(); }

EventListener* EventListener::Get(Kelvo::Component* component) { return Get(component->sceneObject()); }

} // namespace Framework
