// Buying products through the item manager: each way pays and counts once,
// refused purchases change nothing, and the reset rules keep a period's
// first purchase.
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/sdk/SdkTestHost.h"

#include "framework/event/MsgDispatcher.h"
#include "game/items/GameProductBase.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/ItemConst.h"

#include <gtest/gtest.h>

using namespace ItemModule;

namespace {

// Gives the host below a concrete ItemBase to return; it carries only the id it is built with.
class PlainItem : public ItemBase {
public:
    explicit PlainItem(int itemId) : ItemBase(itemId) {}
};

// Host for the manager under test. The reward callbacks do nothing, so the item counts the tests
// read are the ones the manager keeps itself, and the date comes from a member that a test can
// move.
class ClockHost : public IItemManager {
public:
    void Update() override {}
    std::shared_ptr<ItemBase> GetItem(const GameItemConfig& config) override { return std::make_shared<PlainItem>(config.id); }
    void AddRewards(const std::vector<RewardData>&) override {}
    void MultiAddReward(const ReceiveRewardData&, std::function<void()>) override {}
    void ExpendReward(const std::vector<RewardData>&) override {}
    // The date stands still until a test changes now, so running frames alone never crosses a
    // reset hour.
    Framework::LocalDateTime GetNowDateTime() override { return now; }
    // A Wednesday, 10:00.
    Framework::LocalDateTime now = Framework::LocalDateTime{std::chrono::local_days{std::chrono::year{2026} / 3 / 4}} + std::chrono::hours{10};
};

// Products: 1 gold for 20 diamonds (limit 2 a day), 2 gold by ad, 3 gold by
// purchase, 4 free gold reset at 08:00 and 20:00, 5 on a cycle of 0 s.
const char* kProducts = R"({"Datas":[
{"id":1,"itemId":1000,"itemCount":10,"getType":1,"buyTypeOrder":[1],"buyLimit":1,"buyLimitParam":2,"refreshPeriod":[-1],
 "costItemPriceTypes":[0],"costItemPriceParams":[{"datas":[1001,20]}],"costItemBuyTimesArray":[2]},
{"id":2,"itemId":1000,"itemCount":10,"getType":0,"buyTypeOrder":[0],"adsBuyTimes":-1},
{"id":3,"itemId":1000,"itemCount":10,"getType":2,"buyTypeOrder":[2],"iapBuyTimes":-1},
{"id":4,"itemId":1000,"itemCount":10,"getType":3,"buyTypeOrder":[3],"freeBuyTimes":1,"buyLimit":4,"refreshPeriod":[8,20],"buyLimitParam":1},
{"id":5,"itemId":1000,"itemCount":10,"getType":3,"buyTypeOrder":[3],"freeBuyTimes":-1,"buyLimit":3,"refreshPeriod":[0]}
]})";

class ProductPurchaseTest : public ::testing::Test {
protected:
    // The manager is a singleton shared by all tests, so each test initialises it again with its
    // own host. The listener captures this fixture, which is why TearDown has to clear the events:
    // a message sent later would write to a destroyed counter.
    void SetUp() override {
        bundle.Loaded();
        GlobalItemManager::Instance().Init("", &host);
        Framework::MsgDispatcher::AddEventListener(ItemConst::ItemUI_ProductReward, [this](const Framework::EventArgs*) { ++rewards; });
    }
    void TearDown() override { Framework::MsgDispatcher::ClearEvent(); }
    GlobalItemManager& items() { return GlobalItemManager::Instance(); }
    // Dereferences the looked-up row directly, so the id must be one listed in kProducts.
    GameProductBase Product(int id) { return GameProductBase(*ItemConfigMgr::Instance().GetGameProductConfig(id), 0); }
    // Runs two half-second frames for each second plus one extra, so Ticks(3) makes 7 updates. The
    // extra frame makes sure the last full second has gone by when the loop ends.
    void Ticks(int seconds) {
        Kelvo::Time::setFixedStep(0.5);
        for (int frame = 0; frame < seconds * 2 + 1; ++frame) {
            Kelvo::Time::BeginFrame(0);
            items().Update();
        }
    }

    SdkTesting::SdkTestHost sdk;
    GameConfigTest::ConfigBundle bundle{{{"GameProductConfig", std::string(kProducts)}}};
    ClockHost host;
    int rewards = 0;
};

