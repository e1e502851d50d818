// Product prices, limits and reset moments as plain models: the price rules
// for a purchase and for the stored unit price, buys left per way, and the
// next reset of each rule.
#include "framework/random/RandomHelper.h"
#include "game/items/GameProductWeight.h"
#include "game/items/ProductPrice.h"
#include "game/items/ProductReset.h"
#include "game/items/ProductUserData.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

using namespace ItemModule;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Builds a product with one way to buy. The price types, price parameters and limits are parallel
// lists, so index 0 of each describes the same cost item. In datas the first number is the cost
// item's id and the rest are read by the price rule; a limit of -1 sets no bound.
GameProductConfig Exchange(PriceType rule, std::vector<int> datas, int limit = -1) {
    GameProductConfig row;
    row.id = 7;
    row.getType = static_cast<int>(ProductBuyType::ItemExchange);
    row.buyTypeOrder = {row.getType};
    row.costItemPriceTypes = {static_cast<int>(rule)};
    row.costItemPriceParams = {{std::move(datas)}};
    row.costItemBuyTimesArray = {limit};
    return row;
}

// With 0 units no entry is added, so the record is the same as one for a product never bought.
ProductUserData Bought(int costItem, int units) {
    ProductUserData record;
    if (units > 0) record.AddHaveBuyCounts(ProductBuyType::ItemExchange, units, costItem);
    return record;
}

// Takes the lower bound in place of a random draw, so stored prices are fixed.
const ProductUserData::Draw kLow = [](int lo, int) { return lo; };

