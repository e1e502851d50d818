// The authored configuration tables read through ConfigRead into ConfigMgr,
// the lookups built from them, and the level checks made at load.
#include "tests/game/config/ConfigTestSupport.h"

#include "game/config/ConfigMgr.h"
#include "game/items/GameItemConfig.h"
#include "game/items/GamePackageConfig.h"
#include "game/items/GameProductConfig.h"
#include "game/items/GameRewardConfig.h"

#include <gtest/gtest.h>
#include <cctype>
#include <set>

using namespace Proj_vemt;
using GameConfigTest::ConfigBundle;

namespace {

// prefix followed by exactly two digits ("head_07").
bool IsSpriteName(const std::string& name, const std::string& prefix) {
    // The length is checked first, which keeps both index reads inside the string and also rejects
    // "head_frame_07" for the prefix "head_". The casts are needed because std::isdigit is
    // undefined for negative char values.
    return name.size() == prefix.size() + 2 && name.rfind(prefix, 0) == 0 && std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]));
}

// A set, so the order in which an object lists its members plays no part in the comparisons.
std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// Every row of the authored table has exactly the row class's columns, and
// the ids rise strictly in file order (unique, and the sorted table iterates
// in file order).
template <class T> void CheckAuthoredTable() {
    SCOPED_TRACE(T::TableName);
    const auto tables = GameConfigTest::AuthoredTables();
    // Checked before at(), which would throw for an unknown name and hide which table is missing.
    ASSERT_TRUE(tables.count(T::TableName));
    const auto json = nlohmann::json::parse(tables.at(T::TableName));
    // Serialising a default-made row yields the column names the class knows. A column added on
    // one side alone, in the class or in the file, then shows up as a difference.
    const std::set<std::string> columns = Keys(nlohmann::json(T{}));
    ASSERT_TRUE(json.contains("Datas"));
    // With no rows the loop below would check nothing and still pass.
    ASSERT_FALSE(json["Datas"].empty());
    // Empty until the first row has been read, as that one has no predecessor to compare with.
    std::optional<Framework::ConfigKey> previous;
    for (const auto& row : json["Datas"]) {
        EXPECT_EQ(Keys(row), columns) << row.dump();
        const Framework::ConfigKey key = row.template get<T>().UniqueID();
        if (previous) {
            // Strictly less: 301 followed by 302 passes, while a repeated 301 fails just as a
            // falling id does.
            EXPECT_LT(*previous, key) << row.dump();
        }
        previous = key;
    }
}

// For tables that are a single object with no "Datas" list, so the columns sit at the top level
// and there are no ids to order.
template <class T> void CheckAuthoredRecord() {
    SCOPED_TRACE(T::TableName);
    const auto json = nlohmann::json::parse(GameConfigTest::AuthoredTables().at(T::TableName));
    EXPECT_EQ(Keys(json), Keys(nlohmann::json(T{})));
}

TEST(ConfigTables, AuthoredColumnsMatchTheRowClassesAndIdsRise) {
    CheckAuthoredTable<AINameConfig>();
    CheckAuthoredTable<ChallengeAIInfoConfig>();
    CheckAuthoredTable<ChallengeRandomConfig>();
    CheckAuthoredTable<ComboConfig>();
    CheckAuthoredTable<CountryConfigConfig>();
    CheckAuthoredTable<FoodInfoConfig>();
    CheckAuthoredTable<HeadAINameConfigConfig>();
    CheckAuthoredTable<LargeNumConfig>();
    CheckAuthoredTable<LevelConfig>();
    CheckAuthoredTable<LevelTypeConfig>();
    CheckAuthoredTable<NewSkinConfig>();
    CheckAuthoredTable<RankSubConfig>();
    CheckAuthoredTable<RefreshRuleConfig>();
    CheckAuthoredTable<RewardConfig>();
    CheckAuthoredTable<ShopConfig>();
    CheckAuthoredTable<ShopItemConfig>();
    CheckAuthoredTable<UIMonitorConfigConfig>();
    CheckAuthoredTable<ItemModule::GameItemConfig>();
    CheckAuthoredTable<ItemModule::GamePackageConfig>();
    CheckAuthoredTable<ItemModule::GameRewardConfig>();
    CheckAuthoredTable<ItemModule::GameProductConfig>();
    CheckAuthoredRecord<SettingConfig>();
    CheckAuthoredRecord<NewRankSettingConfig>();
}

