#pragma once
// ModelOutlet — named nodes of a model, set in its template, so code finds
// them by name. Names are unique within one outlet.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectRefJson.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <map>
#include <string>
#include <vector>

namespace Framework {

struct ModelOutletInfo {
    std::string NodeName;
    Kelvo::ObjectRef<Kelvo::Transform> transform;
};
KELVO_RECORD(ModelOutletInfo, NodeName, transform)

class ModelOutlet : public Kelvo::Component {
public:
    std::vector<ModelOutletInfo> OutletInfos;

    KELVO_FIELDS(ModelOutlet, OutletInfos)

    // Built from OutletInfos on first use, in list order; the same map after.
    const std::map<std::string, Kelvo::ObjectRef<Kelvo::Transform>>& dicOutletInfo();
    using Kelvo::Component::GetComponent;
    // Null for a name no node has.
    Kelvo::Transform* GetNode(const std::string& name);
    template <class T> T* GetComponent(const std::string& name) {
        Kelvo::Transform* node = GetNode(name);
        return node ? node->sceneObject()->GetComponent<T>() : nullptr;
    }

private:
    std::map<std::string, Kelvo::ObjectRef<Kelvo::Transform>> outletMap;
    bool outletMapBuilt = false;
};

} // namespace Framework
