#pragma once
// ZelSDK::CDKActivity and ZelSDK::CDKInfo — a redeem-code activity of the
// platform and a code it verified, as its answers describe them.
#include <string>

namespace ZelSDK {

struct CDKActivity {
    int id = 0;
    std::string name;
};

struct CDKInfo {
    int id = 0;
    int rewardType = 0;
    int status = 0;
    std::string codeType;
    std::string createTime;
    std::string dateType;
    std::string deviceId;
    std::string endDate;
    std::string extraParam;
    std::string name;
    std::string startDate;
};

} // namespace ZelSDK
