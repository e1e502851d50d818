#include "ui/framework/OutletTable.h"

#include "framework/log/CLog.h"
#include "engine/scene/SceneObject.h"
#include "ui/framework/IUIoutlet.h"
#include "ui/framework/UIOutlet.h"

// Registered here: every outlet reader links this file, so templates can
// name "UIOutlet" whenever outlets are read.
KELVO_REGISTER_COMPONENT_AS(Framework::UIOutlet, "UIOutlet")

namespace Framework {

bool OutletTable::Read(Kelvo::SceneObject& object, Table& table) {
    IUIoutlet* outlet = nullptr;
    for (int i = 0; i < object.componentCount() && !outlet; ++i) {
        Kelvo::Component* component = object.GetComponentAt(i);
        if (component->alive()) outlet = dynamic_cast<IUIoutlet*>(component);
    }
    if (!outlet) return false;
    for (const OutletInfo& info : outlet->OutletInfos()) {
        if (!table.emplace(info.Name, info.Object).second)
            CLog::Error("[" + object.name() + "]的UIOutlet中有重复的名字，只保留第一个:" + info.Name);
    }
    return true;
}

} // namespace Framework
