#pragma once
// GameItemConfig — one item: its kind (1 virtual, 2 package), sub-kind,
// icon, texts and, for a package, the package id it opens.
#include "game/config/ConfigJson.h"
#include "game/items/ItemLang.h"

#include <string>

namespace ItemModule {

struct GameItemConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "GameItemConfig";
    int id = 0;
    int type1 = 0;
    int type2 = 0;
    std::string icon;
    int quality = 0;
    Lang name;
    Lang detail;
    std::string item_game;
    int paramInt = 0;
    std::string paramString;
    int activeParam = 0;
    std::string useParam1, useParam2, useParam3;
    std::string useFeatureParam;
    int effectHours = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameItemConfig, id, type1, type2, icon, quality, name, detail, item_game, paramInt,
                                                paramString, activeParam, useParam1, useParam2, useParam3, useFeatureParam,
                                                effectHours)

} // namespace ItemModule
