#pragma once
// Helper — creation of helper components: a new scene object named after the
// component's simple type name (no namespace), carrying a new component.
#include "engine/scene/SceneObject.h"

#include <string>
#include <typeinfo>

namespace Framework {

class Helper {
public:
    template <class T>
    static T* CreateHelper() {
        return Kelvo::SceneObject::Create(SimpleTypeName(typeid(T)))->AddComponent<T>();
    }

    // "Framework::UpdateManager" gives "UpdateManager"; template arguments
    // are kept as written ("Pool<Kelvo::Sprite>").
    static std::string SimpleTypeName(const std::type_info& type);
};

} // namespace Framework
