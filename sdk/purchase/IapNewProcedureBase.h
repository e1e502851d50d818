#pragma once
// ZelSDK::IapNewProcedureBase — the purchase procedure by the game's product
// keys. It keeps the owned non-consumables and subscriptions in the local
// file, never sells an owned non-consumable again, grants consumables
// through ReceiveConsumableCommodity and tells the game of every ownership
// change, refunds included (state 0: no longer owned).
#include "sdk/purchase/IIap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class IapNewProcedureBase : public IIap {
public:
    void InitIap(bool useCommonLoadingUI, bool flag) override;

    // ---- for the game ---------------------------------------------------------------
    // False when refused: key not in the table, already owned, another
    // purchase in progress, or the store not ready.
    bool RequestBuyProduct(const std::string& GameKey, const std::string& ext, bool buyFlag, bool lastFlag);
    void RequestRestoreBuy();
    void RequestCheckSubscription(const std::string& GameKey) { QuerySubscription(GameKey); }
    void RequestCheckAllSubscription();
    bool HaveCommodity(const std::string& GameKey) const;
    std::optional<Commodity> TryGetCommodity(const std::string& GameKey) const;

protected:
    // ---- what the game supplies --------------------------------------------------------
    // False when a key could not be granted: the order stays unacknowledged.
    virtual bool ReceiveConsumableCommodity(CommdityChannel channel, const std::vector<std::string>& GameKeys) = 0;
    // A consumable's refund: take back what one unit gave.
    virtual void TakeBackConsumable(const std::string& GameKey, int count) {}
    virtual void ReshNonConsumableState(const std::string& GameKey) = 0;
    virtual void ReshNonConsumableState(const std::string& GameKey, int state) {}
    virtual void ReshNonConsumableState(const NonConsumableState& state) {}

    // ---- the procedure's operations ---------------------------------------------------
    bool DeliverProduct(const std::string& productID, CommdityChannel channel) override;
    void DeliverRestoredProducts(const std::vector<std::string>& productIDs) override;
    void ApplySubscriptionState(const std::string& productID, int state, const std::string& expiresDate) override;
    void InitOver() override;
    void ReceiveRefundProduct(const std::string& GameKey, int count) override;

    bool ReceiveProduct(const std::string& productID, CommdityChannel channel);
    void AddCommodity(const std::string& GameKey, const std::string& productType, int state, const std::string& dataTime);
    void RemoveCommodity(const std::string& GameKey);

    std::optional<std::map<std::string, Commodity>> commodities;
    bool allowRebuy = true;

private:
    void Notify(const std::string& GameKey, int state, CommdityChannel channel);
    void Save();
};

} // namespace ZelSDK
