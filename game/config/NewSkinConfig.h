#pragma once
// NewSkinConfig — one skin: its kind, how it unlocks and the number in its sprite names.
#include "game/config/ConfigJson.h"

namespace Proj_vemt {

struct NewSkinConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "NewSkinConfig";
    int id = 0;
    int skinType = 0;
    int rawIndex = 0;
    int unlockType = 0;
    int unlockParam = 0;
    int resIndex = 0;
    int typeParam = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NewSkinConfig, id, skinType, rawIndex, unlockType, unlockParam, resIndex, typeParam)

} // namespace Proj_vemt
