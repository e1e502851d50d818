/*
 * Turns a feature switch into its name by using the enum value as an index into a fixed table, so
 * the order of the table must follow the enum.
 */
#include "sdk/bridge/SDKOpenFunction.h"

namespace ZelSDK {

std::string ToString(SDKOpenFunction function) {
    static const char* const names[] = {
        "InstallVersion", "FirstStartVer", "IsWifi", "isRootSystem", "ShowMoreGameStatic", "AdsVideo",
        "DesignMode", "ShowShare", "ShowLogin", "ShowFeedback", "GDPRUser", "ShowPolicy", "ShowUserProtocol",
        "ShowRealName", "ShowContactInfo", "VideoIsReady", "ShowEvaluate", "ShowGameBanHao", "isSupportIap",
        "isNeedResotre", "ShowOppoGameCenter", "DrawVideo", "PrivacyRecall",
    };
    // Values outside the 23 names come back as digits: 5 gives "AdsVideo", 22 gives
    // "PrivacyRecall", 23 gives "23" and -1 gives "-1".
    const int value = static_cast<int>(function);
    if (value < 0 || value >= static_cast<int>(std::size(names))) return std::to_string(value);
    return names[value];
}

} // namespace ZelSDK
