#pragma once
// IUIoutlet — what the framework needs of a template's outlet component:
// the object it sits on and its ordered outlet list.
#include "ui/framework/OutletInfo.h"

#include <vector>

namespace Kelvo { class SceneObject; }

namespace Framework {

class IUIoutlet {
public:
    virtual ~IUIoutlet() = default;
    virtual Kelvo::SceneObject* MgameObject() const = 0;
    virtual const std::vector<OutletInfo>& OutletInfos() const = 0;
};

} // namespace Framework
