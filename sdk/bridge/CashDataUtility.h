#pragma once
// ZelSDK::CashDataUtility — loads and saves the two SDK cache files under the
// user-data folder: "<game name>CashData.txt" for the running game and
// "GlobalCashData.txt" for the device. Callers change the records in place
// and then save. A damaged file keeps the record in memory and is logged.
#include "sdk/bridge/CashData.h"

#include <string>

namespace ZelSDK {

class CashDataUtility {
public:
    static constexpr const char* CashDataFileName = "CashData.txt";
    static constexpr const char* GlobalCashDataFileName = "GlobalCashData.txt";

    static CashData& SDKCashData();
    static GlobalCashData& SDKGlobalCashData();

    static void LoadCashData();
    static void SaveCashData();
    static void SaveGlobalCashData();

    static std::string CashDataPath();
    static std::string GlobalCashDataPath();
    // Fresh records again (tests).
    static void Reset();
};

} // namespace ZelSDK
