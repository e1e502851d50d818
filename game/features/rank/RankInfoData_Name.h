#pragma once
// RankInfoData_Name — the names of the computer entries of a rank list:
// "sprite;name" texts from the computer-name table, grouped by country
// (the rank control's isUseCountryFlg: a country's flag and language) or by
// name language (a random computer head each).
//
// What always holds: RandAIInfo gives exactly count texts while the group
// list in use and the name table hold rows; otherwise it logs an error and
// gives none. Main thread only (reads ConfigMgr and RankControl).
#include "game/config/AINameConfig.h"
#include "game/config/RandomData.h"

#include <string>
#include <utility>
#include <vector>

namespace Proj_vemt {

class RankInfoData_Name {
public:
    // count texts; the names spread over the groups evenly, the remainder
    // going to the first groups in list order (inOrder) or by weight.
    std::vector<std::string> RandAIInfo(int count, bool inOrder);

    // Fills groupCounts: each entry's Value gets count / size names; the
    // count % size left over (all of count when count < size) go one at a
    // time, to the first entries or to entries drawn by weight.
    void CountNameGroups(int count, const std::vector<RandomData>& list, bool weighted);
    // Group key -> names, in the order the keys first got one.
    std::vector<std::pair<int, int>> groupCounts;

    // The row's name in a language; EN, VI and any language without a
    // column read the English one.
    static const std::string& GetNameByLang(AINameLangeType language, const AINameConfig& row);

private:
    void AddToGroup(int key, int n);
    std::vector<std::string> BuildNames(bool useCountryFlag);
    std::string GetEntryImageName(int key, bool useCountryFlag) const;
    AINameLangeType GetNameLangType(int key, bool useCountryFlag) const;

    std::string nameBuilder;
};

} // namespace Proj_vemt
