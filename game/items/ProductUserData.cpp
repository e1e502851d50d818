/*
 * Tracks how often the player has bought a product by each way of paying, and derives from it what
 * may still be bought and at what price. AddHaveBuyCounts feeds the counts; the limit checks
 * subtract them from the table's limits, and the price rules use them as the position in a series.
 * RefreshPrices stores unit prices in the record, and GetConsumeItemPrice either sums a series
 * afresh or multiplies a stored price. Exchange purchases are counted per cost item, and cost
 * items are matched to limits, rules and stored prices by their index in costItemPriceParams.
 */
#include "game/items/ProductUserData.h"

#include "framework/log/CLog.h"
#include "game/items/ProductPrice.h"

#include <algorithm>
#include <limits>

namespace ItemModule {
namespace {

using Framework::CLog;

int Bt(ProductBuyType type) { return static_cast<int>(type); }

// The per-type limit of the ad, purchase and free ways; none for others.
std::optional<int> TypeLimit(const GameProductConfig& config, ProductBuyType type) {
    // Two kinds of "none" meet here: a returned -1 means unlimited, while an empty optional means
    // the type has no such limit, and callers then turn to the exchange limits or refuse.
    switch (type) {
    case ProductBuyType::Ad: return config.adsBuyTimes;
    case ProductBuyType::Purchasing: return config.iapBuyTimes;
    case ProductBuyType::Free: return config.freeBuyTimes;
    default: return std::nullopt;
    }
}

// The exchange limit of one cost item; a missing entry is unlimited.
int ExchangeLimit(const GameProductConfig& config, size_t index) {
    return index < config.costItemBuyTimesArray.size() ? config.costItemBuyTimesArray[index] : -1;
}

void PriceError(const GameProductConfig& config, const char* why) {
    CLog::Error("商品表的gettype或priceCalParam字段配置有误，id" + std::to_string(config.id) + "\r\n" + why + "\r\n");
}

// RefreshPrices asks this before UnitPrice, so an unknown rule number keeps the stored price
// without an error line, whereas a known rule with too few parameters logs one.
bool IsPriceRule(int rule) { return rule >= 0 && rule <= static_cast<int>(PriceType::GeomProg); }

// One price by a rule; none when the parameters do not suffice. params[0]
// is skipped (the cost item, or priceCalParam's first element).
std::optional<std::int64_t> UnitPrice(int rule, const std::vector<int>& params, int bought, const ProductUserData::Draw& draw) {
    const auto p = [&](size_t i) { return static_cast<std::int64_t>(params[i]); };
    switch (static_cast<PriceType>(rule)) {
    case PriceType::Fixed:
        if (params.size() < 2) return std::nullopt;
        return std::max<std::int64_t>(p(1), 0);
    case PriceType::RangeRandom:
        // A reversed range counts as a configuration error and is not handed to draw.
        if (params.size() < 3 || params[1] > params[2]) return std::nullopt;
        return std::max(draw(params[1], params[2]), 0);
    case PriceType::EnumSeq:
        if (params.size() < 2) return std::nullopt;
        return ProductPrice::EnumSeqTerm(params, bought);
    case PriceType::EnumRandom:
        if (params.size() < 2) return std::nullopt;
        // The drawn number is used as an index, so draw must return a value within both bounds,
        // ends included. Starting at 1 keeps the skipped first element from being taken for a
        // price.
        return std::max(params[static_cast<size_t>(draw(1, static_cast<int>(params.size()) - 1))], 0);
    case PriceType::ArithProg:
        if (params.size() < 3) return std::nullopt;
        return ProductPrice::ArithTerm(p(1), p(2), bought);
    case PriceType::GeomProg:
        if (params.size() < 3) return std::nullopt;
        return ProductPrice::GeomTerm(p(1), p(2), bought);
    }
    return std::nullopt;
}

} // namespace

// ---- counts -----------------------------------------------------------------------

void ProductBuyCount::AddItemBuyCount(int itemId, int count) {
    auto it = std::find_if(buyCount.begin(), buyCount.end(), [&](const ItemGetTypeBuyCount& c) { return c.key == itemId; });
    if (it == buyCount.end()) buyCount.push_back({itemId, count});
    else it->value += count;
}

int ProductBuyCount::GetItemBuyCount(int itemId) const {
    auto it = std::find_if(buyCount.begin(), buyCount.end(), [&](const ItemGetTypeBuyCount& c) { return c.key == itemId; });
    return it == buyCount.end() ? 0 : it->value;
}

// Returns a copy, with zero counts when the type has no record yet, so callers need no check;
// changes to it do not reach the saved record.
ProductBuyCount ProductUserData::GetHaveBuyCounts(ProductBuyType type) const {
    for (const auto& record : HaveBuyCounts)
        if (record.key == Bt(type)) return record;
    return ProductBuyCount{Bt(type), 0, {}};
}

void ProductUserData::AddHaveBuyCounts(ProductBuyType type, int count, int costItemId) {
    auto it = std::find_if(HaveBuyCounts.begin(), HaveBuyCounts.end(), [&](const ProductBuyCount& r) { return r.key == Bt(type); });
    // The insertion may move the whole vector, so the iterator is taken anew from its result.
    if (it == HaveBuyCounts.end()) it = HaveBuyCounts.insert(HaveBuyCounts.end(), ProductBuyCount{Bt(type), 0, {}});
    // An exchange is booked under its cost item and leaves the record's own value alone;
    // TotleBuyTimes and BoughtWith read it back from there.
    if (type == ProductBuyType::ItemExchange) it->AddItemBuyCount(costItemId, count);
    else it->value += count;
}

std::map<ProductBuyType, ProductBuyCount> ProductUserData::dicHaveBuyCounts() const {
    std::map<ProductBuyType, ProductBuyCount> byType;
    // emplace keeps the first record of a repeated key, the same one GetHaveBuyCounts would find.
    for (const auto& record : HaveBuyCounts) byType.emplace(static_cast<ProductBuyType>(record.key), record);
    return byType;
}

int ProductUserData::TotleBuyTimes() const {
    int total = 0;
    for (const auto& record : HaveBuyCounts) {
        if (record.key != Bt(ProductBuyType::ItemExchange)) total += record.value;
        else
            for (const auto& item : record.buyCount) total += item.value;
    }
    return total;
}

int ProductUserData::BoughtWith(int costItemId) const {
    return GetHaveBuyCounts(ProductBuyType::ItemExchange).GetItemBuyCount(costItemId);
}

// ---- limits ---------------------------------------------------------------------------

int ProductUserData::GetCanBuyCounts(const GameProductConfig& config, ProductBuyType type, int costItemId) const {
    // The rest can be negative when the limit is below the count already bought: limit 3 with 5
    // bought gives -2. Compare it with > 0, not with != 0.
    if (auto limit = TypeLimit(config, type)) return *limit == -1 ? Unlimited : *limit - GetHaveBuyCounts(type).value;
    if (type != ProductBuyType::ItemExchange) return 0;
    const auto index = FindCostIndex(config, costItemId);
    if (!index) return 0;
    const int limit = ExchangeLimit(config, *index);
    return limit == -1 ? Unlimited : limit - BoughtWith(costItemId);
}

bool ProductUserData::lastBuyTimesEnough(const GameProductConfig& config, ProductBuyType type, int costItemId) const {
    // Unlimited is decided from the table's -1 before the remaining count is asked for.
    if (auto limit = TypeLimit(config, type)) return *limit == -1 || GetCanBuyCounts(config, type, 0) > 0;
    if (type != ProductBuyType::ItemExchange) {
        CLog::Error("参数buyType" + std::to_string(Bt(type)) + "有误");
        return false;
    }
    // An item the product does not list buys nothing.
    const auto index = FindCostIndex(config, costItemId);
    if (!index) return false;
    return ExchangeLimit(config, *index) == -1 || GetCanBuyCounts(config, type, costItemId) > 0;
}

bool ProductUserData::TotleBuyTypeTimesEnough(const GameProductConfig& config) const {
    for (int type : config.BuyTypeOrder()) {
        const auto buyType = static_cast<ProductBuyType>(type);
        // Testing TypeLimit first keeps exchange and unknown types out of lastBuyTimesEnough,
        // which would log an error for them; exchange is checked per cost item in the loop below.
        if (TypeLimit(config, buyType) && lastBuyTimesEnough(config, buyType, 0)) return true;
    }
    for (const auto& cost : config.costItemPriceParams)
        if (!cost.datas.empty() && lastBuyTimesEnough(config, ProductBuyType::ItemExchange, cost.datas[0])) return true;
    return false;
}

// Picks the first way in the buy order that still has purchases left. The n-th ItemExchange entry
// of the order stands for the n-th cost item: with Ad, ItemExchange, ItemExchange, when the ads
// and the first cost item are used up, the result is ItemExchange with costIndex 1. For other
// results costIndex merely counts the exchange entries passed over.
ProductBuyType ProductUserData::CurrentBuyType(const GameProductConfig& config, int& costIndex) const {
    costIndex = 0;
    for (int type : config.BuyTypeOrder()) {
        const auto buyType = static_cast<ProductBuyType>(type);
        if (buyType == ProductBuyType::ItemExchange) {
            const size_t index = static_cast<size_t>(costIndex);
            // The size and emptiness tests must come before datas[0] is read; an entry that fails
            // them is passed over like a used-up one.
            if (index < config.costItemPriceParams.size() && !config.costItemPriceParams[index].datas.empty() &&
                GetCanBuyCounts(config, buyType, config.costItemPriceParams[index].datas[0]) > 0)
                return buyType;
            ++costIndex;
        } else if (GetCanBuyCounts(config, buyType, 0) > 0) {
            return buyType;
        }
    }
    return ProductBuyType::None;
}

// ---- prices -------------------------------------------------------------------------------

std::optional<size_t> ProductUserData::FindCostIndex(const GameProductConfig& config, int costItemId) {
    // When two entries name the same cost item, the first one decides its limit, rule and price.
    for (size_t k = 0; k < config.costItemPriceParams.size(); ++k) {
        const auto& datas = config.costItemPriceParams[k].datas;
        if (!datas.empty() && datas[0] == costItemId) return k;
    }
    CLog::Error("商品表id:" + std::to_string(config.id) + "的costItemPriceParams参数中不包含道具id" + std::to_string(costItemId) +
                ",请检查");
    return std::nullopt;
}

int ProductUserData::GetConsumeItemIndex(const GameProductConfig& config, int costItemId) {
    // An unlisted item also gives 0, the index of the first entry; use FindCostIndex where the two
    // must be told apart.
    return static_cast<int>(FindCostIndex(config, costItemId).value_or(0));
}

// Prices a purchase of `count` units. Progressions and EnumSeq are summed from the units already
// bought with this item, so each further unit has its own price. Fixed and random rules multiply
// the stored unit price: 40 stored and count 3 give 120.
std::int64_t ProductUserData::GetConsumeItemPrice(const GameProductConfig& config, int costItemId, int count) {
    const auto index = FindCostIndex(config, costItemId);
    if (!index || count <= 0) return 0;
    const auto& datas = config.costItemPriceParams[*index].datas;
    // Without a rule entry, -1 matches no case and the stored price is used; progressions with
    // fewer than three values end there too.
    const int rule = *index < config.costItemPriceTypes.size() ? config.costItemPriceTypes[*index] : -1;
    const int bought = BoughtWith(costItemId);
    switch (static_cast<PriceType>(rule)) {
    case PriceType::GeomProg:
        if (datas.size() >= 3) return ProductPrice::GeomSum(datas[1], datas[2], bought, count);
        break;
    case PriceType::ArithProg:
        if (datas.size() >= 3) return ProductPrice::ArithSum(datas[1], datas[2], bought, count);
        break;
    case PriceType::EnumSeq: return ProductPrice::EnumSeqSum(datas, bought, count);
    default: break;
    }
    if (consumeItemPriceArray.size() <= *index) {
        // A record made before a table change; never a fresh random draw here.
        CLog::Warning("商品价格未初始化, 重新计算: 商品id " + std::to_string(config.id));
        // This draw returns its lower bound, so a range of 10 to 20 gives 10 and a random list
        // gives its first price; asking again cannot change the result.
        RefreshPrices(config, [](int lo, int) { return lo; });
    }
    // Still possible after the refresh, which sizes the array by the exchange entries in the buy
    // order and not by the cost list; the check prevents a read past the end.
    if (consumeItemPriceArray.size() <= *index) return 0;
    return ProductPrice::Times(consumeItemPriceArray[*index], count);
}

// Recomputes the stored unit prices from the current counts, so it has to run after
// AddHaveBuyCounts for a new purchase to show in them. A rule that cannot be worked out leaves the
// former price in place.
void ProductUserData::RefreshPrices(const GameProductConfig& config, const Draw& draw) {
    const auto order = config.BuyTypeOrder();
    const size_t m = static_cast<size_t>(std::count(order.begin(), order.end(), Bt(ProductBuyType::ItemExchange)));
    // The array grows but does not shrink, so entries beyond m stay as they were; new ones start
    // at 0.
    if (consumeItemPriceArray.size() < m) consumeItemPriceArray.resize(m, 0);
    for (size_t k = 0; k < m; ++k) {
        if (k >= config.costItemPriceParams.size() || k >= config.costItemPriceTypes.size()) {
            PriceError(config, "costItemPriceParams too short");
            continue;
        }
        const auto& datas = config.costItemPriceParams[k].datas;
        // Each cost item advances by its own purchases, so buying with one does not move the price
        // in another.
        const int bought = datas.empty() ? 0 : BoughtWith(datas[0]);
        if (!IsPriceRule(config.costItemPriceTypes[k])) continue; // unknown rules leave the entry
        if (auto price = UnitPrice(config.costItemPriceTypes[k], datas, bought, draw)) consumeItemPriceArray[k] = *price;
        else PriceError(config, "cost item parameters");
    }
    if (config.priceCalParam.empty()) {
        consumeItemPrice = 0;
        return;
    }
    // Comes after the loop, so the per-item prices are updated even when consumeItemPrice is left
    // as it was.
    if (config.getType != Bt(ProductBuyType::ItemExchange) || !IsPriceRule(config.priceType)) return;
    // This price advances by haveBuyTimes, not by the count of a single cost item.
    if (auto price = UnitPrice(config.priceType, config.priceCalParam, haveBuyTimes, draw)) consumeItemPrice = *price;
    else PriceError(config, "priceCalParam");
}

} // namespace ItemModule