TEST(ConfigTables, EveryAuthoredTableLoadsWithoutAnError) {
    ConfigBundle bundle;
    ConfigMgr& config = bundle.Loaded();
    EXPECT_TRUE(config.IsInitialize);
    EXPECT_TRUE(bundle.errors.empty()) << bundle.errors.front();
    EXPECT_TRUE(Framework::ConfigRead::IsUserJsonUtility);
    EXPECT_TRUE(Framework::ConfigRead::LoadComplete());
    // Pairs each table's name with the size of its map, so one loop can compare them with the
    // authored rows. A map keyed by id comes out smaller than the file when two rows share an id.
    const std::pair<const char*, std::size_t> sizes[] = {
        {"AINameConfig", config.dicAIName.size()},
        {"LevelTypeConfig", config.dicLevelType.size()},
        {"LevelConfig", config.dicLevel.size()},
        {"RefreshRuleConfig", config.dicRefreshRule.size()},
        {"ShopConfig", config.dicShop.size()},
        {"ShopItemConfig", config.dicShopItem.size()},
        {"CountryConfigConfig", config.dicCountryConfig.size()},
        {"HeadAINameConfigConfig", config.dicHeadAINameConfig.size()},
        {"RewardConfig", config.dicReward.size()},
        {"RankSubConfig", config.dicRankSub.size()},
        {"UIMonitorConfigConfig", config.dicUIMonitorConfig.size()},
        {"LargeNumConfig", config.dicLargeNum.size()},
        {"NewSkinConfig", config.dicNewSkin.size()},
        {"ChallengeAIInfoConfig", config.dicChallengeAIInfo.size()},
        {"ChallengeRandomConfig", config.dicChallengeRandom.size()},
        {"ComboConfig", config.dicCombo.size()},
        {"FoodInfoConfig", config.dicFoodInfo.size()},
    };
    const auto authored = GameConfigTest::AuthoredTables();
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(size, nlohmann::json::parse(authored.at(name))["Datas"].size());
    }
    // A fixed number, unlike the comparisons above, which would still agree if rows were lost from
    // the file itself.
    EXPECT_EQ(config.dicLevel.size(), 120u);
    // The values other code depends on.
    EXPECT_EQ(config.settingConfig.LoopLevel, 21);
    EXPECT_EQ(config.settingConfig.ReviveGoldCost, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(config.settingConfig.InitGoldCount, 100);
    EXPECT_DOUBLE_EQ(config.settingConfig.moveSpeed, 0.18);
    EXPECT_EQ(config.newRankSettingConfig.rankDownLimit, 500);
    EXPECT_EQ(config.newRankSettingConfig.GM_RankGapRe, (std::vector<int>{1, 3}));
}

TEST(ConfigTables, InitializeTwiceLoadsOnce) {
    ConfigBundle bundle;
    bundle.Loaded();
    // Taken after the first load, so any further read would raise it.
    const int started = Framework::ConfigRead::readsStarted();
    // Turned off by hand to show that the second call still does part of its work: the flag is
    // back on afterwards although no table is read again.
    Framework::ConfigRead::IsUserJsonUtility = false;
    ConfigMgr& config = bundle.Loaded();
    EXPECT_EQ(Framework::ConfigRead::readsStarted(), started);
    EXPECT_TRUE(Framework::ConfigRead::IsUserJsonUtility);
    EXPECT_EQ(config.dicLevel.size(), 120u);
    EXPECT_TRUE(bundle.errors.empty());
}

