#pragma once
// OutletInfo — one named object a template exposes to code. In a template:
//   { "Name": "btn_close", "ComponentType": "Button", "Object": "root/btn_close" }
// "Object" is a path from the template root (see ObjectRefJson.h).
#include "engine/io/Record.h"
#include "engine/scene/ObjectRefJson.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Framework {

struct OutletInfo {
    std::string Name;
    // The editor's type label; the framework never reads it.
    std::string ComponentType;
    Kelvo::ObjectRef<Kelvo::SceneObject> Object;
};
KELVO_RECORD(OutletInfo, Name, ComponentType, Object)

} // namespace Framework
