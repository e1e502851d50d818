#pragma once
// PropSaveData — the prop counters of "PropManager", saved as JSON with the
// field names as keys in this order.
#include "data/json/Json.h"

#include <tuple>

namespace Proj_vemt {

struct PropSaveData {
    int resortPropNum = 0;
    int matchPropNum = 0;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"resortPropNum", &PropSaveData::resortPropNum},
                          JsonField{"matchPropNum", &PropSaveData::matchPropNum}};
    }
};

} // namespace Proj_vemt
