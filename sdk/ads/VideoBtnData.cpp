#include "sdk/ads/VideoBtnData.h"

namespace Framework::SDK {

std::optional<VideoBtnData> VideoBtnData::FromJson(const nlohmann::json& row) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) return std::nullopt;
    VideoBtnData data;
    try {
        data.id = row["id"].get<int>();
        data.VideFlag = static_cast<ZelSDK::VideFlag>(row.value("VideFlag", 0));
        data.showType = static_cast<BtnShowType>(row.value("showType", 0));
        data.AudioId = row.value("AudioId", -1);
        data.Video_param1 = row.value("Video_param1", std::string());
        data.Video_param2 = row.value("Video_param2", std::string());
        data.ReportLable = row.value("ReportLable", std::string());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return data;
}

} // namespace Framework::SDK
