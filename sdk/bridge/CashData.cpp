/*
 * Converts the two SDK records to JSON and back and looks up the guide counters. ToJson defines
 * the set of keys, and FromJson compares a stored text with the ToJson of a fresh record before it
 * reads any member. A new field therefore has to be added to both, or it is lost on the next load.
 * Parsing builds a separate record and returns it whole, so a rejected text leaves the caller's
 * record alone.
 */
#include "sdk/bridge/CashData.h"

#include "engine/core/Log.h"
#include "engine/io/MisnamedKey.h"
#include "sdk/bridge/JsonFields.h"

#include <string_view>

namespace ZelSDK {
namespace {

nlohmann::ordered_json GuideJson(const std::vector<GuideCashData>& list) {
    // Created as an array on purpose: a default JSON value is null, so an empty list would be
    // written as null instead of [].
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const GuideCashData& entry : list) array.push_back({{"guideId", entry.guideId}, {"count", entry.count}});
    return array;
}

std::vector<GuideCashData> GuideList(const JsonFields& record, const char* key) {
    std::vector<GuideCashData> list;
    // A member missing from an entry becomes 0, so {"guideId": 7} is read as guide 7 with count 0.
    for (const JsonFields& entry : record.Objects(key))
        list.push_back(GuideCashData{entry.Get("guideId", 0), entry.Get("count", 0)});
    return list;
}

// Takes auto because the parsed text is a json and the fresh record an ordered_json, which are
// different types. It lists top-level keys; names inside guide entries are not compared.
std::vector<std::string> KeysOf(const auto& json) {
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    return keys;
}

// False, with an error line, when a key the record does not write stands
// where one it writes is missing: a damaged name, not an older record.
bool KeysFit(const nlohmann::json& json, const nlohmann::ordered_json& fresh, const char* record) {
    // Has to be a named local: the string views passed on the next line point into these strings.
    const std::vector<std::string> written = KeysOf(fresh);
    const auto misnamed = Kelvo::MisnamedKey(KeysOf(json), std::vector<std::string_view>(written.begin(), written.end()));
    if (misnamed) Kelvo::Log::Error(std::string(record) + ": " + *misnamed);
    return !misnamed;
}

} // namespace

// Returns a pointer into the vector so that the caller can raise the count in place. A later
// append may move the entries, so the pointer must not be kept across another call on the same
// list.
GuideCashData* CashData::GetGuideCashData(int guideId, std::vector<GuideCashData>* list) {
    if (!list) return nullptr;
    for (GuideCashData& entry : *list) {
        if (entry.guideId == guideId) return &entry;
    }
    list->push_back(GuideCashData{guideId, 0});
    return &list->back();
}

nlohmann::ordered_json CashData::ToJson() const {
    return nlohmann::ordered_json{
        {"StartguideCount", GuideJson(StartguideCount)}, {"CompleteguideCount", GuideJson(CompleteguideCount)},
        {"OnceReportKeys", OnceReportKeys},               {"RemoveAdsState", RemoveAdsState},
        {"OnceReportEvent", OnceReportEvent},             {"EventReportQueue", EventReportQueue},
        {"EventReportFailQueue", EventReportFailQueue},
    };
}

std::optional<CashData> CashData::FromJson(const std::string& text, bool* odd) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // This path leaves odd untouched, as do the failing ones, so the caller has to set it to
        // false beforehand.
        if (json.is_null()) return CashData{};
        if (!json.is_object() || !KeysFit(json, CashData{}.ToJson(), "CashData")) return std::nullopt;
        const JsonFields record(json, "CashData");
        CashData data;
        data.StartguideCount = GuideList(record, "StartguideCount");
        data.CompleteguideCount = GuideList(record, "CompleteguideCount");
        data.OnceReportKeys = record.List<std::string>("OnceReportKeys");
        data.RemoveAdsState = record.Get("RemoveAdsState", 0);
        data.OnceReportEvent = record.List<std::string>("OnceReportEvent");
        data.EventReportQueue = record.List<std::string>("EventReportQueue");
        data.EventReportFailQueue = record.List<std::string>("EventReportFailQueue");
        // Asked after the last member has been read, so that the count can cover all of them.
        if (odd) *odd = record.WrongTypes() > 0;
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

nlohmann::ordered_json GlobalCashData::ToJson() const {
    return nlohmann::ordered_json{
        {"GameIsplayed", GameIsplayed},
        {"lastGameName", lastGameName},
        {"dev_id", dev_id.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(dev_id)},
    };
}

std::optional<GlobalCashData> GlobalCashData::FromJson(const std::string& text, bool* odd) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (json.is_null()) return GlobalCashData{};
        // The object test comes first because items() on an array would supply index numbers as
        // keys. Older records that merely lack a key pass and get the default for it.
        if (!json.is_object() || !KeysFit(json, GlobalCashData{}.ToJson(), "GlobalCashData")) return std::nullopt;
        const JsonFields record(json, "GlobalCashData");
        GlobalCashData data;
        data.GameIsplayed = record.List<std::string>("GameIsplayed");
        data.lastGameName = record.Get<std::string>("lastGameName");
        data.dev_id = record.Get<std::string>("dev_id");
        if (odd) *odd = record.WrongTypes() > 0;
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace ZelSDK
