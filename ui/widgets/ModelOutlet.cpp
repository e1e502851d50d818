/*
 * Finds nodes by name through a map filled from OutletInfos on the first lookup; edits to that
 * list after this do not reach the map.
 */
#include "ui/widgets/ModelOutlet.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(ModelOutlet, "ModelOutlet")

const std::map<std::string, Kelvo::ObjectRef<Kelvo::Transform>>& ModelOutlet::dicOutletInfo() {
    if (!outletMapBuilt) {
        outletMapBuilt = true;
        // emplace keeps the first entry when a name repeats.
        for (const auto& info : OutletInfos) outletMap.emplace(info.NodeName, info.transform);
    }
    return outletMap;
}

Kelvo::Transform* ModelOutlet::GetNode(const std::string& name) {
    const auto& map = dicOutletInfo();
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

} // namespace Framework
