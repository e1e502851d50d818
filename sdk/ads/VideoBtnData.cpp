/*
 * Turns one JSON object into a typed row, or into nullopt when the row cannot be keyed by an
 * integer id.
 */
#include "sdk/ads/VideoBtnData.h"

#include "sdk/bridge/JsonFields.h"

namespace Framework::SDK {

std::optional<VideoBtnData> VideoBtnData::FromJson(const nlohmann::json& row) {
    // The order matters: operator[] on a const json must not meet a missing key, so contains runs
    // first. An id of 7 passes; 7.5 or "7" drops the row.
    if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) return std::nullopt;
    const ZelSDK::JsonFields fields(row, "VideoBtnConfig");
    VideoBtnData data;
    data.id = row["id"].get<int>();
    data.VideFlag = static_cast<ZelSDK::VideFlag>(fields.Get("VideFlag", 0));
    data.showType = static_cast<BtnShowType>(fields.Get("showType", 0));
    data.AudioId = fields.Get("AudioId", -1);
    data.Video_param1 = fields.Get<std::string>("Video_param1");
    data.Video_param2 = fields.Get<std::string>("Video_param2");
    data.ReportLable = fields.Get<std::string>("ReportLable");
    return data;
}

} // namespace Framework::SDK
