/*
 * Makes the "sprite;name" texts in two passes: the wanted count is first spread over the groups of
 * a weighted list, then each group's share is turned into texts. The passes meet in groupCounts,
 * which the first one fills and the second one reads, so they must run in that order. The country
 * flag setting is read once per call and handed on, because it decides both which list is used and
 * what a group key means: a country row or a name language.
 */
#include "game/features/rank/RankInfoData_Name.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/config/ConfigMgr.h"
#include "game/features/rank/RankControl.h"
#include "game/items/ConfigHelper.h"

#include <algorithm>

namespace Proj_vemt {

using Framework::CLog;
using Framework::FindRow;
using Framework::RandomHelper;

std::vector<std::string> RankInfoData_Name::RandAIInfo(int count, bool inOrder) {
    // Cleared before the tables are checked, so a failed call leaves no groups of an earlier one
    // behind.
    groupCounts.clear();
    const bool useCountryFlag = RankControl::I().isUseCountryFlg;
    const ConfigMgr& config = ConfigMgr::Instance();
    const auto& list = useCountryFlag ? config.countryRandomList : config.nameRandomList;
    if (list.empty() || config.dicAIName.empty()) {
        CLog::Error("电脑玩家名字分组或名字表为空");
        return {};
    }
    CountNameGroups(count, list, !inOrder);
    return BuildNames(useCountryFlag);
}

void RankInfoData_Name::CountNameGroups(int count, const std::vector<RandomData>& list, bool weighted) {
    groupCounts.clear();
    const int size = static_cast<int>(list.size());
    int rest = count;
    if (count >= size && size > 0) {
        // With 23 names over 10 entries each entry gets 2 and rest becomes 3; with 3 names over 10
        // this is skipped and rest stays 3. Either way rest ends below size, which keeps the index
        // k of the loop below inside the list.
        for (const RandomData& entry : list) AddToGroup(entry.id, count / size);
        rest = count % size;
    }
    for (int k = 0; k < rest && size > 0; ++k) {
        if (!weighted) {
            AddToGroup(list[static_cast<std::size_t>(k)].id, 1);
            continue;
        }
        // Each draw stands alone, so one entry can take several of the left-over names.
        const auto drawn = RandomHelper::GetRandomWeight(list, 1);
        if (drawn && !drawn->empty()) AddToGroup(drawn->front().id, 1);
    }
}

void RankInfoData_Name::AddToGroup(int key, int n) {
    // Searching a vector keeps the keys in the order they first came, and list entries that share
    // an id add up in one group.
    const auto it = std::find_if(groupCounts.begin(), groupCounts.end(), [key](const auto& g) { return g.first == key; });
    if (it != groupCounts.end()) it->second += n;
    else groupCounts.emplace_back(key, n);
}

const std::string& RankInfoData_Name::GetNameByLang(AINameLangeType language, const AINameConfig& row) {
    const std::string* name = row.NameIn(language);
    return name ? *name : row.en;
}

// ---- the texts ----------------------------------------------------------------------

std::vector<std::string> RankInfoData_Name::BuildNames(bool useCountryFlag) {
    const ConfigMgr& config = ConfigMgr::Instance();
    const int total = static_cast<int>(config.dicAIName.size());
    std::vector<std::string> result;
    for (const auto& [key, n] : groupCounts) {
        const AINameLangeType language = GetNameLangType(key, useCountryFlag);
        for (int id : ConfigHelper::PickNameIds(n, total)) {
            const AINameConfig* row = FindRow(config.dicAIName, id);
            nameBuilder.clear();
            // The sprite is asked for per text, not per group: without flags each text draws its
            // own head, while with flags a whole group shares one.
            nameBuilder.append(GetEntryImageName(key, useCountryFlag)).append(";");
            // An id without a row still yields a text, with nothing after the semicolon, so the
            // number of texts holds.
            if (row) nameBuilder.append(GetNameByLang(language, *row));
            // Inserting at a drawn place mixes the groups, which would otherwise stand in blocks.
            // The first text has no range to draw from and goes in at 0.
            const int at = result.empty() ? 0 : RandomHelper::Random(0, static_cast<int>(result.size()) - 1);
            result.insert(result.begin() + at, nameBuilder);
        }
    }
    return result;
}

std::string RankInfoData_Name::GetEntryImageName(int key, bool useCountryFlag) const {
    const ConfigMgr& config = ConfigMgr::Instance();
    if (!useCountryFlag) return config.GetAIRandomHeadName();
    const CountryConfigConfig* country = FindRow(config.dicCountryConfig, key);
    return country ? country->countryFlagName : std::string(RankControl::DefaultCountryFlag);
}

AINameLangeType RankInfoData_Name::GetNameLangType(int key, bool useCountryFlag) const {
    if (!useCountryFlag) return static_cast<AINameLangeType>(key);
    // The key is a country id here, so the language takes a second lookup; a country without a row
    // reads as English.
    const CountryConfigConfig* country = FindRow(ConfigMgr::Instance().dicCountryConfig, key);
    return country ? static_cast<AINameLangeType>(country->LangKey) : AINameLangeType::EN;
}

} // namespace Proj_vemt
