// Items: reward texts, the item tables' indexes, counts, grants and costs,
// multiplied grants, the events and reports of each change, and the saved
// record.
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/sdk/SdkTestHost.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/update/UpdateManager.h"
#include "data/json/Json.h"
#include "game/items/ConfigHelper.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/ItemConst.h"

#include <gtest/gtest.h>
#include <limits>

using namespace ItemModule;
using namespace std::string_literals;

namespace {

// Adds nothing to ItemBase, so the tests that grant or use it see the base behaviour alone.
class PlainItem : public ItemBase {
public:
    explicit PlainItem(int itemId) : ItemBase(itemId) {}
};

// The game's side of the manager, recording what it is told.
class RecordingHost : public IItemManager {
public:
    void Update() override { ++updates; }
    // Makes an object for every row it is handed. An id without a row has no config to pass, so
    // the manager has to skip it before this call.
    std::shared_ptr<ItemBase> GetItem(const GameItemConfig& config) override { return std::make_shared<PlainItem>(config.id); }
    void AddRewards(const std::vector<RewardData>& rewards) override { added.push_back(rewards); }
    // Keeps the completion instead of running it, which lets a test claim late, twice or after a
    // release. It stays stored after a call, so calling it again repeats the same claim.
    void MultiAddReward(const ReceiveRewardData&, std::function<void()> complete) override { completion = std::move(complete); }
    void ExpendReward(const std::vector<RewardData>& rewards) override { expended.push_back(rewards); }
    // The clock stands still at now, so saved times and day comparisons do not depend on when the
    // tests run. Day 64 is 31 + 28 + 5.
    Framework::LocalDateTime GetNowDateTime() override { return now; }

    int updates = 0;
    // One entry per call, each with the whole list of that call, so the outer size counts calls
    // and not rewards.
    std::vector<std::vector<RewardData>> added, expended;
    std::function<void()> completion;
    // 2026-03-05 10:00, day 64 of the year.
    Framework::LocalDateTime now = Framework::LocalDateTime{std::chrono::local_days{std::chrono::year{2026} / 3 / 5}} + std::chrono::hours{10};
};

// Runs the global manager against real tables and a recording host, and keeps the events in the
// order they are sent, since several tests check that order.
class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundle.Loaded();
        for (const char* name : {GlobalItemManager::StatisticsEventSet, ItemConst::Item_Change, ItemConst::ItemUI_RefreshUserItem}) {
            Framework::MsgDispatcher::AddEventListener(name, [this, name](const Framework::EventArgs* args) {
                // The arguments come through a pointer that may be null, so they are copied for
                // later checks and a missing set is kept as an empty one. The name is captured by
                // value because the loop variable changes.
                events.push_back({name, args ? *args : Framework::EventArgs{}});
            });
        }
    }
    // The listeners hold the fixture's address and must be gone before its events vector is
    // destroyed.
    void TearDown() override { Framework::MsgDispatcher::ClearEvent(); }

    // Events sent while the manager starts are dropped, so what a test finds in events was caused
    // by its own calls. The manager is given the address of the fixture's host.
    GlobalItemManager& Started(const std::string& saved = "") {
        GlobalItemManager::Instance().Init(saved, &host);
        events.clear();
        return GlobalItemManager::Instance();
    }
    int EventsNamed(const std::string& name) const {
        int count = 0;
        // The comparison adds 1 or 0. It compares text, not addresses, because the stored name is
        // a std::string.
        for (const auto& event : events) count += event.name == name;
        return count;
    }
    // The item reports sent, as [event id, properties].
    std::vector<std::pair<std::string, nlohmann::json>> Reports() const {
        std::vector<std::pair<std::string, nlohmann::json>> reports;
        for (const auto& line : sdk.lines) {
            // The search takes in the start of the event id, so log lines of other reports are
            // passed over. The 7 characters of key[<b> are cut off below and item_ stays part of
            // the id: for key[<b>item_get</b> the id starts at 7 and its length is 15 - 0 - 7 = 8.
            const auto key = line.find("key[<b>item_");
            if (key == std::string::npos) continue;
            const auto keyEnd = line.find("</b>", key);
            // The 15 is the length of the search text itself, so json points at the first
            // character of the properties.
            const auto json = line.find("JsonProperties[", keyEnd) + 15;
            // The end is the last closing bracket of the line, so an array within the properties
            // does not cut them short. Properties that are not valid JSON make parse throw, which
            // fails the test.
            reports.emplace_back(line.substr(key + 7, keyEnd - key - 7), nlohmann::json::parse(line.substr(json, line.rfind(']') - json)));
        }
        return reports;
    }

    struct Event {
        std::string name;
        Framework::EventArgs args;
    };
    SdkTesting::SdkTestHost sdk;
    GameConfigTest::ConfigBundle bundle;
    RecordingHost host;
    std::vector<Event> events;
};

