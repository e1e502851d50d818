#pragma once
// LangData — one row of "LanguageConfig": a key and its text in each
// language. ImageData — one row of "MLanguageImageConfig": per language a
// list [sprite name, atlas name], absent when the table leaves it out.
#include "resources/config/BaseConfig.h"
#include "ui/lang/ELangType.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

struct LangData : BaseConfig {
    static constexpr const char* TableName = "LanguageConfig";

    std::string id;
    std::string zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu,
        Cs;

    ConfigKey UniqueID() const override { return id; }
    // The cell of a language; lang must be an ELangType value.
    const std::string& Text(ELangType lang) const;
};

struct ImageData : BaseConfig {
    static constexpr const char* TableName = "MLanguageImageConfig";
    using List = std::optional<std::vector<std::string>>;

    std::string id;
    List zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs;

    ConfigKey UniqueID() const override { return id; }
    const List& Images(ELangType lang) const;
};

// The JSON member name of each language's column, in ELangType order.
const std::array<const char*, kLangTypeCount>& LangColumnNames();

// Members are matched by name; a missing or non-text cell stays empty.
void from_json(const nlohmann::json& json, LangData& row);
void from_json(const nlohmann::json& json, ImageData& row);

} // namespace Framework
