#pragma once
// ConfigHelper — answers about reward rows, big-number units and rank steps,
// grants a reward by id, and builds computer-opponent entries ("sprite;name")
// for the rank lists. An unknown reward id logs an error and gives an empty
// answer. Main thread only.
#include "game/config/PropItem.h"
#include "game/config/RandomData.h"

#include <string>
#include <utility>
#include <vector>

namespace Proj_vemt {

class ConfigHelper {
public:
    // ---- rewards -----------------------------------------------------------
    // 1 for a package; else the first item's count.
    static int GetRewardNum(int rewardId);
    static bool GetRewardIsPackage(int rewardId);
    static std::string GetRewardIconById(int rewardId);
    static std::vector<PropItem> GetRewardInfo(int rewardId);
    // Grants the row's items in one AddRewards call; a package that opens
    // when granted is opened instead of counted.
    static void GetRewardByRewardID(int rewardId);

    // ---- numbers and ranks ---------------------------------------------------
    // 2 for an empty name or table; a name matching nothing gives the last row's mag.
    static int GetMagByMagName(const std::string& name);
    static int GetRandomRankDownNum(int rank);

    // ---- computer opponents ----------------------------------------------------
    // The player's own entry, from the rank control's head sprite name.
    static std::string GetPlayerInfo(const std::string& playerImgName);
    // `count` entries grouped by country (the rank control's isUseCountryFlg)
    // or by name language.
    static std::vector<std::string> RandAIInfo(int count, bool useCountryFlag);

    // The steps of RandAIInfo; pairs are [id, n] in order.
    using IdCount = std::pair<int, int>;
    static std::vector<IdCount> DistributeByWeight(int count, const std::vector<RandomData>& weights);
    static std::vector<IdCount> SplitByCap(const std::vector<IdCount>& counts, int total);
    static std::vector<int> PickNameIds(int n, int total);
    static void InsertAIInfo(std::vector<std::string>& list, const std::string& entry, int i, int total);
};

} // namespace Proj_vemt