TEST(ConfigTables, DerivedLookupsOfTheAuthoredTables) {
    ConfigBundle bundle;
    ConfigMgr& config = bundle.Loaded();

    // The skin table is split by skinType, 4 for heads and 5 for frames. The sum below proves that
    // no authored row is in neither map, and so the other three maps are empty.
    for (const auto& [id, skin] : config.headSkinConfig) EXPECT_EQ(skin.skinType, 4) << id;
    for (const auto& [id, skin] : config.headFrameSkinConfig) EXPECT_EQ(skin.skinType, 5) << id;
    EXPECT_EQ(config.headSkinConfig.size() + config.headFrameSkinConfig.size(), config.dicNewSkin.size());
    EXPECT_TRUE(config.cupSkinConfig.empty() && config.ballSkinConfig.empty() && config.bgSkinConfig.empty());
    EXPECT_EQ(ConfigMgr::GetDefaultSkinId(config.headSkinConfig), 301);
    EXPECT_EQ(ConfigMgr::GetDefaultSkinId(config.headFrameSkinConfig), 401);

    // Rebuilds the expected list from the map: heads with unlockType 0, by resIndex, in id order.
    // The comparison covers the order as well.
    std::vector<int> coinHeads;
    for (const auto& [id, skin] : config.headSkinConfig)
        if (skin.unlockType == 0) coinHeads.push_back(skin.resIndex);
    EXPECT_EQ(config.aiRandomHeadResIdList, coinHeads);
    // The pick is random, so its form is checked and not its value.
    EXPECT_TRUE(IsSpriteName(config.GetAIRandomHeadName(), "head_"));
    EXPECT_TRUE(IsSpriteName(config.GetAIRandomHeadFrameName(), "head_frame_"));

    // Names of a language are distinct; VI has no column.
    EXPECT_EQ(config.aiNames.at(AINameLangeType::EN).size(), config.dicAIName.size());
    EXPECT_FALSE(config.aiNames.count(AINameLangeType::VI));
    for (const auto& entry : config.nameRandomList) EXPECT_GT(entry.Weight, 0);
    EXPECT_FALSE(config.countryRandomList.empty());

    EXPECT_EQ(config.GetCurRankSubConfig(0)->Interface_id(), 1);
    EXPECT_EQ(config.PlayerInitRank(), 20000);

    // Each target is a food and a count: two of 1001 and one of 1002.
    EXPECT_EQ(config.GetLevelTargets(1), (std::vector<ConfigMgr::LevelTarget>{{1001, 2}, {1002, 1}}));
    // Both ends of the range are covered: 1 and 120 are playable and 121, one past the last row,
    // is not.
    for (int level = 1; level <= 120; ++level) EXPECT_TRUE(config.IsLevelPlayable(level)) << level;
    EXPECT_FALSE(config.IsLevelPlayable(121));
    const auto rule = config.GetReadyPlateRule(1);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->type, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(rule->numWeight, (std::vector<int>{10, 40, 40, 10}));
    EXPECT_EQ(rule->typeWeight, (std::vector<int>{60, 40, 0}));
    EXPECT_EQ(rule->pr, 0);
    // An unknown number gives an empty result and not a default rule.
    EXPECT_FALSE(config.GetReadyPlateRule(9999));
}

TEST(ConfigTables, DerivedListsLeaveOutWhatTheyShould) {
    // The given texts replace the authored tables of the same name; the other tables load as
    // authored.
    ConfigBundle bundle({{"HeadAINameConfigConfig", R"({"Datas":[{"id":2,"randomWeigInA":0,"randomWeigInG":5},{"id":3,"randomWeigInA":7,"randomWeigInG":0}]})"},
                         {"NewSkinConfig", R"({"Datas":[{"id":201,"skinType":2,"rawIndex":1,"unlockType":0,"unlockParam":0,"resIndex":1,"typeParam":0},
                                                       {"id":301,"skinType":4,"rawIndex":1,"unlockType":0,"unlockParam":500,"resIndex":3,"typeParam":0},
                                                       {"id":302,"skinType":4,"rawIndex":2,"unlockType":1,"unlockParam":4,"resIndex":3,"typeParam":0}]})"}});
    ConfigMgr& config = bundle.Loaded();
    // Row 2 has weight 0 in randomWeigInA and 5 in randomWeigInG, row 3 has 7 and 0. Row 3 alone
    // is kept, so the first of the two columns decides.
    ASSERT_EQ(config.nameRandomList.size(), 1u);
    EXPECT_EQ(config.nameRandomList[0].id, 3);
    EXPECT_EQ(config.headSkinConfig.size(), 2u); // the skinType 2 row is in no map
    // Neither head qualifies as the default, with unlockParam 500 and 4, so the result is 0.
    EXPECT_EQ(ConfigMgr::GetDefaultSkinId(config.headSkinConfig), 0);
    // Both heads use resIndex 3, but 302 has unlockType 1 and is left out, so the 3 appears once.
    // With a single entry the random name below is certain to be "head_03".
    EXPECT_EQ(config.aiRandomHeadResIdList, (std::vector<int>{3}));
    EXPECT_EQ(config.GetAIRandomHeadName(), "head_03");
    EXPECT_EQ(config.GetAIRandomHeadFrameName(), ""); // no frames: an error, not a crash
    EXPECT_EQ(bundle.ErrorsWith("head frame"), 1);

    // The default goes by unlockParam and not by the lowest id: 301 asks for 500 and is passed
    // over, while 302 keeps its initial value and is chosen.
    ConfigMgr::SkinTable skins;
    skins[301].id = 301, skins[301].unlockParam = 500;
    skins[302].id = 302;
    EXPECT_EQ(ConfigMgr::GetDefaultSkinId(skins), 302);
}

