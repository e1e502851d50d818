/*
 * Turns purchases and store deliveries into grants by GameKey and mirrors ownership in a map that
 * is written to disk whenever it changes. InitIap loads that map, on which the ownership checks
 * depend. A buy request goes from key to table row to StartBuyProduct; a delivery enters
 * ReceiveProduct, which branches on the product type. Subscriptions take one more step: a delivery
 * only starts a query, and ApplySubscriptionState writes or removes the record. Records are saved
 * before Notify runs, so the game's callbacks already see the new ownership.
 */
#include "sdk/purchase/IapNewProcedureBase.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/purchase/IapFiles.h"
#include "sdk/purchase/IapHooks.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/report/ReportManager.h"
#include "ui/lang/GFLangKey.h"

namespace ZelSDK {
namespace {

using Framework::CLog;

// Without a tool manager the message is silently dropped.
void Toast(const std::string& text) {
    if (auto* tools = SDKToolManager::Instance()) tools->ShowToast(text);
}

} // namespace

void IapNewProcedureBase::InitIap(bool useCommonLoadingUI_, bool flag) {
    IIap::InitIap(useCommonLoadingUI_, flag);
    // Starts from an empty map, so a repeated init rereads the file instead of merging into old
    // records.
    commodities.emplace();
    for (const Commodity& commodity : IapFiles::ReadCommodityInfo()) {
        // emplace keeps the first record of a key; later duplicates are only logged.
        if (!commodities->emplace(commodity.GameKey, commodity).second)
            CLog::Warning("IAP:本地非消耗性道具存储异常，重复的商品GameKey：[" + commodity.GameKey + "]");
    }
    // Design mode turns allowRebuy off, which makes RequestRestoreBuy look for something missing
    // before it asks the store.
    allowRebuy = !SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
}

void IapNewProcedureBase::InitOver() {
    IIap::InitOver();
    if (auto* manager = IapManager::Instance()) manager->IapImp = this;
}

// ---- for the game ---------------------------------------------------------------------

bool IapNewProcedureBase::RequestBuyProduct(const std::string& GameKey, const std::string& ext, bool buyFlag, bool lastFlag) {
    const ProductData* row = GetProductByGameKey(GameKey);
    if (!row) {
        CLog::IAPLog("IAP:请检查商品配置表，商品配置表未包含GameKey=[" + GameKey + "]");
        return false;
    }
    // The click is reported before the ownership check, so a tap on an already owned item counts
    // as well.
    if (auto* reports = ReportManager::Instance()) reports->NewReoirtPayClick_WebGL(row->productID);
    // An owned non-consumable is never charged twice.
    if (row->productType == IapDefine::NoConsumable && HaveCommodity(GameKey)) {
        Toast(IapHooks::Text(Framework::GFLangKey::Iap_AlreadyBuy));
        return false;
    }
    return StartBuyProduct(row->productID, row->productType, ext, buyFlag, false);
}

// With allowRebuy the store is always asked. Otherwise one unowned non-consumable or subscription
// is enough to start a restore. If nothing is missing, which includes a table holding only
// consumables, the player just gets the success toast.
void IapNewProcedureBase::RequestRestoreBuy() {
    if (allowRebuy) {
        BeginRestore();
        return;
    }
    for (const auto& row : dicProductConfigs.rows()) {
        if (row.productType == IapDefine::Consumable) continue;
        // In a collection the table also holds other mini-games' rows; their unowned items must
        // not trigger a restore here.
        if (Framework::AppSetting::IsGameColletion && row.GameName != Framework::AppSetting::DodeZazuName()) continue;
        if (!HaveCommodity(row.GameKey)) {
            BeginRestore();
            return;
        }
    }
    Toast(IapHooks::Text("IapRestoreSuc"));
}

// Asks only about subscriptions that have a local record; one bought elsewhere becomes known
// through a restore or RequestCheckSubscription.
void IapNewProcedureBase::RequestCheckAllSubscription() {
    if (!commodities) return;
    for (const auto& [key, commodity] : *commodities)
        if (commodity.productType == IapDefine::subscription) QuerySubscription(key);
}

// Ownership is the presence of the key; the record's state is not looked at. An unloaded map
// counts as owning nothing.
bool IapNewProcedureBase::HaveCommodity(const std::string& GameKey) const {
    if (!commodities) {
        CLog::Warning("IAP:本地非消耗性道具集合为null");
        return false;
    }
    return commodities->count(GameKey) > 0;
}

// Hands out a copy, so the caller can keep it after the record changes or is removed.
std::optional<Commodity> IapNewProcedureBase::TryGetCommodity(const std::string& GameKey) const {
    if (!commodities) return std::nullopt;
    auto it = commodities->find(GameKey);
    if (it == commodities->end()) return std::nullopt;
    return it->second;
}

// ---- granting ---------------------------------------------------------------------------

bool IapNewProcedureBase::ReceiveProduct(const std::string& productID, CommdityChannel channel) {
    if (productID.empty()) {
        CLog::IAPLog(std::string("IAP:异常。productID为空 commdityChannel=[") + ChannelName(channel) + "]");
        return false;
    }
    const ProductData* row = GetProductByProductId(productID);
    if (!row) {
        CLog::IAPLog("IAP:购买失败。请检查内购配置表，productID=[" + productID + "] 未找到相应的Gameky commdityChannel=[" +
                     ChannelName(channel) + "]");
        return false;
    }
    CLog::IAPLog("IAP:获得商品,productID=[" + productID + "] productData=[" + row->GameKey + "]");
    CLog::IAPLog("IAP: productType:" + row->productType + " GameKey:" + row->GameKey);
    if (row->productType == IapDefine::Consumable) {
        // The game's own answer is passed on, since no local record shows whether a consumable was
        // granted.
        return ReceiveConsumableCommodity(channel, {row->GameKey});
    } else if (row->productType == IapDefine::NoConsumable) {
        // The same item can arrive again, for example by a restore. The record is then left alone,
        // but the game is still notified so that it can unlock the item.
        if (!HaveCommodity(row->GameKey)) {
            CLog::IAPLog("IAP:新增非消耗性道具：" + row->GameKey);
            // The stored state is 2, while the notification below reports 1 for owned.
            AddCommodity(row->GameKey, IapDefine::NoConsumable, 2, "");
        }
        Notify(row->GameKey, 1, channel);
    } else if (row->productType == IapDefine::subscription) {
        // The delivery carries no expiry date, so nothing is recorded yet; ApplySubscriptionState
        // does that with the query's answer.
        QuerySubscription(row->GameKey);
    }
    return true;
}

bool IapNewProcedureBase::DeliverProduct(const std::string& productID, CommdityChannel channel) {
    return ReceiveProduct(productID, channel);
}

void IapNewProcedureBase::DeliverRestoredProducts(const std::vector<std::string>& productIDs) {
    // Each id is handled on its own, so an unknown one does not stop those after it.
    for (const auto& id : productIDs) ReceiveProduct(id, CommdityChannel::RestoreOrders);
}

void IapNewProcedureBase::ApplySubscriptionState(const std::string& productID, int state, const std::string& expiresDate) {
    const ProductData* row = GetProductByProductId(productID);
    if (!row) {
        CLog::IAPLog("IAP:订阅查询失败。请检查内购配置表，productID=[" + productID + "] 未找到相应的Gameky");
        return;
    }
    // Only a subscription can expire; other products keep their record.
    if (row->productType != IapDefine::subscription) {
        CLog::IAPLog("IAP:该商品不是订阅类型：GameKey=[" + row->GameKey + "]");
        return;
    }
    if (state == 1) {
        // AddCommodity refuses an existing key, so a renewal has to update the record in place to
        // move its expiry date.
        if (commodities && commodities->count(row->GameKey)) {
            Commodity& owned = (*commodities)[row->GameKey];
            owned.state = 1;
            owned.dataTime = expiresDate;
            Save();
        } else {
            AddCommodity(row->GameKey, IapDefine::subscription, 1, expiresDate);
        }
    } else if (state == 2) {
        // Does nothing without a record, yet the game is still told of state 2 below.
        RemoveCommodity(row->GameKey);
    } else {
        // Any other state leaves both the record and the game untouched.
        return;
    }
    Notify(row->GameKey, state, CommdityChannel::Buy);
}

void IapNewProcedureBase::ReceiveRefundProduct(const std::string& GameKey, int count) {
    const ProductData* row = GetProductByGameKey(GameKey);
    // An owned item whose row has left the table falls through to the ownership check, so its
    // refund still removes the record.
    if (row && row->productType == IapDefine::Consumable) {
        TakeBackConsumable(GameKey, count);
        return;
    }
    // A refund reported twice ends here the second time, so the game hears of the loss once.
    if (!HaveCommodity(GameKey)) return;
    RemoveCommodity(GameKey);
    Notify(GameKey, 0, CommdityChannel::Buy);
}

// ---- owned records ------------------------------------------------------------------------

void IapNewProcedureBase::Notify(const std::string& GameKey, int state, CommdityChannel channel) {
    // The three overloads run from least to most detail. Only the first must be implemented; a
    // game that overrides several gets one call to each per change.
    ReshNonConsumableState(GameKey);
    ReshNonConsumableState(GameKey, state);
    ReshNonConsumableState(NonConsumableState{GameKey, state, channel});
}

void IapNewProcedureBase::AddCommodity(const std::string& GameKey, const std::string& productType, int state, const std::string& dataTime) {
    if (!commodities) commodities.emplace();
    // An existing record wins: its state and date are not overwritten, and no save follows.
    if (commodities->count(GameKey)) {
        CLog::Warning("IAP:非消耗性道具重复添加GameKey：[" + GameKey + "]");
        return;
    }
    (*commodities)[GameKey] = Commodity{GameKey, productType, state, dataTime};
    Save();
}

void IapNewProcedureBase::RemoveCommodity(const std::string& GameKey) {
    if (!commodities || !commodities->count(GameKey)) return;
    CLog::IAPLog("移除非消耗性道具GameKey：[" + GameKey + "]");
    commodities->erase(GameKey);
    Save();
}

// Rewrites the whole list, in key order. The map must exist, which both AddCommodity and
// RemoveCommodity make sure of before calling.
void IapNewProcedureBase::Save() {
    std::vector<Commodity> all;
    for (const auto& [key, commodity] : *commodities) all.push_back(commodity);
    IapFiles::SaveCommodityInfo(all);
}

} // namespace ZelSDK
