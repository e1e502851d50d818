#pragma once
// AINameConfig — one computer-opponent name in thirteen languages.
#include "game/config/ConfigJson.h"

#include <string>

namespace Proj_vemt {

struct AINameConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "AINameConfig";
    int id = 0;
    std::string zh_ch;
    std::string zh_tw;
    std::string en;
    std::string ja;
    std::string ko;
    std::string ru;
    std::string sp;
    std::string fr;
    std::string po;
    std::string ge;
    std::string In;
    std::string It;
    std::string Ma;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AINameConfig, id, zh_ch, zh_tw, en, ja, ko, ru, sp, fr, po, ge, In, It, Ma)

} // namespace Proj_vemt