// ---- reward texts and tables -------------------------------------------------------

TEST_F(ItemsTest, RewardTexts) {
    // A null error means that the text must be read without any error line; otherwise the reward
    // is empty and exactly one line names the reason.
    struct Case {
        const char* text;
        std::optional<RewardData> reward;
        const char* error;
    } cases[] = {
        {"5;10", RewardData(5, 10, 0), nullptr},
        {"1000;0", RewardData(1000, 0, 0), nullptr},
        {"", std::nullopt, "数据为空"},
        {"5", std::nullopt, "数据有误"},
        {"5;10;2", std::nullopt, "数据有误"},
        {";10", std::nullopt, "数据转换有误"},
        {"5;x", std::nullopt, "数据转换有误"},
        {"5; 10", std::nullopt, "数据转换有误"},
        {"5;2147483648", std::nullopt, "数据转换有误"}, // counts are read as 32-bit
        {"5;-10", std::nullopt, "数量不可为负"},          // would take items away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each text, so the count below belongs to this text alone.
        bundle.errors.clear();
        EXPECT_EQ(ItemConst::GetRewardDataByStr(c.text), c.reward);
        EXPECT_EQ(bundle.errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(bundle.ErrorsWith(std::string("通过配置字符串转奖励数据失败, ") + c.error), 1);
        }
    }
    EXPECT_EQ(ItemConst::GetRewardItemID("7"), 7);
    EXPECT_EQ(ItemConst::GetRewardItemID("7;1"), 0);
    // The last text of the loop left a line with a different reason, so the single match has to
    // come from 7;1: a lone item id takes no count.
    EXPECT_EQ(bundle.ErrorsWith("数据有误"), 1);
}

TEST_F(ItemsTest, TableIndexes) {
    ItemConfigMgr& items = ItemConfigMgr::Instance();
    EXPECT_EQ(items.GetGameItemConfig(1000)->icon, "icon_gold");
    EXPECT_FALSE(items.GetGameItemConfig(4242));
    EXPECT_FALSE(items.GetGameProductConfig(4242));
    EXPECT_EQ(bundle.ErrorsWith("道具表配置中不包含id, 4242"), 1);
    EXPECT_EQ(bundle.ErrorsWith("商品表配置中不包含id, 4242"), 1);
    EXPECT_EQ(items.GetPackageRewards(2).size(), 3u);
    EXPECT_TRUE(items.GetPackageRewards(99).empty());
    EXPECT_EQ(items.GetRewardItems(1).size(), 3u);

    // This is the test's own copy, which the erase below changes to show that callers cannot
    // shorten the cached ranges.
    auto first = items.GetRewardItemRanges(1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].Weight, 50);
    EXPECT_EQ(first[0].RewardConfig.rewardItemId, 10101);
    first.erase(first.begin());
    EXPECT_EQ(items.GetRewardItemRanges(1).size(), 3u); // the cache is whole
    EXPECT_TRUE(items.GetRewardItemRanges(99).empty());
    // Asked twice so that an unknown id gives an empty list on the first lookup and on any later
    // one that may find a stored result.
    EXPECT_TRUE(items.GetRewardItemRanges(99).empty());

    // The reference items must not be used after this; the next Instance() call gives a manager
    // with empty tables.
    ItemConfigMgr::Dispose();
    EXPECT_TRUE(ItemConfigMgr::Instance().dicGameItem.empty());
}

// ---- counts, costs and grants ---------------------------------------------------------

TEST_F(ItemsTest, NeverHeldItemsCountZeroAndFailEveryCheck) {
    GlobalItemManager& items = Started();
    EXPECT_EQ(items.GetItemCount(1002), 0);
    // An item that was never held has no entry, so even a check for 0 fails. The count of 0 above
    // therefore does not mean that a check for 0 would pass.
    EXPECT_FALSE(items.CheckItemCount(1002, 0));
    items.ChangeGold(30);
    // The check includes the exact holding: 30 held passes for 30 and fails for 31.
    EXPECT_TRUE(items.CheckGold(30));
    EXPECT_FALSE(items.CheckGold(31));
}

