#pragma once
// GFLanguageConfig — one row of the packaged framework-text table. It has no
// Arabic, Norwegian, Finnish, Hungarian or Czech column, and Dutch is "Ni".
#include "resources/config/BaseConfig.h"
#include "ui/lang/ELangType.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Framework {

struct GFLanguageConfig : BaseConfig {
    std::string id, ZH_CN, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, It, Ma, In, Th, Vi, PL, Tr, Sv, Ro, Ni;

    ConfigKey UniqueID() const override { return id; }
    // The cell a language reads. Thai, Swedish, Romanian and Dutch read the
    // EN cell although the row has columns for them: callers rely on it.
    const std::string& Text(ELangType lang) const;
};

void from_json(const nlohmann::json& json, GFLanguageConfig& row);

} // namespace Framework
