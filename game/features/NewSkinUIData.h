#pragma once
// NewSkinUIData — the skin screen's record of "NewSkinUIManager": the
// ad-button presses counted there and a countdown in whole seconds that
// survives pauses and restarts. Saved as JSON with these keys in this order.
#include "data/json/Json.h"

#include <cstdint>
#include <tuple>

namespace Proj_vemt {

struct NewSkinUIData {
    int skinUIClickAdBtnNum = 0;
    int curTimeCount = 0;              // seconds left; 0 when none runs
    std::int64_t lastExitTimeSpan = 0; // ms timestamp of the last pause while counting

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"skinUIClickAdBtnNum", &NewSkinUIData::skinUIClickAdBtnNum},
                          JsonField{"curTimeCount", &NewSkinUIData::curTimeCount},
                          JsonField{"lastExitTimeSpan", &NewSkinUIData::lastExitTimeSpan}};
    }
};

} // namespace Proj_vemt
