/*
 * Reads an object's outlets into a table once, on construction, and answers look-ups by name from
 * it.
 */
#include "ui/framework/OutletObjects.h"

#include "framework/log/CLog.h"

namespace Framework {

OutletObjects::OutletObjects(Kelvo::SceneObject* object) {
    // A null object leaves the table empty, so later look-ups warn and return null.
    if (!object) return;
    name_ = object->name();
    if (!OutletTable::Read(*object, table_)) CLog::Warning("[" + name_ + "]对象未挂载Outlet组件");
}

Kelvo::SceneObject* OutletObjects::GetSceneObject(std::string_view name) const {
    auto found = table_.find(name);
    if (found == table_.end()) {
        CLog::Warning("在[" + name_ + "]未找到SceneObject对象,请在UIOutlet中设置:" + std::string(name));
        return nullptr;
    }
    // A known name still gives null, without a warning, when its reference is empty.
    return found->second.get();
}

void OutletObjects::Dispose() {
    name_.clear();
    table_.clear();
}

} // namespace Framework
