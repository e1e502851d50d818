#pragma once
// UIOutlet — the outlet component of screen and row templates:
//   { "type": "UIOutlet", "fields": { "outletInfos": [
//       { "Name": "txt_title", "ComponentType": "Text", "Object": "root/txt_title" } ] } }
#include "engine/scene/ComponentRegistry.h"
#include "ui/framework/IUIoutlet.h"

#include <vector>

namespace Framework {

class UIOutlet : public Kelvo::Component, public IUIoutlet {
public:
    Kelvo::SceneObject* MgameObject() const override { return sceneObject(); }
    const std::vector<OutletInfo>& OutletInfos() const override { return outletInfos; }

    std::vector<OutletInfo> outletInfos;
    KELVO_FIELDS(UIOutlet, outletInfos)
};

} // namespace Framework