TEST_F(ItemsTest, ACostLargerThanTheHoldingIsRefused) {
    GlobalItemManager& items = Started();
    items.ChangeGold(30);
    // Drops the events of the grant, so the empty list below proves that a refused cost sends
    // none.
    events.clear();
    EXPECT_FALSE(items.ChangeGold(-50));
    EXPECT_FALSE(items.ChangeDiamond(-1)); // nothing held at all
    EXPECT_EQ(items.GetItemCount(1000), 30);
    EXPECT_EQ(items.GetItemCount(1001), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bundle.ErrorsWith("道具不足, 扣除失败"), 2);
    // Spending the exact holding is allowed and leaves 0.
    EXPECT_TRUE(items.ChangeGold(-30));
    EXPECT_EQ(items.GetItemCount(1000), 0);
}

TEST_F(ItemsTest, ExpendRewardTakesAllOrNothing) {
    GlobalItemManager& items = Started();
    items.AddRewards({{1000, 100}, {1001, 5}});
    // 60 + 60 gold is more than the 100 held, though each alone is not.
    EXPECT_FALSE(items.TryExpendReward({{1000, 60}, {1001, 5}, {1000, 60}}));
    // The two gold costs add up to 120, so the list is refused before anything is taken. The
    // diamonds prove it: 5 were held and 5 asked for, and they are still there.
    EXPECT_EQ(items.GetItemCount(1000), 100);
    EXPECT_EQ(items.GetItemCount(1001), 5);
    EXPECT_TRUE(host.expended.empty());
    EXPECT_TRUE(items.TryExpendReward({{1000, 60}, {1001, 5}}));
    EXPECT_EQ(items.GetItemCount(1000), 40);
    EXPECT_EQ(items.GetItemCount(1001), 0);
    // The host hears of the cost that went through and not of the refused one.
    ASSERT_EQ(host.expended.size(), 1u);
}

TEST_F(ItemsTest, CountsSaturateAtTheLimitAndLog) {
    GlobalItemManager& items = Started();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Five below the limit, so adding 10 would pass it by 5. The count stops at the limit and the
    // change still reports success.
    items.SetItem(1000, kMax - 5);
    EXPECT_TRUE(items.ChangeGold(10));
    EXPECT_EQ(items.GetItemCount(1000), kMax);
    EXPECT_EQ(bundle.ErrorsWith("道具数量溢出"), 1);
    // The negative of the largest value fits in 64 bits, so the whole holding can be spent in one
    // change.
    EXPECT_TRUE(items.ChangeGold(-kMax));
    EXPECT_EQ(items.GetItemCount(1000), 0);
}

TEST_F(ItemsTest, EveryChangeSendsItsEventsAndReport) {
    GlobalItemManager& items = Started();
    items.SetItem(1000, 30);
    EXPECT_EQ(EventsNamed(ItemConst::ItemUI_RefreshUserItem), 1);
    EXPECT_EQ(EventsNamed(ItemConst::Item_Change), 0); // SetItem makes no change report
    EXPECT_TRUE(Reports().empty());

    // number is the reported amount without its sign and count the reported holding after the
    // change. The cases run on one record in order, so the second starts from the 10 gold left by
    // the first: 30 - 20 = 10. A change of 0 is reported as a cost.
    struct Case {
        int item;
        std::int64_t amount;
        const char* report;
        int number, count;
    } cases[] = {
        {1000, -20, "item_cost", 20, 10},
        {1000, 0, "item_cost", 0, 10},
        {1001, 5, "item_get", 5, 5},
        {1002, 3000000000LL, "item_get", 0, 0}, // outside 32 bits: reported as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Both records are emptied so that the exact counts below belong to one change.
        events.clear();
        sdk.lines.clear();
        ASSERT_TRUE(items.ChangeItemCount(c.item, c.amount));
        // Exactly three events, in this order: statistics, refresh, change. A listener to a later
        // one can thus rely on the earlier ones having been sent.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].name, GlobalItemManager::StatisticsEventSet);
        EXPECT_EQ(events[0].args[0].Get<int>(), 10020);
        // The statistics event carries the new holding, whereas the change event further down
        // carries the signed amount, so -20 arrives there as -20.
        EXPECT_EQ(events[0].args[1].Get<std::int64_t>(), items.GetItemCount(c.item));
        EXPECT_EQ(events[1].name, ItemConst::ItemUI_RefreshUserItem);
        EXPECT_EQ(events[2].name, ItemConst::Item_Change);
        EXPECT_EQ(events[2].args[1].Get<std::int64_t>(), c.amount);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.report);
        EXPECT_EQ(reports[0].second["item_id"], c.item);
        EXPECT_EQ(reports[0].second["item_number"], c.number);
        EXPECT_EQ(reports[0].second["item_count"], c.count);
        EXPECT_EQ(reports[0].second["item_game"], ItemConfigMgr::Instance().GetGameItemConfig(c.item)->item_game);
    }
    // The 32-bit bound applies to the report; the record itself keeps the full 3000000000.
    EXPECT_EQ(items.GetItemCount(1002), 3000000000LL);
    EXPECT_EQ(items.ItemUserDatas().at(1000).itemCount, 10);

    // An item without a row: the count changes, the report is an error line.
    sdk.lines.clear();
    // A missing row does not stop the change or make it fail, because the row is needed for the
    // report and not for the count.
    EXPECT_TRUE(items.ChangeItemCount(4242, 7));
    EXPECT_EQ(items.GetItemCount(4242), 7);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(bundle.ErrorsWith("道具上报错误, 未找到道具id 4242 , 请检查配置"), 1);

    sdk.lines.clear();
    // Item 1003 was never granted in this test, and using the base item still sends its one
    // report.
    PlainItem(1003).Use(1);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].first, "item_use");
    EXPECT_EQ(Reports()[0].second["item_id"], 1003);
}

