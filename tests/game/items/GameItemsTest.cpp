// The game's items: the factories by kind, package draws, packages opened at
// once or by hand, counted items in use, and the item data manager as host.
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/sdk/SdkTestHost.h"
#include "tests/support/ErrorLines.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/random/RandomHelper.h"
#include "data/files/FileCipher.h"
#include "game/items/ConfigHelper.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemManager.h"
#include "game/items/factories/GameFactoryBase.h"
#include "game/items/kinds/PackageItemBase.h"
#include "game/items/kinds/VirtualItemBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <typeinfo>

using namespace Proj_vemt::Item;
using ItemModule::GlobalItemManager;
using ItemModule::RewardData;

namespace {

// The ids join the tables below: each package row names its draw table through paramInt, so 1101
// draws from package 1 while 1102 and 1103 both draw from package 2. A new item needs a constant
// here and a row in GameItemConfig.
constexpr int Gold = 1000, Diamond = 1001, AutoPackage = 1101, ManualPackage = 1102, TwoEntryPackage = 1103;

// Wraps the rows in an object with the one key Datas, which is the outer shape every table below
// has, the reward row included.
std::string Rows(const nlohmann::json& rows) { return nlohmann::json{{"Datas", rows}}.dump(); }

// Package 1: a slot that always pays 10 gold and one that never pays.
// Package 2: a slot that draws three times from a group of two entries.
std::map<std::string, std::optional<std::string>> ItemTables() {
    // A draw follows paramInt to packageId, that row's rewardId to GameRewardConfig, and from
    // there to itemId. Each itemCountMin equals its itemCountMax, so the amounts in the tests are
    // exact and chance can affect no more than which entry is picked.
    return {
        {"GameItemConfig", Rows({{{"id", Gold}, {"type1", 1}, {"type2", 1}},
                                 {{"id", Diamond}, {"type1", 1}, {"type2", 2}},
                                 {{"id", 1002}, {"type1", 1}, {"type2", 3}},
                                 {{"id", AutoPackage}, {"type1", 2}, {"type2", 1}, {"paramInt", 1}},
                                 {{"id", ManualPackage}, {"type1", 2}, {"type2", 2}, {"paramInt", 2}},
                                 {{"id", TwoEntryPackage}, {"type1", 2}, {"type2", 1}, {"paramInt", 2}},
                                 {{"id", 1200}, {"type1", 3}, {"type2", 1}}})},
        {"GamePackageConfig",
         Rows({{{"packageRewardId", 101}, {"packageId", 1}, {"rewardId", 1}, {"rewardRandom", 10000}, {"rewardItemCount", 1}},
               {{"packageRewardId", 102}, {"packageId", 1}, {"rewardId", 2}, {"rewardRandom", 0}, {"rewardItemCount", 1}},
               {{"packageRewardId", 201}, {"packageId", 2}, {"rewardId", 3}, {"rewardRandom", 10000}, {"rewardItemCount", 3}}})},
        {"GameRewardConfig",
         Rows({{{"rewardItemId", 1}, {"rewardId", 1}, {"itemId", Gold}, {"itemCountMin", 10}, {"itemCountMax", 10}, {"weight", 1}},
               {{"rewardItemId", 2}, {"rewardId", 2}, {"itemId", Diamond}, {"itemCountMin", 5}, {"itemCountMax", 5}, {"weight", 1}},
               {{"rewardItemId", 3}, {"rewardId", 3}, {"itemId", Gold}, {"itemCountMin", 1}, {"itemCountMax", 1}, {"weight", 5}, {"rewardOrder", 1}},
               {{"rewardItemId", 4}, {"rewardId", 3}, {"itemId", Diamond}, {"itemCountMin", 2}, {"itemCountMax", 2}, {"weight", 5}, {"rewardOrder", 2}}})},
        // A reward row as the sign-in, the settle milestones and the shop grant it.
        {"RewardConfig", nlohmann::json{{"Datas", {{{"rewardId", 9001}, {"rewardType", 1},
                                                   {"rewardItems", {{{"datas", {AutoPackage, 2}}}, {{"datas", {Diamond, 3}}}}}}}}}.dump()},
    };
}

// Shared start for the item tests: loaded tables, a seeded generator, a running item manager and a
// record of each use event as item id and amount.
class GameItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the factories look up an item's row by its id, so nothing can be
        // made until the tables are in.
        bundle.Loaded();
        // A fixed seed makes the draws the same on each run, so a failure can be repeated.
        Framework::RandomHelper::Seed(7);
        // Argument 0 is read as a 32-bit item id and argument 1 as a 64-bit amount; a sender that
        // changes either type or their order breaks the tests here.
        Framework::MsgDispatcher::AddEventListener(ItemModule::ItemConst::Item_Use, [this](const Framework::EventArgs* args) {
            uses.push_back({(*args)[0].Get<int>(), (*args)[1].Get<std::int64_t>()});
        });
        // From here on the tests reach the global manager through items() without starting it
        // themselves.
        host.UpdateDataCallBack("");
    }
    // The listener holds a pointer to this fixture, so it has to go before the fixture does;
    // otherwise a use event in a later test would write into a destroyed vector.
    void TearDown() override { Framework::MsgDispatcher::ClearEvent(); }

    // Gives a null pointer when the row is missing or its kind is unknown, so tests that
    // dereference the result at once must pass an id known to have a factory.
    std::shared_ptr<ItemModule::ItemBase> Make(int id) { return FactoryBase(id).Produce(); }
    std::int64_t Count(int id) const { return items().GetItemCount(id); }
    GlobalItemManager& items() const { return GlobalItemManager::Instance(); }

    SdkTesting::SdkTestHost sdk;
    GameConfigTest::ConfigBundle bundle{ItemTables()};
    ItemManager host;
    std::vector<std::pair<int, std::int64_t>> uses;
};

