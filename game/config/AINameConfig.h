/*
 * Holds one table row with a separate string per language and maps a language value to the string
 * that serves it, so callers can loop over the enum.
 */
#pragma once
// AINameConfig — one computer-opponent name in thirteen languages.
#include "game/config/AINameLangeType.h"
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

    // The column of a language; none for a language without one (VI).
    const std::string* NameIn(AINameLangeType language) const {
        // The pointer leads into this row and is good only while the row lives. A blank column
        // still gives a non-null pointer, to an empty string.
        switch (language) {
        case AINameLangeType::ZH_CN: return &zh_ch;
        case AINameLangeType::ZH_TW: return &zh_tw;
        case AINameLangeType::EN: return &en;
        case AINameLangeType::JA: return &ja;
        case AINameLangeType::KO: return &ko;
        case AINameLangeType::RU: return &ru;
        case AINameLangeType::SP: return &sp;
        case AINameLangeType::FR: return &fr;
        case AINameLangeType::PO: return &po;
        case AINameLangeType::GE: return &ge;
        case AINameLangeType::IN: return &In;
        case AINameLangeType::IT: return &It;
        case AINameLangeType::MA: return &Ma;
        default: return nullptr;
        }
    }
};
// Member names double as JSON keys, so renaming one, or changing the capital in In, It or Ma,
// makes its column read as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AINameConfig, id, zh_ch, zh_tw, en, ja, ko, ru, sp, fr, po, ge, In, It, Ma)

} // namespace Proj_vemt