TEST_F(ProductPurchaseTest, ExchangePaysOnceAndCountsOnce) {
    // 30 diamonds pay the price of 20 once and leave 10, too few for a second purchase. The later
    // refusal is therefore about the holding, since the limit of 2 still has one buy left.
    items().SetItem(1001, 30);
    GameProductBase product = Product(1);
    ASSERT_TRUE(product.CheckOrder(1, ProductBuyType::ItemExchange, 1001));
    EXPECT_TRUE(product.Buy(0, nullptr, 1, ProductBuyType::ItemExchange, 1001));
    EXPECT_EQ(items().GetItemCount(1001), 10);
    EXPECT_EQ(items().GetItemCount(1000), 10);
    // A copy of the record, so both expectations read the same state.
    const ProductUserData record = *items().GetUserProductData(product.uid);
    // With a limit of 2, one purchase moves the buys left from 2 to 1 and the buys made from 0 to
    // 1. Counting the purchase twice would show 0 and 2.
    EXPECT_EQ(record.buyCount, 1) << "one purchase lowers the buys left once";
    EXPECT_EQ(record.haveBuyTimes, 1);

    EXPECT_FALSE(product.CheckOrder(1, ProductBuyType::ItemExchange, 1001)) << "10 diamonds do not pay 20";
    EXPECT_FALSE(product.Buy(0, nullptr, 1, ProductBuyType::ItemExchange, 1001));
    // Baseline for the count below: CheckOrder and the direct BuyProduct call each add one line
    // for the unlisted cost item.
    const int reported = bundle.ErrorsWith("商品表id:1的costItemPriceParams参数中不包含道具id1000,请检查");
    EXPECT_FALSE(product.CheckOrder(1, ProductBuyType::ItemExchange, 1000)) << "gold is not a listed cost";
    // Goes straight to the manager without a CheckOrder by the caller, so BuyProduct has to refuse
    // the unlisted cost item by itself.
    EXPECT_FALSE(items().BuyProduct(product, {.buyType = ProductBuyType::ItemExchange, .costItemId = 1000}));
    EXPECT_EQ(bundle.ErrorsWith("商品表id:1的costItemPriceParams参数中不包含道具id1000,请检查"), reported + 2)
        << "each refused attempt says which item the row lacks";
    EXPECT_EQ(items().GetItemCount(1000), 10);
    EXPECT_EQ(items().GetItemCount(1001), 10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ProductPurchaseTest, AdAndPurchaseWaysGrantOnlyWithTheirReceipt) {
    struct Case {
        int product;
        ProductBuyType way;
    } cases[] = {{2, ProductBuyType::Ad}, {3, ProductBuyType::Purchasing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        GameProductBase product = Product(c.product);
        // Buy passes no receipt along, so an ad or a purchase cannot be granted through it.
        EXPECT_FALSE(product.Buy(0, nullptr, 1, c.way, 0));
        // A receipt of the other way: its presence is not enough, its type has to match the way of
        // the purchase.
        const GlobalItemManager::PaymentReceipt wrong{c.way == ProductBuyType::Ad ? ProductBuyType::Purchasing : ProductBuyType::Ad, "x"};
        EXPECT_FALSE(items().BuyProduct(product, {.buyType = c.way, .receipt = &wrong}));
        // Gold carries over between the cases, from 0 to 10 and then to 20, so the gain is
        // measured from here.
        const std::int64_t before = items().GetItemCount(1000);
        const GlobalItemManager::PaymentReceipt paid{c.way, "order-1"};
        int completed = -1;
        // The 7 is handed back through the callback once the purchase is done. completed starts at
        // -1, so a callback that never ran would show.
        EXPECT_TRUE(items().BuyProduct(product, {c.way, 7, [&](int value) { completed = value; }, 1, 0, &paid}));
        EXPECT_EQ(items().GetItemCount(1000), before + 10);
        EXPECT_EQ(completed, 7);
    }
    // One reward message for each of the two paid purchases, and none for the four refused
    // attempts.
    EXPECT_EQ(rewards, 2);
}

TEST_F(ProductPurchaseTest, ResetsKeepTheFirstPurchaseAndSurviveAZeroCycle) {
    GameProductBase moment = Product(4);
    // Bought at 10:00, after that day's 08:00 reset and before any update has run. The first
    // update must not take the 08:00 reset as still due and wipe this purchase.
    ASSERT_TRUE(moment.Buy(0, nullptr, 1, ProductBuyType::Free, 0));
    GameProductBase cycle = Product(5);
    ASSERT_TRUE(cycle.Buy(0, nullptr, 1, ProductBuyType::Free, 0));
    Ticks(3);
    EXPECT_EQ(items().GetUserProductData(moment.uid)->haveBuyTimes, 1) << "the first tick does not forget it";
    // The single free buy is used up, so the order stays refused until the next reset hour.
    EXPECT_FALSE(moment.CheckOrder(1, ProductBuyType::Free, 0));
    EXPECT_EQ(items().GetUserProductData(cycle.uid)->haveBuyTimes, 1) << "a cycle of 0 never resets";

    // Moving the clock from 10:00 to 20:00 reaches the second reset hour of product 4; the frames
    // that follow let the manager notice it.
    host.now += std::chrono::hours{10}; // 20:00
    Ticks(2);
    EXPECT_EQ(items().GetUserProductData(moment.uid)->haveBuyTimes, 0);
    EXPECT_TRUE(moment.CheckOrder(1, ProductBuyType::Free, 0));
}

} // namespace