TEST(ConfigTables, TextBeforeTheFirstBraceIsIgnored) {
    const auto authored = GameConfigTest::AuthoredTables();
    // The three bytes are the UTF-8 byte order mark, followed by a comment line; neither is valid
    // at the start of JSON for a plain reader that skips no comments.
    ConfigBundle bundle({{"ComboConfig", "\xEF\xBB\xBF// combo steps\n" + authored.at("ComboConfig")}});
    ConfigMgr& config = bundle.Loaded();
    EXPECT_EQ(config.dicCombo.size(), nlohmann::json::parse(authored.at("ComboConfig"))["Datas"].size());
    EXPECT_TRUE(bundle.errors.empty());
}

// ---- level checks at load ------------------------------------------------------

constexpr const char* kThreeLevels =
    R"({"Datas":[{"id":1,"goldReward":20,"ruleId":1,"ProgressRewardId":[]},{"id":2,"goldReward":20,"ruleId":2,"ProgressRewardId":[]},{"id":3,"goldReward":20,"ruleId":3,"ProgressRewardId":[]}]})";

// Builds three rules of which the second alone varies. Rule 3 targets food 9999, which is not
// among the foods it deals, and level 3 must still be accepted with it.
std::string Rules(const std::string& secondTargets, const std::string& secondFoods = "[1001,1002]") {
    return R"({"Datas":[{"id":1,"type":[1001,1002],"targetNum":[{"datas":[1001,2]}],"typeWeight":[60,40],"numWeight":[10,40],"pr":0},)"
           R"({"id":2,"type":)" + secondFoods + R"(,"targetNum":)" + secondTargets + R"(,"typeWeight":[60,40],"numWeight":[10,40],"pr":0},)"
           R"({"id":3,"type":[1001,1002],"targetNum":[{"datas":[9999,5]}],"typeWeight":[60,40],"numWeight":[10,40],"pr":0}]})";
}

