#include "ui/lang/GFLanguageConfig.h"

#include <array>
#include <utility>

namespace Framework {

const std::string& GFLanguageConfig::Text(ELangType lang) const {
    switch (lang) {
    case ELangType::ZH_CN: return ZH_CN;
    case ELangType::ZH_TW: return ZH_TW;
    case ELangType::JA: return JA;
    case ELangType::KO: return KO;
    case ELangType::RU: return RU;
    case ELangType::SP: return SP;
    case ELangType::Fr: return Fr;
    case ELangType::Po: return Po;
    case ELangType::Ge: return Ge;
    case ELangType::It: return It;
    case ELangType::Ma: return Ma;
    case ELangType::Vi: return Vi;
    case ELangType::In: return In;
    case ELangType::PL: return PL;
    case ELangType::Tr: return Tr;
    default: return EN;
    }
}

void from_json(const nlohmann::json& json, GFLanguageConfig& row) {
    const std::array<std::pair<const char*, std::string GFLanguageConfig::*>, 21> fields{{
        {"id", &GFLanguageConfig::id}, {"ZH_CN", &GFLanguageConfig::ZH_CN}, {"ZH_TW", &GFLanguageConfig::ZH_TW},
        {"EN", &GFLanguageConfig::EN}, {"JA", &GFLanguageConfig::JA},       {"KO", &GFLanguageConfig::KO},
        {"RU", &GFLanguageConfig::RU}, {"SP", &GFLanguageConfig::SP},       {"Fr", &GFLanguageConfig::Fr},
        {"Po", &GFLanguageConfig::Po}, {"Ge", &GFLanguageConfig::Ge},       {"It", &GFLanguageConfig::It},
        {"Ma", &GFLanguageConfig::Ma}, {"In", &GFLanguageConfig::In},       {"Th", &GFLanguageConfig::Th},
        {"Vi", &GFLanguageConfig::Vi}, {"PL", &GFLanguageConfig::PL},       {"Tr", &GFLanguageConfig::Tr},
        {"Sv", &GFLanguageConfig::Sv}, {"Ro", &GFLanguageConfig::Ro},       {"Ni", &GFLanguageConfig::Ni},
    }};
    for (const auto& [name, member] : fields) {
        const auto it = json.find(name);
        if (it != json.end() && it->is_string()) row.*member = it->get<std::string>();
    }
}

} // namespace Framework
