#pragma once
// Framework::SDK::VideoBtnData — one row of the video-button table
// "VideoBtnConfig": which kind of video a button plays, when it is shown,
// its click sound and the texts of its reports. JSON keys are field names.
#include "sdk/bridge/VideFlag.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Framework::SDK {

// Condition: shown only when the screen asks and a video is ready;
// SingleShow: shown while videos are offered; MultipleShow: as SingleShow,
// its show reports start over after each video.
enum class BtnShowType { Condition = 0, SingleShow = 1, MultipleShow = 2 };

struct VideoBtnData {
    int id = 0;
    ZelSDK::VideFlag VideFlag = ZelSDK::VideFlag::Flag1;
    BtnShowType showType = BtnShowType::Condition;
    int AudioId = -1;
    std::string Video_param1;
    std::string Video_param2;
    std::string ReportLable;

    ZelSDK::VideFlag videFlag() const { return VideFlag; }

    // None when the row is no object or its id is missing.
    static std::optional<VideoBtnData> FromJson(const nlohmann::json& row);
};

} // namespace Framework::SDK