// The class is compared exactly: a class derived from the expected one would fail too.
TEST_F(GameItemsTest, FactoriesMakeTheKindOfTheRow) {
    struct Case {
        int id;
        const std::type_info* kind;
    };
    // A null kind means that no item may come back.
    const Case cases[] = {
        {Gold, &typeid(VirtualItem_Gold)}, {Diamond, &typeid(VirtualItem_Diamond)},
        {AutoPackage, &typeid(PackageItem_OpenAuto)}, {ManualPackage, &typeid(PackageItem_OepnManual)},
        {1002, nullptr}, // virtual item of an unknown sub-kind
        {1200, nullptr}, // unknown kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto item = Make(c.id);
        if (!c.kind) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        // typeid reports the dynamic class when given a reference to a polymorphic object. Naming
        // the reference first keeps the shared pointer's dereference out of the typeid operand.
        const ItemModule::ItemBase& made = *item;
        EXPECT_EQ(typeid(made), *c.kind);
    }
    // Collected from here on, so that the line checked below comes from the id without a row and
    // not from the two unknown kinds above.
    Testing::ErrorLines errors;
    EXPECT_FALSE(Make(4242));
    EXPECT_TRUE(errors.Contains("无法创建当前道具 id :4242"));
}

TEST_F(GameItemsTest, DrawsRollEverySlotForEveryPackage) {
    // The cast gives null for an item that is not a package, and the assertion then stops the test
    // before the pointer is used.
    auto automatic = std::dynamic_pointer_cast<PackageItemBase>(Make(AutoPackage));
    ASSERT_TRUE(automatic);
    // The always-paying slot pays each time; the never-paying one never does.
    EXPECT_EQ(automatic->ItemToReward(3), (std::vector<RewardData>(3, RewardData(Gold, 10, 0))));
    EXPECT_TRUE(automatic->ItemToReward(0).empty());

    // Three picks from two entries pay each entry once per package.
    auto twoEntries = std::dynamic_pointer_cast<PackageItemBase>(Make(TwoEntryPackage));
    // One package gives 2 rewards and three give 6, made up of 3 gold and 3 diamond rewards. The
    // three picks of a slot are thus not three rewards, as the table has no more than two entries
    // to give.
    for (int packages : {1, 3}) {
        SCOPED_TRACE(packages);
        const auto rewards = twoEntries->ItemToReward(packages);
        ASSERT_EQ(rewards.size(), 2u * packages);
        // The third value is the rewardOrder of the drawn row, 1 for gold and 2 for diamonds; the
        // rows of package 1 have none and give 0.
        EXPECT_EQ(std::count(rewards.begin(), rewards.end(), RewardData(Gold, 1, 1)), packages);
        EXPECT_EQ(std::count(rewards.begin(), rewards.end(), RewardData(Diamond, 2, 2)), packages);
    }
}