TEST_F(ItemsTest, GrantsThroughItemObjectsAndRewardRows) {
    GlobalItemManager& items = Started();
    items.AddRewardsByItemSelf({{1000, 40}, {4242, 1}, {1001, 2}});
    EXPECT_EQ(items.GetItemCount(1000), 40);
    EXPECT_EQ(items.GetItemCount(4242), 0); // no row, no item object: skipped
    ASSERT_EQ(host.added.size(), 1u);
    // The list includes the reward for 4242 that was skipped above, so the host cannot take it as
    // a list of what was counted.
    EXPECT_EQ(host.added[0].size(), 3u); // the host gets the list as given

    host.added.clear();
    // Row 3007 pays 500 gold and 30 diamonds in one call to the host. With the 40 gold from
    // before, the total is 540.
    Proj_vemt::ConfigHelper::GetRewardByRewardID(3007);
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0], (std::vector<RewardData>{{1000, 500}, {1001, 30}}));
    EXPECT_EQ(items.GetItemCount(1000), 540);
    Proj_vemt::ConfigHelper::GetRewardByRewardID(42); // unknown: nothing granted, nothing called
    EXPECT_EQ(host.added.size(), 1u);
}

// ---- multiplied grants ------------------------------------------------------------------

TEST_F(ItemsTest, MultipliedGrantCompletesOnce) {
    GlobalItemManager& items = Started();
    ReceiveRewardData grant;
    grant.singleRewards = {{1000, 10}};
    grant.multi = 3;
    // The single share is paid at once and the rest waits for the completion: 10 now, then (3 - 1)
    // x 10 = 20 more, which makes 30.
    items.MultiAddReward(grant);
    EXPECT_EQ(items.GetItemCount(1000), 10);
    ASSERT_TRUE(host.completion);
    host.completion();
    EXPECT_EQ(items.GetItemCount(1000), 30);
    // The same completion called again must pay nothing and log that the multiplied reward was
    // already taken.
    host.completion();
    EXPECT_EQ(items.GetItemCount(1000), 30);
    EXPECT_EQ(bundle.ErrorsWith("多倍奖励已领取"), 1);
}

TEST_F(ItemsTest, MultipliedGrantInItemModePaysWhenClaimed) {
    GlobalItemManager& items = Started();
    ReceiveRewardData grant;
    grant.singleRewards = {{1000, 10}};
    grant.multi = 2;
    // In this mode the cost belongs to the claim, not to the grant: the first 10 gold arrive
    // although no diamonds are held.
    grant.receiveMode = receiveMode::Item;
    grant.cost = {{1001, 5}};
    items.MultiAddReward(grant);
    // One copy of the completion is used for all three claims, so they share the state that tells
    // whether the grant was taken.
    const auto claim = host.completion;
    // Not enough diamonds: refused, nothing granted, the claim stays open.
    claim();
    EXPECT_EQ(items.GetItemCount(1000), 10);
    // The refused claim did not use up the grant. With 8 diamonds the next one pays 5, leaves 3
    // and adds the second share of 10 gold.
    items.ChangeDiamond(8);
    claim();
    EXPECT_EQ(items.GetItemCount(1001), 3);
    EXPECT_EQ(items.GetItemCount(1000), 20);
    // A claim after the successful one neither charges the 3 diamonds left nor pays gold again.
    claim();
    EXPECT_EQ(items.GetItemCount(1001), 3);
    EXPECT_EQ(items.GetItemCount(1000), 20);
}

