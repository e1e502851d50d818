#pragma once
// ZelSDK::CashData and GlobalCashData — the SDK layer's own per-device state:
// one record per game of the app (one-time events sent, ad removal) and one
// shared record (games played, the last one, the app's own device id).
// Both are written as JSON objects with the fields in declaration order.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZelSDK {

struct GuideCashData {
    int guideId = 0;
    int count = 0;
};

struct CashData {
    std::vector<GuideCashData> StartguideCount;
    std::vector<GuideCashData> CompleteguideCount;
    std::vector<std::string> OnceReportKeys;
    int RemoveAdsState = 0;
    std::vector<std::string> OnceReportEvent;
    std::vector<std::string> EventReportQueue;
    std::vector<std::string> EventReportFailQueue;

    // The entry of the id, appended with count 0 when missing.
    static GuideCashData* GetGuideCashData(int guideId, std::vector<GuideCashData>* list);

    nlohmann::ordered_json ToJson() const;
    // None when the text is no CashData object, or one with a misnamed key
    // (a JSON null gives a fresh record). A member of another type reads as
    // its default and sets `odd`.
    static std::optional<CashData> FromJson(const std::string& text, bool* odd = nullptr);
};

struct GlobalCashData {
    std::vector<std::string> GameIsplayed;
    std::string lastGameName;
    std::string dev_id; // empty until LoadCashData makes one

    nlohmann::ordered_json ToJson() const;
    // As CashData::FromJson.
    static std::optional<GlobalCashData> FromJson(const std::string& text, bool* odd = nullptr);
};

} // namespace ZelSDK
