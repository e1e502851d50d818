#pragma once
// ConfigMgr — every game configuration table, loaded once from "data/config"
// and read-only afterwards, plus the lookups built from them: skin maps,
// computer-opponent names and draw lists, and the checked level targets and
// ready-plate rules the level flow and the board take.
//
// Levels are checked at load: a level whose row or rule row is missing, whose
// targets repeat a food or name an unknown one, or whose rule deals an
// unknown food is refused (an error line, and GetLevelTargets gives none),
// and a LoopLevel outside 1..levels falls back to 1. Main thread only.
#include "game/board/ReadyPlateRule.h"
#include "game/config/AINameConfig.h"
#include "game/config/AINameLangeType.h"
#include "game/config/ChallengeAIInfoConfig.h"
#include "game/config/ChallengeRandomConfig.h"
#include "game/config/ComboConfig.h"
#include "game/config/CountryConfigConfig.h"
#include "game/config/FoodInfoConfig.h"
#include "game/config/HeadAINameConfigConfig.h"
#include "game/config/LargeNumConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelTypeConfig.h"
#include "game/config/NewRankSettingConfig.h"
#include "game/config/NewSkinConfig.h"
#include "game/config/RandomData.h"
#include "game/config/RankSubConfig.h"
#include "game/config/RefreshRuleConfig.h"
#include "game/config/RewardConfig.h"
#include "game/config/SettingConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/ShopItemConfig.h"
#include "game/config/UIMonitorConfigConfig.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Framework {
class ResourcesInfo;
}

namespace Proj_vemt {

class ConfigMgr {
public:
    template <class T> using Table = Framework::ConfigRead::Table<T>;
    using SkinTable = std::map<int, NewSkinConfig>;
    // One level target: food type id (9999 any food) and count to clear.
    using LevelTarget = std::pair<int, int>;
    static constexpr int AnyFoodTarget = 9999;

    static ConfigMgr& Instance();
    // Forgets the manager: the next Instance() is fresh and unloaded.
    static void ExitGameGotoOtherGame();

    // ---- loading -----------------------------------------------------------
    void SetConfigABRes(std::shared_ptr<Framework::ResourcesInfo> res);
    void Initialize();
    bool IsInitialize = false;

    // ---- tables --------------------------------------------------------------
    Table<AINameConfig> dicAIName;
    Table<LevelTypeConfig> dicLevelType;
    Table<LevelConfig> dicLevel;
    Table<RefreshRuleConfig> dicRefreshRule;
    Table<ShopConfig> dicShop;
    Table<ShopItemConfig> dicShopItem;
    Table<CountryConfigConfig> dicCountryConfig;
    Table<HeadAINameConfigConfig> dicHeadAINameConfig;
    Table<RewardConfig> dicReward;
    Table<RankSubConfig> dicRankSub;
    Table<UIMonitorConfigConfig> dicUIMonitorConfig;
    Table<LargeNumConfig> dicLargeNum;
    Table<NewSkinConfig> dicNewSkin;
    Table<ChallengeAIInfoConfig> dicChallengeAIInfo;
    Table<ChallengeRandomConfig> dicChallengeRandom;
    Table<ComboConfig> dicCombo;
    Table<FoodInfoConfig> dicFoodInfo;
    SettingConfig settingConfig;
    NewRankSettingConfig newRankSettingConfig;

    // ---- derived members -------------------------------------------------------
    SkinTable headSkinConfig, headFrameSkinConfig;
    SkinTable cupSkinConfig, ballSkinConfig, bgSkinConfig; // made, left empty
    std::map<AINameLangeType, std::vector<std::string>> aiNames;
    std::vector<RandomData> nameRandomList, countryRandomList;
    std::vector<int> aiRandomHeadResIdList, aiRandomHeadFrameResIdList;

    // ---- lookups -----------------------------------------------------------------
    // The step with this id, else step 1; null when neither exists.
    const IRSub* GetCurRankSubConfig(int id) const;
    int GetCurRankSubCount() const { return static_cast<int>(dicRankSub.size()); }
    // The rank a new player starts at (0 without rank steps).
    int PlayerInitRank() const;
    static int GetDefaultSkinId(const SkinTable& skins);
    // Sprite name of a random coin head / head frame ("" when there is none).
    std::string GetAIRandomHeadName() const;
    std::string GetAIRandomHeadFrameName() const;

    // The checked targets of a level, in rule order; none for a refused or
    // unknown level.
    std::optional<std::vector<LevelTarget>> GetLevelTargets(int levelId) const;
    bool IsLevelPlayable(int levelId) const { return GetLevelTargets(levelId).has_value(); }
    // The ready-area columns of a rule row; none when the rule is absent.
    std::optional<ReadyPlateRule> GetReadyPlateRule(int ruleId) const;

private:
    ConfigMgr() = default;
    void SplitSkinConfigs();
    void BuildAINames();
    void GetLargeNumSymbols() const;
    void BuildNameRandomList();
    void BuildCountryRandomList();
    void BuildAIRandomHeadLists();
    void CheckLevels();
    std::optional<std::string> LevelFault(int levelId) const;
    void CheckLoopLevel();

    std::set<int> refusedLevels_;
    static std::unique_ptr<ConfigMgr> instance_;
};

} // namespace Proj_vemt
