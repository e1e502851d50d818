/*
 * Keeps two tables: every layer name with its id, and the ids in drawing order. Define rebuilds
 * the order but leaves known ids alone, so a stored id keeps its meaning; the lookups count an id
 * as valid only while it is in the order.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace Kelvo {

namespace {

struct Layers {
    std::map<std::string, int> ids{{"Default", 0}}; // every name ever defined
    std::vector<int> order{0};                      // ids in drawing order
    int nextId = 1;
};

Layers& State() {
    static Layers layers;
    return layers;
}

} // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder) {
    Layers& layers = State();
    layers.order.clear();
    if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
        layers.order.push_back(0);
    for (const std::string& name : namesInOrder) {
        // try_emplace hands back the old id for a known name. Starting fresh, Back, Default, Front
        // get ids 1, 0, 2 and the order is {1, 0, 2}; a name listed twice keeps its first place.
        auto [it, added] = layers.ids.try_emplace(name, layers.nextId);
        if (added) ++layers.nextId;
        if (std::find(layers.order.begin(), layers.order.end(), it->second) == layers.order.end())
            layers.order.push_back(it->second);
    }
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (int id : State().order) names.push_back(IDToName(id));
    return names;
}

int SortingLayer::NameToID(const std::string& name) {
    const Layers& layers = State();
    auto found = layers.ids.find(name);
    if (found == layers.ids.end() || !IsValid(found->second)) {
        Log::Warning("[SortingLayer] unknown layer \"" + name + "\", using Default");
        return 0;
    }
    return found->second;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& [name, known] : State().ids)
        if (known == id && IsValid(id)) return name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    const auto& order = State().order;
    return std::find(order.begin(), order.end(), id) != order.end();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& order = State().order;
    auto found = std::find(order.begin(), order.end(), id);
    // Define leaves id 0 in every order it builds, so this second search succeeds; in the order
    // {1, 0, 2} an unknown id gives 1.
    if (found == order.end()) found = std::find(order.begin(), order.end(), 0);
    return static_cast<int>(found - order.begin());
}

} // namespace Kelvo