TEST(ConfigTables, BadLevelsAreRefusedAtLoadWithAnErrorLine) {
    // Each case spoils level 2, through its own row or its rule, while levels 1 and 3 stay usable
    // on either side. The fault is a part of the expected error line.
    struct Case {
        const char* name;
        std::string levels;
        std::string rules;
        const char* fault;
    } cases[] = {
        {"rule row missing", R"({"Datas":[{"id":1,"goldReward":20,"ruleId":1,"ProgressRewardId":[]},{"id":2,"goldReward":20,"ruleId":77,"ProgressRewardId":[]},{"id":3,"goldReward":20,"ruleId":3,"ProgressRewardId":[]}]})",
         Rules(R"([{"datas":[1002,1]}])"), "rule 77 is not in RefreshRuleConfig"},
        {"food repeated in the targets", kThreeLevels, Rules(R"([{"datas":[1001,2]},{"datas":[1001,1]}])"), "names target food 1001 twice"},
        {"target food not a food", kThreeLevels, Rules(R"([{"datas":[1077,2]}])"), "targets food 1077"},
        {"target without a count", kThreeLevels, Rules(R"([{"datas":[1001]}])"), "not [food, count > 0]"},
        {"no targets", kThreeLevels, Rules("[]"), "has no targets"},
        {"dealt food not a food", kThreeLevels, Rules(R"([{"datas":[1001,1]}])", "[1001,1099]"), "deals food 1099"},
        {"level row missing", R"({"Datas":[{"id":1,"goldReward":20,"ruleId":1,"ProgressRewardId":[]},{"id":3,"goldReward":20,"ruleId":3,"ProgressRewardId":[]},{"id":4,"goldReward":20,"ruleId":3,"ProgressRewardId":[]}]})",
         Rules(R"([{"datas":[1002,1]}])"), "no row in LevelConfig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are replaced together, because a level finds its rule through ruleId.
        ConfigBundle bundle({{"LevelConfig", c.levels}, {"RefreshRuleConfig", c.rules}});
        ConfigMgr& config = bundle.Loaded();
        EXPECT_FALSE(config.GetLevelTargets(2));
        // Exactly one refusal per fault: a level must not be reported twice.
        EXPECT_EQ(bundle.ErrorsWith("level 2 refused"), 1);
        EXPECT_EQ(bundle.ErrorsWith(c.fault), 1);
        // The neighbours are checked as well, so that one bad level does not stop the checks or
        // take the others with it.
        EXPECT_TRUE(config.IsLevelPlayable(1));
        EXPECT_EQ(config.GetLevelTargets(3), (std::vector<ConfigMgr::LevelTarget>{{9999, 5}}));
    }
}

TEST(ConfigTables, LoopLevelOutsideTheLevelsFallsBackToOne) {
    const std::string setting = GameConfigTest::AuthoredTables().at("SettingConfig");
    // The valid range is 1 to 120, the authored levels. 0, 121 and -4 fall outside and become 1
    // with one error. The values "1" and "0" both end as 1, so the error count is what tells them
    // apart.
    struct Case {
        const char* loopLevel;
        int expected;
        int errors;
    } cases[] = {{"21", 21, 0}, {"120", 120, 0}, {"1", 1, 0}, {"0", 1, 1}, {"121", 1, 1}, {"-4", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loopLevel);
        std::string text = setting;
        const std::string authored = "\"LoopLevel\":21";
        // If the authored value changes, this stops the test with a clear message; otherwise
        // replace() would be given npos and throw.
        ASSERT_NE(text.find(authored), std::string::npos);
        // Swaps the number in the text and leaves the other settings as authored: with "121" the
        // member reads "LoopLevel":121.
        text.replace(text.find(authored), authored.size(), std::string("\"LoopLevel\":") + c.loopLevel);
        ConfigBundle bundle({{"SettingConfig", text}});
        EXPECT_EQ(bundle.Loaded().settingConfig.LoopLevel, c.expected);
        EXPECT_EQ(bundle.ErrorsWith("LoopLevel"), c.errors);
    }
}

TEST(ConfigTables, MissingTablesAreLoggedAndLoadingGoesOn) {
    // A nullopt takes the table out of the bundle, in contrast to a table that is present but
    // empty.
    ConfigBundle bundle({{"ComboConfig", std::nullopt}, {"SettingConfig", std::nullopt}});
    ConfigMgr& config = bundle.Loaded();
    EXPECT_TRUE(config.IsInitialize);
    EXPECT_TRUE(config.dicCombo.empty());
    // A table that is present still loads in full next to the missing ones.
    EXPECT_EQ(config.dicFoodInfo.size(), 8u);
    // The message says that the configuration file does not exist, followed by the table's name;
    // one line is expected per missing table.
    EXPECT_EQ(bundle.ErrorsWith("配置文件不存在ComboConfig"), 1);
    EXPECT_EQ(bundle.ErrorsWith("配置文件不存在SettingConfig"), 1);
    // Without settings the loop level is 0, which the check turns into 1.
    EXPECT_EQ(config.settingConfig.LoopLevel, 1);
    // A missing table still counts as finished, so code that waits for loading to complete is not
    // held up.
    EXPECT_TRUE(Framework::ConfigRead::LoadComplete());
}

} // namespace
