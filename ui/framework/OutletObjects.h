#pragma once
// OutletObjects — outlet look-up for code that is not a UIObject (ad panels,
// the rating prompt). Unknown names log a warning and give null.
#include "engine/scene/SceneObject.h"
#include "ui/framework/OutletTable.h"

#include <string>
#include <string_view>

namespace Framework {

class OutletObjects {
public:
    explicit OutletObjects(Kelvo::SceneObject* object);

    Kelvo::SceneObject* GetSceneObject(std::string_view name) const;
    template <class T> T* GetComponen(std::string_view name) const {
        Kelvo::SceneObject* object = GetSceneObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Dispose();

private:
    std::string name_;
    OutletTable::Table table_;
};

} // namespace Framework