TEST(ProductPriceTest, PurchaseAndStoredPricesByRule) {
    struct Case {
        const char* name;
        PriceType rule;
        std::vector<int> datas;
        int bought, units;
        std::int64_t purchase, stored;
    };
    // The purchase sums the next units after those bought. Enum sequence: 20 + 30 + 30 = 80.
    // Arithmetic: 120 + 130 + 140 = 390. The geometric ratio is in ten-thousandths, so 20000
    // doubles: 200 + 400 = 600, and 5000 halves: 100 + 50 + 25 = 175.
    const Case cases[] = {
        {"enum sequence repeats its last price", PriceType::EnumSeq, {1001, 10, 20, 30}, 1, 3, 80, 20},
        {"arithmetic from the units bought", PriceType::ArithProg, {1001, 100, 10}, 2, 3, 390, 120},
        // The stored price reads the same ratio as the purchase: 100 × 2.
        {"geometric doubling", PriceType::GeomProg, {1001, 100, 20000}, 1, 2, 600, 200},
        {"geometric halving", PriceType::GeomProg, {1001, 100, 5000}, 0, 3, 175, 100},
        {"geometric ratio one is plain", PriceType::GeomProg, {1001, 100, 10000}, 4, 3, 300, 100},
        {"geometric overflow saturates", PriceType::GeomProg, {1001, 1000000, 90000}, 40, 5, kMax, kMax},
        {"fixed times units", PriceType::Fixed, {1001, 25}, 3, 4, 100, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameProductConfig row = Exchange(c.rule, c.datas);
        ProductUserData record = Bought(1001, c.bought);
        // Stores the price of the next single unit, which depends on the units bought so far; that
        // is why the purchases are put into the record first.
        record.RefreshPrices(row, kLow);
        EXPECT_EQ(record.consumeItemPriceArray.at(0), c.stored);
        EXPECT_EQ(record.GetConsumeItemPrice(row, 1001, c.units), c.purchase);
        // An unlisted cost item gives 0, so a price of 0 does not by itself mean that the product
        // is free.
        EXPECT_EQ(record.GetConsumeItemPrice(row, 9999, c.units), 0) << "an item the product does not list";
    }
}

TEST(ProductPriceTest, SeriesEdgesNeverGoNegativeOrNaN) {
    // The arguments are first price, step or ratio, units bought and units wanted. Wanting none
    // costs nothing even at ratio one.
    EXPECT_EQ(ProductPrice::GeomSum(100, 10000, 0, 0), 0);
    EXPECT_EQ(ProductPrice::GeomSum(100, 0, 0, 3), 100); // ratio 0: only the first unit costs
    // The units cost 100, 40 and -20, and the sum is 120: the negative term counts as it is and is
    // not raised to 0.
    EXPECT_EQ(ProductPrice::ArithSum(100, -60, 0, 3), 120);
    EXPECT_EQ(ProductPrice::Clamp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ProductPrice::Clamp(2.5), 2) << "half to even";
    EXPECT_EQ(ProductPrice::Clamp(3.5), 4);
    EXPECT_EQ(ProductPrice::Times(kMax, 2), kMax);
}

TEST(ProductPriceTest, RandomPriceIsDrawnOnlyWhenRefreshed) {
    const GameProductConfig row = Exchange(PriceType::RangeRandom, {1001, 10, 90});
    int draws = 0;
    ProductUserData record;
    // The draw returns the upper bound of 90 and counts its calls. Both purchases of 2 units then
    // give 180 from the stored price; drawing again at purchase could charge something other than
    // the price shown.
    record.RefreshPrices(row, [&](int, int hi) { ++draws; return hi; });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(record.GetConsumeItemPrice(row, 1001, 2), 180);
    EXPECT_EQ(record.GetConsumeItemPrice(row, 1001, 2), 180);
    EXPECT_EQ(draws, 1);
}

TEST(ProductPriceTest, BuysLeftPerWay) {
    GameProductConfig row;
    row.buyTypeOrder = {1, 1, 0};
    row.adsBuyTimes = 3;
    row.costItemPriceTypes = {0, 0};
    row.costItemPriceParams = {{{1001, 5}}, {{1000, 50}}};
    row.costItemBuyTimesArray = {2, -1};
    ProductUserData record;
    // Five buys against a limit of 3 leave -2. The number is not raised to 0, so callers must test
    // for more than 0 and not for a difference from 0.
    for (int i = 0; i < 5; ++i) record.AddHaveBuyCounts(ProductBuyType::Ad, 1, 0);
    EXPECT_EQ(record.GetCanBuyCounts(row, ProductBuyType::Ad, 0), -2);
    EXPECT_FALSE(record.lastBuyTimesEnough(row, ProductBuyType::Ad, 0));
    // The limit is read from the row on each call, so the same record with five buys becomes
    // unlimited.
    row.adsBuyTimes = -1;
    EXPECT_EQ(record.GetCanBuyCounts(row, ProductBuyType::Ad, 0), ProductUserData::Unlimited);

    // Uses up the limit of 2 for item 1001, so the choice has to move on to the second cost item,
    // which has no limit.
    record.AddHaveBuyCounts(ProductBuyType::ItemExchange, 2, 1001);
    int costIndex = -1;
    EXPECT_EQ(record.CurrentBuyType(row, costIndex), ProductBuyType::ItemExchange);
    EXPECT_EQ(costIndex, 1) << "the first cost item is used up";
    EXPECT_FALSE(record.lastBuyTimesEnough(row, ProductBuyType::ItemExchange, 4242)) << "unlisted cost item";
    // The total covers all ways: 5 by ads and 2 by items.
    EXPECT_EQ(record.TotleBuyTimes(), 7);
}

TEST(ProductPriceTest, AnUnlistedCostItemIsReportedOnceByEachLookup) {
    // The id 7 set by Exchange and the unlisted item 4242 are both part of the expected line.
    const GameProductConfig row = Exchange(PriceType::Fixed, {1001, 5}, 3);
    ProductUserData record = Bought(1001, 1);
    const std::string line = "商品表id:7的costItemPriceParams参数中不包含道具id4242,请检查";
    struct Case {
        const char* name;
        // Returns 64 bits so that an index, a count, a yes or no and a price fit one table; false
        // is compared as 0.
        std::function<std::int64_t()> ask;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"index", [&] { return ProductUserData::GetConsumeItemIndex(row, 4242); }, 0},
        {"buys left", [&] { return record.GetCanBuyCounts(row, ProductBuyType::ItemExchange, 4242); }, 0},
        {"still possible", [&] { return record.lastBuyTimesEnough(row, ProductBuyType::ItemExchange, 4242); }, 0},
        {"price", [&] { return record.GetConsumeItemPrice(row, 4242, 2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new collector for each case, so one lookup's line is not counted for the next. Exactly
        // one line may appear, even when a lookup relies on another of them.
        Testing::ErrorLines errors;
        EXPECT_EQ(c.ask(), c.expected);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(errors.Contains(line)) << errors.lines[0];
    }
    Testing::ErrorLines errors;
    // Index 0 is also the answer for an unlisted item, so the absence of an error line is what
    // tells the two apart. One of 3 buys is used, which leaves 2.
    EXPECT_EQ(ProductUserData::GetConsumeItemIndex(row, 1001), 0);
    EXPECT_EQ(record.GetCanBuyCounts(row, ProductBuyType::ItemExchange, 1001), 2);
    EXPECT_TRUE(errors.lines.empty()) << "a listed item is no error";
}

TEST(ProductPriceTest, HaveBuyCountsByTypeIsANewMap) {
    ProductUserData record;
    record.AddHaveBuyCounts(ProductBuyType::Ad, 2, 0);
    record.AddHaveBuyCounts(ProductBuyType::ItemExchange, 3, 1001);
    auto byType = record.dicHaveBuyCounts();
    ASSERT_EQ(byType.size(), 2u);
    EXPECT_EQ(byType.at(ProductBuyType::Ad).value, 2);
    EXPECT_EQ(byType.at(ProductBuyType::ItemExchange).GetItemBuyCount(1001), 3);
    // Changes the returned map alone; the record must still say 2 afterwards.
    byType.at(ProductBuyType::Ad).value = 9;
    EXPECT_EQ(record.GetHaveBuyCounts(ProductBuyType::Ad).value, 2);
}

TEST(ProductPriceTest, ProductsDrawnByWeightNeverGiveAWeightlessOne) {
    GameProductConfig none, some;
    none.id = 1;
    some.id = 2;
    const std::vector<GameProductWeight> products{{none, 0}, {some, 5}};
    // The result does not depend on the seed: with weights 0 and 5, each draw has to give the
    // second product.
    for (int draw = 0; draw < 20; ++draw) {
        const GameProductWeight* picked = Framework::RandomHelper::GetRandomWeight(products);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->config.id, 2);
    }
}

// Turns a local date and time into the timestamp form that the reset rules return, so the expected
// values follow the same time zone as the code.
std::int64_t At(int y, unsigned m, unsigned d, int h, int min = 0) {
    using namespace std::chrono;
    return Framework::TimeHelper::ToTimestampLong(Framework::LocalDateTime{local_days{year{y} / m / d}} + hours{h} + minutes{min});
}
Framework::LocalDateTime Local(int y, unsigned m, unsigned d, int h, int min = 0) {
    using namespace std::chrono;
    return Framework::LocalDateTime{local_days{year{y} / m / d}} + hours{h} + minutes{min};
}

TEST(ProductPriceTest, ResetMoments) {
    // 2026-03-04 is a Wednesday.
    EXPECT_EQ(ProductReset::NextWeekDay(Local(2026, 3, 4, 15), {1, 5}), At(2026, 3, 6, 0));
    // From Saturday the 7th no listed day is left in the week, so the result is Monday the 9th at
    // midnight.
    EXPECT_EQ(ProductReset::NextWeekDay(Local(2026, 3, 7, 15), {1, 5}), At(2026, 3, 9, 0));
    EXPECT_EQ(ProductReset::NextDailyMoment(Local(2026, 3, 4, 7), {8, 20}), At(2026, 3, 4, 8));
    // At 8:30 the moment at 8 has passed and 20 is next; at 21 both have passed, and the first
    // hour of the next day follows.
    EXPECT_EQ(ProductReset::NextDailyMoment(Local(2026, 3, 4, 8, 30), {8, 20}), At(2026, 3, 4, 20));
    EXPECT_EQ(ProductReset::NextDailyMoment(Local(2026, 3, 4, 21), {8, 20}), At(2026, 3, 5, 8));
    const std::int64_t now = At(2026, 3, 4, 12);
    // The times are in milliseconds and the cycle in seconds. Whole cycles are added to the old
    // moment until it lies ahead: 3 x 3,600,000 - 9,000,000 = 1,800,000, so missed cycles are
    // skipped and the rhythm is kept.
    EXPECT_EQ(ProductReset::NextFixedCycle(now - 9'000'000, now, 3600), now + 1'800'000) << "2.5 h overdue";
    // A moment still ahead gives no new one, even at 1 ms.
    EXPECT_EQ(ProductReset::NextFixedCycle(now + 1, now, 3600), std::nullopt);
    // A cycle of 0 or less could never pass now, so no moment is given; empty hours and a list
    // without a valid weekday end the same way below.
    for (int broken : {0, -1}) EXPECT_EQ(ProductReset::NextFixedCycle(now - 5, now, broken), std::nullopt);
    EXPECT_EQ(ProductReset::NextDailyMoment(Local(2026, 3, 4, 7), {}), std::nullopt);
    EXPECT_EQ(ProductReset::NextWeekDay(Local(2026, 3, 4, 7), {-1}), std::nullopt);
}

} // namespace
