/*
 * Answers questions about the reward, number and rank tables, grants rewards, and builds opponent
 * entries. The reward methods share one row lookup that logs unknown ids, and granting builds on
 * GetRewardInfo. RandAIInfo runs as a chain: DistributeByWeight shares the count among groups,
 * SplitByCap evens them out against the size of the name table, PickNameIds chooses names for a
 * group, and InsertAIInfo mixes each finished entry into the list.
 */
#include "game/items/ConfigHelper.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/config/ConfigMgr.h"
#include "game/config/ExtesionMethod.h"
#include "game/config/LangConfigHelper.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/factories/GameFactoryBase.h"
#include "game/items/kinds/PackageItemBase.h"

#include <algorithm>

namespace Proj_vemt {

using Framework::CLog;
using Framework::FindRow;
using Framework::RandomHelper;

namespace {

// Returns a pointer into the config table, or null after logging, so callers must test it before
// use.
const RewardConfig* RewardRow(int rewardId) {
    const RewardConfig* row = FindRow(ConfigMgr::Instance().dicReward, rewardId);
    if (!row) CLog::Error("奖励表配置中不包含id", rewardId);
    return row;
}

bool IsPackage(const RewardConfig& row) { return row.rewardType == 1; }

std::string ItemIcon(int itemId) {
    const auto* item = ItemModule::ItemConfigMgr::Instance().GetGameItemConfig(itemId);
    return item ? item->icon : std::string();
}

} // namespace

// ---- rewards ---------------------------------------------------------------------

int ConfigHelper::GetRewardNum(int rewardId) {
    const RewardConfig* row = RewardRow(rewardId);
    if (!row) return 0;
    if (IsPackage(*row)) return 1;
    // A pair's datas hold the item id first and the count second; a row without a full first pair
    // answers 0.
    return !row->rewardItems.empty() && row->rewardItems.front().datas.size() >= 2 ? row->rewardItems.front().datas[1] : 0;
}

bool ConfigHelper::GetRewardIsPackage(int rewardId) {
    const RewardConfig* row = RewardRow(rewardId);
    return row && IsPackage(*row);
}

std::string ConfigHelper::GetRewardIconById(int rewardId) {
    const RewardConfig* row = RewardRow(rewardId);
    if (!row) return {};
    if (IsPackage(*row)) return row->rewardIcon;
    return !row->rewardItems.empty() && !row->rewardItems.front().datas.empty() ? ItemIcon(row->rewardItems.front().datas[0]) : std::string();
}

std::vector<PropItem> ConfigHelper::GetRewardInfo(int rewardId) {
    std::vector<PropItem> items;
    const RewardConfig* row = RewardRow(rewardId);
    if (!row) return items;
    for (const auto& pair : row->rewardItems) {
        // A pair without both id and count is logged and skipped, and the rest of the row still
        // counts.
        if (pair.datas.size() < 2) {
            CLog::Error("奖励表配置有误, id", rewardId);
            continue;
        }
        items.push_back(PropItem{pair.datas[0], pair.datas[1], ItemIcon(pair.datas[0])});
    }
    return items;
}

void ConfigHelper::GetRewardByRewardID(int rewardId) {
    auto& items = ItemModule::GlobalItemManager::Instance();
    std::vector<ItemModule::RewardData> rewards;
    // Produce may give null or another kind of item; the cast is then null and the item joins the
    // ordinary rewards. Packages are opened during this loop, so their AddItem runs before the
    // batch below is granted.
    for (const auto& item : GetRewardInfo(rewardId)) {
        // A package that opens when granted is opened by its item, not counted.
        if (auto package = std::dynamic_pointer_cast<Item::PackageItem_OpenAuto>(Item::FactoryBase(item.propid).Produce()))
            package->AddItem(item.propNum);
        else
            rewards.emplace_back(item.propid, item.propNum);
    }
    if (!rewards.empty()) items.AddRewards(rewards);
}

// ---- numbers and ranks ----------------------------------------------------------------

int ConfigHelper::GetMagByMagName(const std::string& name) {
    int mag = 2;
    if (name.empty()) return mag;
    for (const auto& [key, row] : ConfigMgr::Instance().dicLargeNum) {
        // Taken before the name is compared, which is why a name without a match ends with the
        // last row visited.
        mag = row.mag;
        if (row.magName == name) break;
    }
    return mag;
}

// Walks the rank steps in order and stops at the first whose area value reaches the rank. With
// area values 10 and 50, rank 30 passes the first step and uses the second's range. A rank beyond
// the last step keeps the last range read, and a step with fewer than two values keeps the range
// before it; with no steps the range is 1 to 2.
int ConfigHelper::GetRandomRankDownNum(int rank) {
    int low = 1, high = 2;
    const ConfigMgr& config = ConfigMgr::Instance();
    for (int i = 0; i <= config.GetCurRankSubCount(); ++i) {
        const IRSub* step = config.GetCurRankSubConfig(i);
        if (!step) break;
        const auto& range = step->Interface_randValue();
        if (range.size() >= 2) {
            low = range[0];
            high = range[1];
        }
        if (step->Interface_areaValue() >= rank) break;
    }
    // A row may give its two values in either order, so they are sorted for the draw.
    return RandomHelper::Random(std::min(low, high), std::max(low, high));
}

// ---- computer opponents -----------------------------------------------------------------

std::string ConfigHelper::GetPlayerInfo(const std::string& playerImgName) {
    std::string info = playerImgName + ExtesionMethod::signEnumToStr(SignT::SemicolonSifg);
    const std::string name = LangConfigHelper::Instance().PlayerName();
    if (name.empty()) {
        const std::string language = LangConfigHelper::Instance().IsZhCn() ? "ZH_CN" : "current";
        CLog::Error("Error：当前语言下不存在玩家名字翻译：" + language + ",默认使用英文！！！");
        return info + "You";
    }
    return info + name;
}

// Gives each id an equal base share when the count allows, then hands out the remainder by
// weighted draws. For 10 entries and 4 weights each id gets 2 and the last 2 are drawn. With fewer
// entries than weights there is no base share, so an id that is not drawn is absent from the
// result.
std::vector<ConfigHelper::IdCount> ConfigHelper::DistributeByWeight(int count, const std::vector<RandomData>& weights) {
    std::vector<IdCount> counts;
    if (weights.empty()) {
        CLog::Error("电脑玩家分配权重为空");
        return counts;
    }
    const int n = static_cast<int>(weights.size());
    int remaining = count;
    if (count >= n) {
        for (const auto& weight : weights) counts.emplace_back(weight.id, count / n);
        remaining = count % n;
    }
    for (int k = 0; k < remaining; ++k) {
        const RandomData* pick = RandomHelper::GetRandomWeight(weights);
        auto it = std::find_if(counts.begin(), counts.end(), [pick](const IdCount& c) { return c.first == pick->id; });
        if (it == counts.end()) counts.emplace_back(pick->id, 1);
        else ++it->second;
    }
    return counts;
}

// Caps each group at total and passes the excess to later groups that have room; the sum stays the
// same. With total 10, counts 15, 4, 8 become 10, 9, 8.
std::vector<ConfigHelper::IdCount> ConfigHelper::SplitByCap(const std::vector<IdCount>& counts, int total) {
    std::vector<IdCount> pairs;
    int carry = 0;
    for (const auto& [id, n] : counts) {
        if (n > total) {
            pairs.emplace_back(id, total);
            carry += n - total;
        } else if (carry == 0) {
            pairs.emplace_back(id, n);
        } else {
            const int taken = std::min(n + carry, total);
            carry -= taken - n;
            pairs.emplace_back(id, taken);
        }
    }
    // Excess that found no room is spread over the groups, which may now pass the cap. With total
    // 10, counts 15 and 8 become 10 and 10 with 3 left; share is 1, so the first takes 2 and the
    // second 1, giving 12 and 11.
    if (carry > 0 && !pairs.empty()) {
        const int share = carry / static_cast<int>(pairs.size());
        for (auto& pair : pairs) {
            if (carry <= share) {
                pair.second += carry;
                carry = 0;
                break;
            }
            pair.second += share + 1;
            carry -= share + 1;
        }
    }
    return pairs;
}

// Requires total above 0, since it divides by it; RandAIInfo returns early on an empty name table.
std::vector<int> ConfigHelper::PickNameIds(int n, int total) {
    if (n <= total) return RandomHelper::Randoms(n, 1, total + 1).value_or(std::vector<int>{});
    std::vector<int> ids;
    // More entries than names must repeat ids, so they cycle within 1 to total: n 5 and total 3
    // give 3, 1, 2, 3, 1.
    for (int k = 0; k < n; ++k) ids.push_back(k % total == 0 ? total : k % total);
    return ids;
}

void ConfigHelper::InsertAIInfo(std::vector<std::string>& list, const std::string& entry, int i, int total) {
    if (list.empty()) {
        list.push_back(entry);
        return;
    }
    const int size = static_cast<int>(list.size());
    const int last = size - 1;
    int b = 0;
    // b is never an insert position; it only decides between appending and a random place. With
    // total 10, i 11 and 11 entries, b is 10, the last index, so the entry is appended; with i 12
    // and 12 entries, b is 10 but last is 11, so it goes to a random place.
    if (total > 0 && total < i) b = std::clamp(size - (i % total == 0 ? total : i % total), 0, last);
    if (b != last) list.insert(list.begin() + RandomHelper::Random(0, last), entry);
    else list.push_back(entry);
}

std::vector<std::string> ConfigHelper::RandAIInfo(int count, bool useCountryFlag) {
    std::vector<std::string> entries;
    const ConfigMgr& config = ConfigMgr::Instance();
    const int total = static_cast<int>(config.dicAIName.size());
    if (total == 0) {
        CLog::Error("电脑玩家名字表为空");
        return entries;
    }
    const auto& weights = useCountryFlag ? config.countryRandomList : config.nameRandomList;
    const std::string separator = ExtesionMethod::signEnumToStr(SignT::SemicolonSifg);
    // The id is a country id when flags are used and a name language otherwise.
    for (const auto& [id, n] : SplitByCap(DistributeByWeight(count, weights), total)) {
        AINameLangeType language = static_cast<AINameLangeType>(id);
        std::string sprite;
        if (useCountryFlag) {
            const CountryConfigConfig* country = FindRow(config.dicCountryConfig, id);
            // The whole group is dropped when its country has no row, so the result can hold fewer
            // than count entries.
            if (!country) continue;
            language = static_cast<AINameLangeType>(country->LangKey);
            sprite = country->countryFlagName;
        }
        const auto nameIds = PickNameIds(n, total);
        for (int i = 0; i < static_cast<int>(nameIds.size()); ++i) {
            // Without flags every entry draws its own head; with flags the group shares the
            // country's sprite.
            if (!useCountryFlag) sprite = config.GetAIRandomHeadName();
            const AINameConfig* row = FindRow(config.dicAIName, nameIds[i]);
            const std::string* column = row ? row->NameIn(language) : nullptr;
            // A missing row or language column still yields an entry, with nothing after the
            // separator.
            const std::string name = column ? *column : std::string();
            InsertAIInfo(entries, sprite + separator + name, i, total);
        }
    }
    return entries;
}

} // namespace Proj_vemt
