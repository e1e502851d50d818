/*
 * Loads the tables once, derives lookup lists from them and then checks the levels. Initialize
 * drives this in stages, because the derived lists and checks read what the loading stage filled.
 * CheckLevels records faulty levels in refusedLevels_, and GetLevelTargets consults that set, so
 * it can unpack targets without checking them again. The other lookups read the tables or the
 * derived lists and give null, nullopt, 0 or an empty string when nothing fits.
 */
#include "game/config/ConfigMgr.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "data/numbers/BigNumExtension.h"
#include "game/config/NewSkinConst.h"

#include <algorithm>

namespace Proj_vemt {

using Framework::CLog;
using Framework::ConfigRead;
using Framework::FindRow;

std::unique_ptr<ConfigMgr> ConfigMgr::instance_;

// Creates the manager on first use but does not load it; its tables stay empty until Initialize
// runs.
ConfigMgr& ConfigMgr::Instance() {
    if (!instance_) instance_.reset(new ConfigMgr());
    return *instance_;
}

// References to the manager and row pointers taken from its tables dangle after this call, so
// callers must fetch them again.
void ConfigMgr::ExitGameGotoOtherGame() { instance_.reset(); }

// The source is kept in ConfigRead, not in this object, so dropping the manager does not clear it.
void ConfigMgr::SetConfigABRes(std::shared_ptr<Framework::ResourcesInfo> res) { ConfigRead::configRes = std::move(res); }

void ConfigMgr::Initialize() {
    // Every later readConfigList expects the "Datas" form, also on a repeat call.
    ConfigRead::IsUserJsonUtility = true;
    // The draw-list builders append without clearing, so a second pass would enter each name and
    // country again.
    if (IsInitialize) return;
    ConfigRead::readConfigByVexorJson(dicAIName);
    ConfigRead::readConfigByVexorJson(dicLevelType);
    ConfigRead::readConfigByVexorJson(dicLevel);
    ConfigRead::readConfigByVexorJson(dicRefreshRule);
    ConfigRead::readConfigByVexorJson(dicShop);
    ConfigRead::readConfigByVexorJson(dicShopItem);
    ConfigRead::readConfigByVexorJson(dicCountryConfig);
    ConfigRead::readConfigByVexorJson(dicHeadAINameConfig);
    ConfigRead::readConfigByVexorJson(dicReward);
    ConfigRead::readConfigByVexorJson(dicRankSub);
    ConfigRead::readConfigByVexorJson(dicUIMonitorConfig);
    ConfigRead::readConfigByVexorJson(dicLargeNum);
    ConfigRead::readConfigByVexorJson(dicNewSkin);
    ConfigRead::readConfigByVexorJson(dicChallengeAIInfo);
    ConfigRead::readConfigByVexorJson(dicChallengeRandom);
    ConfigRead::readConfigByVexorJson(dicCombo);
    ConfigRead::readConfigByVexorJson(dicFoodInfo);
    // When no settings record can be read, the defaults stand in, so readers need no check for a
    // missing one.
    settingConfig = ConfigRead::readConfigVByVexorJson<SettingConfig>().value_or(SettingConfig{});
    newRankSettingConfig = ConfigRead::readConfigVByVexorJson<NewRankSettingConfig>().value_or(NewRankSettingConfig{});

    // The skin maps must be split before BuildAIRandomHeadLists, which reads them. The level
    // checks need the level, rule, food and settings data loaded above.
    SplitSkinConfigs();
    BuildAINames();
    GetLargeNumSymbols();
    BuildNameRandomList();
    BuildCountryRandomList();
    BuildAIRandomHeadLists();
    CheckLevels();
    CheckLoopLevel();
    IsInitialize = true;
}

// ---- derived members ---------------------------------------------------------

void ConfigMgr::SplitSkinConfigs() {
    for (SkinTable* table : {&headSkinConfig, &headFrameSkinConfig, &cupSkinConfig, &ballSkinConfig, &bgSkinConfig})
        table->clear();
    // The maps hold copies of the rows under row.id. If an id repeats within a map, emplace keeps
    // the first row met.
    for (const auto& [key, row] : dicNewSkin) {
        if (row.skinType == static_cast<int>(NewSkinConst::SkinType::headSkin)) headSkinConfig.emplace(row.id, row);
        else if (row.skinType == static_cast<int>(NewSkinConst::SkinType::headFramSkin)) headFrameSkinConfig.emplace(row.id, row);
    }
}

void ConfigMgr::BuildAINames() {
    for (const auto& [key, row] : dicAIName)
        for (int value = static_cast<int>(AINameLangeType::ZH_CN); value <= static_cast<int>(AINameLangeType::MA); ++value) {
            const auto language = static_cast<AINameLangeType>(value);
            const std::string* name = row.NameIn(language);
            // Skipping before aiNames is indexed keeps a language without a column from gaining an
            // empty list.
            if (!name) continue;
            auto& names = aiNames[language];
            // A name shared by several rows is listed once per language, though the same text may
            // appear under more than one language.
            if (std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
        }
}

// Changes nothing in this object: the (mag, magName) pairs go to the shared BigNumExtension.
void ConfigMgr::GetLargeNumSymbols() const {
    std::vector<std::pair<int, std::string>> symbols;
    for (const auto& [key, row] : dicLargeNum) symbols.emplace_back(row.mag, row.magName);
    Framework::BigNumExtension::SetBigNumSymbol(symbols);
}

void ConfigMgr::BuildNameRandomList() {
    // Rows with a weight of 0 or less are left out, so the list holds just the ids that can be
    // drawn, each with its weight.
    for (const auto& [key, row] : dicHeadAINameConfig)
        if (row.randomWeigInA > 0) nameRandomList.emplace_back(row.id, row.randomWeigInA);
}

void ConfigMgr::BuildCountryRandomList() {
    for (const auto& [key, row] : dicCountryConfig)
        if (row.randomWeight > 0) countryRandomList.emplace_back(row.id, row.randomWeight);
}

void ConfigMgr::BuildAIRandomHeadLists() {
    // Gathers the image indexes of coin skins whatever their price, each once: coin skins with
    // resIndex 3, 3 and 5 give {3, 5}.
    const auto collect = [](const SkinTable& skins, std::vector<int>& list) {
        for (const auto& [id, row] : skins)
            if (row.unlockType == static_cast<int>(NewSkinConst::UnlockType::Coin) &&
                std::find(list.begin(), list.end(), row.resIndex) == list.end())
                list.push_back(row.resIndex);
    };
    collect(headSkinConfig, aiRandomHeadResIdList);
    collect(headFrameSkinConfig, aiRandomHeadFrameResIdList);
}

// ---- level checks ------------------------------------------------------------

std::optional<std::string> ConfigMgr::LevelFault(int levelId) const {
    // Returns the first fault found, or nullopt for a playable level. The order matters: the level
    // row must exist before its ruleId is read, and the rule row before its lists.
    const LevelConfig* level = FindRow(dicLevel, levelId);
    if (!level) return "no row in LevelConfig";
    const RefreshRuleConfig* rule = FindRow(dicRefreshRule, level->ruleId);
    if (!rule) return "rule " + std::to_string(level->ruleId) + " is not in RefreshRuleConfig";
    if (rule->type.empty()) return "rule " + std::to_string(rule->id) + " deals no food";
    for (int food : rule->type)
        if (!FindRow(dicFoodInfo, food)) return "rule " + std::to_string(rule->id) + " deals food " + std::to_string(food) + ", which is not in FoodInfoConfig";
    if (rule->targetNum.empty()) return "rule " + std::to_string(rule->id) + " has no targets";
    std::set<int> seen;
    for (const auto& target : rule->targetNum) {
        // The size is tested first, so datas[1] is not read from a short entry. GetLevelTargets
        // relies on this test when it unpacks the pairs.
        if (target.datas.size() != 2 || target.datas[1] <= 0) return "rule " + std::to_string(rule->id) + " has a target that is not [food, count > 0]";
        const int food = target.datas[0];
        // AnyFoodTarget needs no row in FoodInfoConfig, but it still passes through the duplicate
        // test below, so a rule may name it once.
        if (food != AnyFoodTarget && !FindRow(dicFoodInfo, food))
            return "rule " + std::to_string(rule->id) + " targets food " + std::to_string(food) + ", which is not in FoodInfoConfig";
        if (!seen.insert(food).second) return "rule " + std::to_string(rule->id) + " names target food " + std::to_string(food) + " twice";
    }
    return std::nullopt;
}

void ConfigMgr::CheckLevels() {
    refusedLevels_.clear();
    // Levels are played by number 1..N, so a gap in the ids is a missing row.
    std::set<int> ids;
    // With rows 1, 2 and 4 the size is 3, so this adds 1 to 3 and the next loop adds 4. Level 3 is
    // then refused for its missing row.
    for (int id = 1; id <= static_cast<int>(dicLevel.size()); ++id) ids.insert(id);
    for (const auto& [key, row] : dicLevel) ids.insert(row.id);
    for (int id : ids)
        if (const auto fault = LevelFault(id)) {
            CLog::Error("关卡配置错误, level " + std::to_string(id) + " refused: " + *fault);
            refusedLevels_.insert(id);
        }
}

void ConfigMgr::CheckLoopLevel() {
    const int levels = static_cast<int>(dicLevel.size());
    // With 30 levels, a LoopLevel of 30 is kept and 31 is replaced. An empty level table leaves
    // the setting alone, as there is no level to fall back to.
    if (levels == 0 || (settingConfig.LoopLevel >= 1 && settingConfig.LoopLevel <= levels)) return;
    CLog::Error("关卡配置错误, LoopLevel " + std::to_string(settingConfig.LoopLevel) + " is outside 1.." + std::to_string(levels) +
                "; play repeats from level 1");
    settingConfig.LoopLevel = 1;
}

std::optional<std::vector<ConfigMgr::LevelTarget>> ConfigMgr::GetLevelTargets(int levelId) const {
    if (refusedLevels_.count(levelId)) return std::nullopt;
    const LevelConfig* level = FindRow(dicLevel, levelId);
    // An id that was not among those checked is absent from refusedLevels_, so the row lookups
    // must still be able to reject it.
    const RefreshRuleConfig* rule = level ? FindRow(dicRefreshRule, level->ruleId) : nullptr;
    if (!rule) return std::nullopt;
    std::vector<LevelTarget> targets;
    for (const auto& target : rule->targetNum) targets.emplace_back(target.datas[0], target.datas[1]);
    return targets;
}

std::optional<ReadyPlateRule> ConfigMgr::GetReadyPlateRule(int ruleId) const {
    const RefreshRuleConfig* rule = FindRow(dicRefreshRule, ruleId);
    if (!rule) return std::nullopt;
    // The columns are passed by position, so their order here must match ReadyPlateRule. Refused
    // levels are not consulted, since the lookup knows just the rule id.
    return ReadyPlateRule{rule->type, rule->numWeight, rule->typeWeight, rule->pr};
}

// ---- lookups ---------------------------------------------------------------------

const IRSub* ConfigMgr::GetCurRankSubConfig(int id) const {
    if (const RankSubConfig* row = FindRow(dicRankSub, id)) return row;
    return FindRow(dicRankSub, 1);
}

int ConfigMgr::PlayerInitRank() const {
    // Uses the row count as an id, which is the last step when ids run 1..N. With ids 1, 2 and 4
    // it asks for 3 and falls back to step 1.
    const IRSub* step = GetCurRankSubConfig(GetCurRankSubCount());
    return step ? step->Interface_areaValue() : 0;
}

int ConfigMgr::GetDefaultSkinId(const SkinTable& skins) {
    // The map is ordered by id, so the lowest id that is free or unlocked at level 1 wins; 0 means
    // that none qualifies.
    for (const auto& [id, row] : skins) {
        const bool freeCoin = row.unlockType == static_cast<int>(NewSkinConst::UnlockType::Coin) && row.unlockParam == 0;
        const bool firstLevel = row.unlockType == static_cast<int>(NewSkinConst::UnlockType::Level) && row.unlockParam == 1;
        if (freeCoin || firstLevel) return row.id;
    }
    return 0;
}

std::string ConfigMgr::GetAIRandomHeadName() const {
    // The draw needs at least one entry, so an empty list is logged and answered with an empty
    // name instead.
    if (aiRandomHeadResIdList.empty()) {
        CLog::Error("No coin head skin to give a computer player");
        return {};
    }
    return NewSkinConst::GetHeadName(Framework::RandomHelper::Random(aiRandomHeadResIdList));
}

std::string ConfigMgr::GetAIRandomHeadFrameName() const {
    if (aiRandomHeadFrameResIdList.empty()) {
        CLog::Error("No coin head frame to give a computer player");
        return {};
    }
    return NewSkinConst::GetHeadFrameName(Framework::RandomHelper::Random(aiRandomHeadFrameResIdList));
}

} // namespace Proj_vemt
