/*
 * Checks and starts purchases of one product. Construction finds the player's record id and the
 * granted item; Buy settles the way of buying, runs CheckOrder and hands the order to the item
 * manager. CheckOrder may update uid, so the manager receives the id of the record that was
 * checked.
 */
#include "game/items/GameProductBase.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/ProductPrice.h"

#include <algorithm>

namespace ItemModule {

using Framework::CLog;

GameProductBase::GameProductBase(const GameProductConfig& config, int uid_, int productCount)
    : uid(uid_), ProductConfig(config), ProductCount(productCount) {
    auto& manager = GlobalItemManager::Instance();
    if (uid == 0) {
        CLog::Warning("未传入UID，使用用户商品数据存档中第一个遍历到的配置ID相同的数据的UID");
        // If no record matches, uid stays 0 until CheckOrder takes the id of the record it gets
        // from the manager.
        for (const auto& [id, record] : manager.ProductUserDatas) {
            if (record.productId == config.id) {
                uid = id;
                break;
            }
        }
    }
    if (const GameItemConfig* item = ItemConfigMgr::Instance().GetGameItemConfig(config.itemId)) {
        GameItem = manager.GetItem(item);
    } else {
        // GameItem stays null here, and CheckOrder then refuses every order.
        Kelvo::Log::Error("当前商品的道具id不存在 商品id: " + std::to_string(config.id) + " 道具Id: " + std::to_string(config.itemId));
    }
}

ProductBuyType GameProductBase::ResolveBuyType(ProductBuyType buyType) const {
    if (buyType != ProductBuyType::None) return buyType;
    CLog::Warning("未传入购买类型，默认使用老版本商品配置表的getType字段");
    return static_cast<ProductBuyType>(ProductConfig.getType);
}

bool GameProductBase::CheckOrder(int count, ProductBuyType buyType, int costItemId) {
    if (!GameItem || count <= 0) return false;
    buyType = ResolveBuyType(buyType);
    // Only a way listed in the product row is accepted, including one that came from the getType
    // fallback.
    const auto order = ProductConfig.BuyTypeOrder();
    if (std::find(order.begin(), order.end(), static_cast<int>(buyType)) == order.end()) {
        Kelvo::Log::Error("商品没有" + std::to_string(static_cast<int>(buyType)) + "获取方式 商品id:" + std::to_string(ProductConfig.id) + " ");
        return false;
    }
    auto& manager = GlobalItemManager::Instance();
    // Priced on the live record, so a random price checked is the one charged.
    ProductUserData& record = manager.GetOrCreateProductUserData(uid, ProductConfig.id);
    uid = record.m_uniqueId;
    bool affordable = true;
    if (buyType == ProductBuyType::ItemExchange) {
        if (!ProductUserData::FindCostIndex(ProductConfig, costItemId)) return false;
        const std::int64_t price = record.GetConsumeItemPrice(ProductConfig, costItemId, count);
        // The price covers count purchases and is scaled by the units each one grants: a price of
        // 30 with ProductCount 5 needs 150. A price of 0 passes whatever the player holds.
        affordable = manager.CheckItemCount(costItemId, ProductPrice::Times(price, ProductCount)) || price == 0;
    }
    // Every limit rule binds: buys left and the price paid.
    return affordable && record.lastBuyTimesEnough(ProductConfig, buyType, costItemId) &&
           record.GetCanBuyCounts(ProductConfig, buyType, costItemId) >= count;
}

bool GameProductBase::Buy(int callerValue, std::function<void(int)> completion, int count, ProductBuyType buyType, int costItemId) {
    // Resolved before the check so that CheckOrder and BuyProduct work with the same way of
    // buying.
    buyType = ResolveBuyType(buyType);
    if (!CheckOrder(count, buyType, costItemId)) return false;
    // No receipt is filled in, which marks this as an order without a video or store payment
    // behind it.
    return GlobalItemManager::Instance().BuyProduct(*this, {buyType, callerValue, std::move(completion), count, costItemId});
}

} // namespace ItemModule