TEST_F(ItemsTest, MultiplierOfOneOrLess) {
    GlobalItemManager& items = Started();
    ReceiveRewardData grant;
    grant.singleRewards = {{1000, 10}};
    grant.multi = 0;
    // A multiplier of 0 is refused outright: not even the single share is paid.
    items.MultiAddReward(grant);
    EXPECT_EQ(items.GetItemCount(1000), 0);
    EXPECT_EQ(bundle.ErrorsWith("倍率不可小于等于0"), 1);
    grant.multi = 1;
    // A multiplier of 1 leaves nothing to claim later, so it becomes a plain grant. The host gets
    // one AddRewards call and no completion.
    items.MultiAddReward(grant);
    EXPECT_EQ(items.GetItemCount(1000), 10);
    EXPECT_EQ(host.added.size(), 1u);
    EXPECT_FALSE(host.completion);
}

TEST_F(ItemsTest, ALateClaimAfterReleaseDoesNothing) {
    GlobalItemManager& items = Started();
    ReceiveRewardData grant;
    grant.singleRewards = {{1000, 10}};
    grant.multi = 2;
    items.MultiAddReward(grant);
    // The manager goes away while the host still holds its completion, as when a claim is answered
    // after the items were released. The call must do nothing, and the count is then read from a
    // newly made manager.
    GlobalItemManager::OnRelease();
    host.completion();
    EXPECT_EQ(GlobalItemManager::Instance().GetItemCount(1000), 0);
}

// ---- saving and the per-frame step ------------------------------------------------------------

TEST_F(ItemsTest, SavedRecordKeepsItsKeyOrderAndReadsBack) {
    // Before the manager has been started there is no record to write, so the result is empty
    // text.
    EXPECT_EQ(GlobalItemManager::Instance().OnSave(), "");
    GlobalItemManager& items = Started();
    // Diamonds are granted before gold, yet the keys below expect 1000 ahead of 1001: the saved
    // list is ordered by item id and not by the time of the grant.
    items.AddRewards({{1001, 7}, {1000, 250}});
    items.ChangeItemCount(4242, 1); // no row: dropped at the next start
    const std::string saved = items.OnSave();
    const std::string keys[] = {"\"saveTimestamp\":", "\"lastExitDayOfYear\":", "\"itemUserDatas\":", "\"itemId\":1000", "\"itemCount\":250",
                                "\"holdTime\":0",     "\"itemId\":1001",         "\"productUserDatas\":"};
    std::size_t at = 0;
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        // Each search starts where the last key was found, so a key that stands earlier in the
        // text is not accepted and the order is proved along with the presence.
        const auto found = saved.find(key, at);
        ASSERT_NE(found, std::string::npos) << saved;
        at = found;
    }
    EXPECT_EQ(saved.front(), '{');
    // The time saved is the host's and not the machine's clock.
    EXPECT_EQ(nlohmann::json::parse(saved)["saveTimestamp"], Framework::TimeHelper::ToTimestampLong(host.now));

    // Released first, so the counts below have to come from the saved text and cannot be left over
    // in memory.
    GlobalItemManager::OnRelease();
    GlobalItemManager& again = Started(saved);
    EXPECT_EQ(again.GetItemCount(1000), 250);
    EXPECT_EQ(again.GetItemCount(1001), 7);
    EXPECT_EQ(again.GetItemCount(4242), 0);
    EXPECT_EQ(again.ItemUserDatas().size(), 2u);
}

TEST_F(ItemsTest, UnreadableSaveStartsANewRecord) {
    // The last text is valid JSON with the wrong type for the list, so a check of the syntax alone
    // would not catch it.
    for (const std::string text : {"", "not json", R"({"itemUserDatas":"oops"})"}) {
        SCOPED_TRACE(text);
        // Each round needs a manager that has not been started by the round before.
        GlobalItemManager::OnRelease();
        GlobalItemManager& items = Started(text);
        ASSERT_TRUE(items.managerData());
        // -1 matches no day of a year, so a new record makes the first day check find a new day.
        EXPECT_EQ(items.managerData()->lastExitDayOfYear, -1);
        EXPECT_TRUE(items.ItemUserDatas().empty());
    }
}

