#pragma once
// Kelvo::SortingLayer — the ordered list of sprite sorting layers. Each layer
// has a name and a stable id; sprites on a later layer draw over those on an
// earlier one. "Default" (id 0) always exists.
#include <string>
#include <vector>

namespace Kelvo {

class SortingLayer {
public:
    // Replaces the order. Names seen before keep their ids; "Default" is put
    // first when the list lacks it.
    static void Define(const std::vector<std::string>& namesInOrder);
    // The layer names in drawing order.
    static std::vector<std::string> layerNames();

    // An unknown name is the Default layer (0), logged.
    static int NameToID(const std::string& name);
    // An empty name for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Position in the drawing order; an unknown id sorts as Default.
    static int GetLayerValueFromID(int id);
};

} // namespace Kelvo
