#pragma once
// PersistentComponent — the manager components that live on a scene object
// of their own name and survive scene loads: the object is found or made,
// the component taken or added, and the object kept across loads.
//
//   static HttpManager& Instance() {
//       if (!instance_) instance_ = &PersistentComponent<HttpManager>("HttpManager");
//       return *instance_;
//   }
#include "engine/scene/SceneObject.h"

namespace Framework {

template <class T>
T& PersistentComponent(const char* objectName) {
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find(objectName);
    if (!object) object = Kelvo::SceneObject::Create(objectName);
    T* component = object->GetComponent<T>();
    if (!component) component = object->template AddComponent<T>();
    Kelvo::Object::DontDestroyOnLoad(object);
    return *component;
}

} // namespace Framework