TEST_F(ItemsTest, FirstTickCountsAsANewDayAndTheHostRunsEveryFrame) {
    GlobalItemManager& items = Started();
    // Each frame adds 0.6 s: the first stays below the tick, and the second brings the sum to 1.2
    // s and lets it run.
    Kelvo::Time::setFixedStep(0.6);
    Kelvo::Time::BeginFrame(0);
    items.Update();
    EXPECT_EQ(items.managerData()->lastExitDayOfYear, -1); // 0.6 s: no tick yet
    Kelvo::Time::BeginFrame(0);
    items.Update();
    EXPECT_EQ(items.managerData()->lastExitDayOfYear, 64);
    // The host is updated in both frames, the one without a tick included.
    EXPECT_EQ(host.updates, 2);
}

TEST_F(ItemsTest, ADayChangeComparesTheYearAndTheDay) {
    using namespace std::chrono;
    struct Case {
        const char* what;
        Framework::LocalDateTime saved;
        int savedDay;
        bool newDay;
    };
    // The first two cases fall in the same year and differ by the day. In the last one the day
    // number is 64 on both sides, so the year of the saved time alone tells them apart.
    const Case cases[] = {
        {"earlier today", host.now - hours{2}, 64, false},
        {"yesterday", host.now - hours{24}, 63, true},
        {"the same day a year ago", Framework::LocalDateTime{local_days{year{2025} / 3 / 5}} + hours{10}, 64, true},
    };
    Kelvo::Time::setFixedStep(0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemManagerData record;
        record.saveTimestamp = Framework::TimeHelper::ToTimestampLong(c.saved);
        record.lastExitDayOfYear = c.savedDay;
        GlobalItemManager::OnRelease();
        // The record goes in as saved text, so the comparison uses the values as they are read
        // back at a start.
        GlobalItemManager& items = Started(Framework::Tools::Json::ToJson(record));
        // Two frames of 0.6 s are needed for the day check to run once.
        for (int frame = 0; frame < 2; ++frame) {
            Kelvo::Time::BeginFrame(0);
            items.Update();
        }
        EXPECT_EQ(items.NewDayCount(), c.newDay ? 1 : 0);
        // The saved day ends at today's number whether or not a new day was counted.
        EXPECT_EQ(items.managerData()->lastExitDayOfYear, 64);
    }
}

TEST_F(ItemsTest, TimedHoldCountsDownAndEnds) {
    ItemUserData record;
    record.itemId = 1003;
    record.itemCount = 5;
    // A hold for 2 seconds sets the count to 1, whatever it was; the 5 are not added to or kept.
    record.HoldItem(2);
    EXPECT_EQ(record.itemCount, 1);
    EXPECT_EQ(EventsNamed(GlobalItemManager::StatisticsEventSet), 1);
    ASSERT_TRUE(record.updateId);
    Kelvo::Time::setFixedStep(0.5);
    // Four frames of 0.5 s make exactly the 2 seconds of the hold, so it must have ended on the
    // last one.
    for (int frame = 0; frame < 4; ++frame) {
        Kelvo::Time::BeginFrame(0);
        Framework::UpdateManager::Instance().Update();
    }
    EXPECT_EQ(record.holdTime, ItemUserData::HoldOver);
    // The update is taken off once the hold is over, while the count of 1 remains.
    EXPECT_FALSE(record.updateId);
    EXPECT_EQ(record.itemCount, 1);
    ItemUserData none;
    // A hold of 0 seconds registers no update, so there is nothing to count down or take off.
    none.HoldItem(0);
    EXPECT_FALSE(none.updateId);
}

TEST_F(ItemsTest, StatisticsCountQuery) {
    GlobalItemManager::CountQuery query;
    // Listens before the manager starts, so that a query offered during the start is not missed.
    Framework::MsgDispatcher::AddEventListener(GlobalItemManager::StatisticsEventResiger, [&query](const Framework::EventArgs* args) {
        query = (*args)[1].Get<GlobalItemManager::CountQuery>();
    });
    GlobalItemManager& items = Started();
    items.ChangeGold(12);
    ASSERT_TRUE(query);
    const Framework::EventArgs gold{1000}, empty{};
    // The query is answered at the time of the call: the gold was changed before it is asked.
    EXPECT_EQ(query(&gold), 12);
    // Without an item id, or without any arguments, the answer is 0 and no argument is read.
    EXPECT_EQ(query(&empty), 0);
    EXPECT_EQ(query(nullptr), 0);
}

} // namespace