TEST_F(GameItemsTest, AnAutomaticPackageOpensWhenGrantedAndIsNotCounted) {
    // Two packages at 10 gold each make 20 gold, announced as one use event with amount 2 rather
    // than two events.
    Make(AutoPackage)->AddItem(2);
    EXPECT_EQ(uses, (std::vector<std::pair<int, std::int64_t>>{{AutoPackage, 2}}));
    EXPECT_EQ(Count(Gold), 20);
    EXPECT_EQ(Count(AutoPackage), 0);
}

TEST_F(GameItemsTest, AnAutomaticPackageInARewardRowOpensAndIsNotCounted) {
    // Row 9001 lists 2 automatic packages and 3 diamonds. The packages must open on this path as
    // they do in AddItem, while the diamonds are simply counted.
    Proj_vemt::ConfigHelper::GetRewardByRewardID(9001);
    EXPECT_EQ(uses, (std::vector<std::pair<int, std::int64_t>>{{AutoPackage, 2}}));
    EXPECT_EQ(Count(Gold), 20);
    EXPECT_EQ(Count(Diamond), 3);
    EXPECT_EQ(Count(AutoPackage), 0);
}

TEST_F(GameItemsTest, AManualPackageGrantCountsADrawNotThePackage) {
    // Adding one manual package pays one draw of package 2, 1 gold and 2 diamonds. No use event is
    // sent and the package count stays at 0, which sets this path apart from Use.
    Make(ManualPackage)->AddItem(1);
    EXPECT_TRUE(uses.empty());
    EXPECT_EQ(Count(Gold), 1);
    EXPECT_EQ(Count(Diamond), 2);
    EXPECT_EQ(Count(ManualPackage), 0);
}

TEST_F(GameItemsTest, EveryPackageUseSpendsHeldPackagesOrIsRefused) {
    Testing::ErrorLines errors;
    struct Case {
        int package;
        std::int64_t held, used;
        bool opened;
    };
    // A use opens when the amount is above 0 and no larger than the holding. Using 3 with 1 held
    // is refused whole instead of opening the one, and using 0 is refused even though one is held.
    const Case cases[] = {
        {ManualPackage, 0, 1, false}, {ManualPackage, 2, 1, true}, {ManualPackage, 2, 2, true},
        {ManualPackage, 1, 3, false}, {ManualPackage, 1, 0, false},
        {AutoPackage, 0, 1, false}, {AutoPackage, 1, 1, true}, // an automatic one held as a count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("package " + std::to_string(c.package) + " held " + std::to_string(c.held) + " used " + std::to_string(c.used));
        // The holding is set directly because AddItem would pay the draw and leave no package to
        // use. All cases share one manager, so the gold and diamonds of the case before are reset
        // as well.
        items().SetItem(c.package, c.held);
        items().SetItem(Gold, 0);
        items().SetItem(Diamond, 0);
        uses.clear();
        errors.lines.clear();
        Make(c.package)->Use(c.used);
        // An opened use leaves the difference, for example 2 - 1 = 1; a refused one leaves the
        // holding as it was.
        EXPECT_EQ(Count(c.package), c.opened ? c.held - c.used : c.held);
        EXPECT_EQ(uses.size(), c.opened ? 1u : 0u);
        // Gold serves as the sign of an opening because both draw tables pay it each time: 10 from
        // package 1 and 1 from package 2.
        EXPECT_EQ(Count(Gold) > 0, c.opened);
        EXPECT_EQ(errors.Contains("礼包使用失败"), !c.opened);
    }
}

