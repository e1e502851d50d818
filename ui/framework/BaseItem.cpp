/*
 * Binds an item to a fresh clone of a template or to an existing object; both routes end in
 * initSceneObject.
 */
#include "ui/framework/BaseItem.h"

#include "engine/scene/Object.h"
#include "ui/framework/IUIoutlet.h"

namespace Framework {

void BaseItem::Instantiate(const Kelvo::SceneObject& prefab, Kelvo::Transform* parent) {
    initSceneObject(Kelvo::Object::Instantiate(prefab, parent));
}

void BaseItem::Instantiate(const IUIoutlet& prefab, Kelvo::Transform* parent) {
    // An outlet without an object makes this a silent no-op, and the item stays unbound.
    if (Kelvo::SceneObject* object = prefab.MgameObject()) Instantiate(*object, parent);
}

void BaseItem::InstantiateNoNewItem(Kelvo::SceneObject* object) { initSceneObject(object); }

void BaseItem::Dispose() {
    Kelvo::Object::Destroy(gameObject.get());
    UIObject::Dispose();
}

} // namespace Framework
