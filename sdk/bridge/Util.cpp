/*
 * Parses platform answers without throwing and checks the top-level JSON type before building
 * tables.
 */
#include "sdk/bridge/Util.h"

#include "data/text/LogRedaction.h"
#include "engine/core/Log.h"

namespace ZelSDK {

std::optional<KeyTable> Util::DataParse(const std::string& data) {
    Kelvo::Log::Info("get callback data: " + Framework::LogRedaction::Redact(data));
    nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    // A failed parse yields a discarded value, which is not an object either, so this one check
    // covers both cases.
    if (!json.is_object()) return std::nullopt;
    return KeyTable(std::move(json));
}

std::optional<std::vector<KeyTable>> Util::DataParses(const std::string& data) {
    Kelvo::Log::Info("DataParses:get callback data: " + Framework::LogRedaction::Redact(data));
    nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_array()) return std::nullopt;
    std::vector<KeyTable> tables;
    // Placeholders keep positions aligned: [{"a":1},5] gives two tables, the second empty.
    for (auto& element : json) tables.push_back(element.is_object() ? KeyTable(element) : KeyTable());
    return tables;
}

KeyTable Util::DataParseOrEmpty(const std::string& data) { return DataParse(data).value_or(KeyTable()); }

} // namespace ZelSDK