TEST_F(GameItemsTest, ACountedItemInUseIsSpentOrRefused) {
    items().SetItem(Gold, 30);
    Make(Gold)->Use(10);
    EXPECT_EQ(Count(Gold), 20);
    EXPECT_EQ(uses.size(), 1u);
    Testing::ErrorLines errors;
    // 50 is more than the 20 left. The use is refused whole, not cut down to 20, and it sends no
    // second event.
    Make(Gold)->Use(50);
    EXPECT_EQ(Count(Gold), 20);
    EXPECT_EQ(uses.size(), 1u);
    EXPECT_TRUE(errors.Contains("道具使用失败"));
}

TEST_F(GameItemsTest, TheItemManagerHostsTheGlobalManagerAndLogsGrantsAndCosts) {
    // The gold runs 5 - 3 = 2, and the automatic package adds 10 to reach the 12 checked below.
    // The log lines show the id, then the amount of that change and not the new count.
    items().AddRewards({{Gold, 5, 0}});
    EXPECT_EQ(sdk.Count("获得了道具: 1000 - 5"), 1);
    EXPECT_TRUE(items().TryExpendReward({{Gold, 3, 0}}));
    EXPECT_EQ(sdk.Count("消耗了道具: 1000 - 3"), 1);
    // Grants through item objects reach the game's factories.
    items().AddRewardsByItemSelf({{AutoPackage, 1, 0}});
    EXPECT_EQ(Count(Gold), 12);

    host.OnSave();
    // A second manager reads the record back, so the text has to come from what OnSave stored and
    // not from a member of the first.
    ItemManager again;
    const std::string saved = again.ReadLocalData();
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test: the record must open with saveTimestamp.
    EXPECT_EQ(saved.rfind("{\"saveTimestamp\":", 0), 0u) << saved;
    again.UpdateDataCallBack(saved);
    EXPECT_EQ(Count(Gold), 12);
}

// Whatever makes the record unreadable, the file is kept aside with an error
// line and the next save leaves that copy alone.
TEST_F(GameItemsTest, AnUnreadableItemRecordIsKeptAsideBeforeTheNextSave) {
    const std::string file = Framework::FileCipher::DataFilePath("ItemManager", true);
    // Three ways to be unreadable: a record cut off in the middle, well-formed JSON with text
    // where a number belongs, and text that is no JSON.
    for (const char* text : {R"({"saveTimestamp":17,"itemUserDatas":[{"itemId":1000,"itemC)", R"({"saveTimestamp":"soon"})", "[tru]"}) {
        SCOPED_TRACE(text);
        // Each round must make its own copy, so the one left by the round before is removed. On
        // the first round there may be none, which remove accepts without an error.
        std::filesystem::remove(file + ".bad");
        host.SaveLocalData(text);
        // The bytes are read back from disk instead of compared with text, so the check holds
        // whatever form SaveLocalData stores the text in.
        const std::string damaged = Framework::Testing::ReadAll(file);
        Testing::ErrorLines errors;
        ItemManager fresh;
        fresh.UpdataData(false);
        EXPECT_EQ(Count(Gold), 0);
        EXPECT_TRUE(errors.Contains("ItemManager: the saved item record"));
        EXPECT_EQ(Framework::Testing::ReadAll(file + ".bad"), damaged);
        // This save writes a new record under the normal name; the copy has to keep the damaged
        // bytes after it.
        fresh.OnSave();
        EXPECT_EQ(Framework::Testing::ReadAll(file + ".bad"), damaged);
    }
}

} // namespace
