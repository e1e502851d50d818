/*
 * Maps the JSON rows of the text and picture tables onto struct members, and a language value onto
 * the member that holds its cell. Three parallel arrays carry this: position i in the names, text
 * members and image members must mean the same language, the one whose ELangType value is i.
 * Parsing walks the arrays by index, and the lookups index them with the enum value.
 */
#include "ui/lang/LangData.h"

namespace Framework {

namespace {

// A swapped pair here still compiles and silently shows the wrong language. Too few entries
// compile as well and leave null member pointers at the end.
constexpr std::array<std::string LangData::*, kLangTypeCount> kTextColumns{
    &LangData::zh_cn, &LangData::zh_tw, &LangData::en, &LangData::ja, &LangData::ko, &LangData::ru, &LangData::sp,
    &LangData::fr,    &LangData::po,    &LangData::ge, &LangData::ar, &LangData::It, &LangData::Ma, &LangData::Vi,
    &LangData::In,    &LangData::Th,    &LangData::PL, &LangData::Tr, &LangData::Sv, &LangData::Ro, &LangData::Nl,
    &LangData::Nb,    &LangData::Fi,    &LangData::Hu, &LangData::Cs};

constexpr std::array<ImageData::List ImageData::*, kLangTypeCount> kImageColumns{
    &ImageData::zh_cn, &ImageData::zh_tw, &ImageData::en, &ImageData::ja, &ImageData::ko, &ImageData::ru,
    &ImageData::sp,    &ImageData::fr,    &ImageData::po, &ImageData::ge, &ImageData::ar, &ImageData::It,
    &ImageData::Ma,    &ImageData::Vi,    &ImageData::In, &ImageData::Th, &ImageData::PL, &ImageData::Tr,
    &ImageData::Sv,    &ImageData::Ro,    &ImageData::Nl, &ImageData::Nb, &ImageData::Fi, &ImageData::Hu,
    &ImageData::Cs};

// JSON member lookup is case-sensitive, so the mixed spelling ("ar" but "It") has to match the
// table exactly.
constexpr std::array<const char*, kLangTypeCount> kColumnNames{
    "zh_cn", "zh_tw", "en", "ja", "ko", "ru", "sp", "fr", "po", "ge", "ar", "It", "Ma",
    "Vi",    "In",    "Th", "PL", "Tr", "Sv", "Ro", "Nl", "Nb", "Fi", "Hu", "Cs"};

// The string test also keeps get from throwing on a null or a number; the target is then left as
// it was.
void ReadText(const nlohmann::json& json, const char* name, std::string& target) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_string()) target = it->get<std::string>();
}

} // namespace

const std::array<const char*, kLangTypeCount>& LangColumnNames() { return kColumnNames; }

// The index is not range-checked, so callers test IsLangType first, as LangModule::Get does.
const std::string& LangData::Text(ELangType lang) const { return this->*kTextColumns[static_cast<std::size_t>(lang)]; }

const ImageData::List& ImageData::Images(ELangType lang) const {
    return this->*kImageColumns[static_cast<std::size_t>(lang)];
}

void from_json(const nlohmann::json& json, LangData& row) {
    ReadText(json, "id", row.id);
    for (std::size_t i = 0; i < kColumnNames.size(); ++i) ReadText(json, kColumnNames[i], row.*kTextColumns[i]);
}

void from_json(const nlohmann::json& json, ImageData& row) {
    ReadText(json, "id", row.id);
    for (std::size_t i = 0; i < kColumnNames.size(); ++i) {
        const auto it = json.find(kColumnNames[i]);
        // Skipping leaves the list disengaged, which GetImageData later reports as nullptr; an
        // empty array gives an engaged, empty list instead.
        if (it == json.end() || !it->is_array()) continue;
        auto& list = (row.*kImageColumns[i]).emplace();
        // A non-text entry becomes an empty string rather than being dropped, so later entries
        // keep their position: [null, "atlas"] gives {"", "atlas"}.
        for (const auto& entry : *it) list.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    }
}

} // namespace Framework
