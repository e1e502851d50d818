/*
 * Connects store purchases to the player's items. Paid and refunded consumables are both matched
 * to a product row by store key, then granted or taken back through the item manager. Ownership
 * changes and finished purchases are passed on to the screens as events.
 */
#include "game/items/GameIapProcedure.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "sdk/ads/AdsManager.h"

#include <algorithm>

namespace ItemModule {
namespace {

using Framework::CLog;

// Scans the table, because its map key is the row id and not the store key. The pointer refers
// into the table and is null, after a log, when no row matches.
const GameProductConfig* RowOfKey(const std::string& GameKey) {
    for (const auto& [id, row] : ItemConfigMgr::Instance().dicGameProduct)
        if (row.IapGameKey == GameKey) return &row;
    CLog::Error("IAP:商品表中没有IapGameKey为[" + GameKey + "]的商品");
    return nullptr;
}

} // namespace

bool GameIapProcedure::ReceiveConsumableCommodity(ZelSDK::CommdityChannel, const std::vector<std::string>& GameKeys) {
    auto& items = GlobalItemManager::Instance();
    // Before the player's items are read there is nothing to grant into; the
    // store offers the order again later.
    if (!items.managerData()) return false;
    for (const auto& key : GameKeys) {
        const GameProductConfig* row = RowOfKey(key);
        if (!row) return false;
        const GlobalItemManager::PaymentReceipt receipt{ProductBuyType::Purchasing, DeliveringOrderId()};
        // The 0 uid makes GameProductBase look for an existing record of this product.
        if (!items.BuyProduct(GameProductBase(*row, 0), {.buyType = ProductBuyType::Purchasing, .receipt = &receipt}))
            return false;
    }
    return true;
}

void GameIapProcedure::TakeBackConsumable(const std::string& GameKey, int count) {
    const GameProductConfig* row = RowOfKey(GameKey);
    if (!row) return;
    auto& items = GlobalItemManager::Instance();
    // Widened before the multiplication so a large refund cannot overflow int. With 500 per unit
    // and 2 refunded, 1000 were granted; if 300 remain, 300 are taken.
    const std::int64_t granted = std::int64_t{row->itemCount} * count;
    // What was already spent cannot come back; the rest does.
    const std::int64_t back = std::min(granted, items.GetItemCount(row->itemId));
    CLog::IAPLog("IAP:退款收回道具 GameKey=[" + GameKey + "] 数量=" + std::to_string(back) + "/" + std::to_string(granted));
    if (back > 0) items.ChangeItemCount(row->itemId, -back);
}

void GameIapProcedure::ReshNonConsumableState(const std::string& GameKey, int state) {
    if (GameKey == NoAdsKey) {
        if (auto* ads = ZelSDK::AdsManager::Instance()) {
            if (state == 0) ads->SetRestoreAdsStatic_Override();
            else ads->SetRemoveAds_M();
        }
    }
    // Sent for every key and after the ads are switched, so listeners run with the new ad state in
    // place.
    Framework::MsgDispatcher::SendMessage(IapOwnedChanged, {GameKey, state});
}

void GameIapProcedure::ProductBuyOver(bool success) { Framework::MsgDispatcher::SendMessage(IapBuyOver, {success}); }

} // namespace ItemModule
