#pragma once
// SignInActivityData — the sign-in record of "SignInActivityManager", saved
// as JSON with the field names as keys in this order.
#include "data/json/Json.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Proj_vemt {

struct SignInActivityData {
    static constexpr int DaysPerLoop = 7;
    // Day states.
    static constexpr int Locked = 0;
    static constexpr int Claimable = 1;
    static constexpr int Claimed = 2;

    int SignInDayNum = 0;          // counted login days
    int CurReceiveLoopCount = 0;   // the seven-day loop on show (0 = days 1 to 7)
    std::int64_t LastSignInTime = -1; // seconds of the day clock at the last check
    std::vector<int> CurReceiveState = std::vector<int>(DaysPerLoop, Locked);
    std::string updateUserFlag;    // app version name at the last load

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"SignInDayNum", &SignInActivityData::SignInDayNum},
                          JsonField{"CurReceiveLoopCount", &SignInActivityData::CurReceiveLoopCount},
                          JsonField{"LastSignInTime", &SignInActivityData::LastSignInTime},
                          JsonField{"CurReceiveState", &SignInActivityData::CurReceiveState},
                          JsonField{"updateUserFlag", &SignInActivityData::updateUserFlag}};
    }
};

} // namespace Proj_vemt
