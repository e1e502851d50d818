#pragma once
// ZelSDK::NotifyData — one local notification request, written as JSON for
// the platform's scheduler; NotifyParams — what a tapped notification
// carried into the app's launch.
#include <string>

#include <nlohmann/json.hpp>

namespace ZelSDK {

struct NotifyData {
    std::string notifyId;
    std::string content;
    std::string startTimeStr;
    int repeatType = 0;
    std::string endTimeStr;
    std::string title;
    std::string imgUrl;
    std::string mParams;
};

// Keys in declaration order, as the scheduler reads them.
inline nlohmann::ordered_json ToJson(const NotifyData& data) {
    return {{"notifyId", data.notifyId},     {"content", data.content}, {"startTimeStr", data.startTimeStr},
            {"repeatType", data.repeatType}, {"endTimeStr", data.endTimeStr}, {"title", data.title},
            {"imgUrl", data.imgUrl},         {"mParams", data.mParams}};
}

struct NotifyParams {
    std::string CM_TYPE;
    std::string CM_ACTION;
    std::string CM_DATAFIELD;
};

} // namespace ZelSDK
