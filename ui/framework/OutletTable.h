#pragma once
// OutletTable — the name -> object table read from an object's outlet
// component, shared by UIObject, OutletObjects and the confirm dialog.
// The first entry of a name wins; each later one is logged with `owner`.
// An entry whose object did not resolve stays in the table, empty.
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Kelvo { class SceneObject; }

namespace Framework {

class OutletTable {
public:
    using Table = std::map<std::string, Kelvo::ObjectRef<Kelvo::SceneObject>, std::less<>>;

    // False when the object carries no outlet component (the table stays empty).
    static bool Read(Kelvo::SceneObject& object, Table& table);
};

} // namespace Framework
