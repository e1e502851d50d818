#pragma once
// ZelSDK::IapProcedureBase — the purchase procedure by store product ids. It
// keeps no ownership: every paid order, restore and subscription state is
// handed to the game with its product id, and a refund changes nothing
// here (the store is still told it was handled).
#include "sdk/purchase/IIap.h"

#include <string>
#include <vector>

namespace ZelSDK {

class IapProcedureBase : public IIap {
public:
    // ---- for the game ---------------------------------------------------------------
    // False when refused: another purchase in progress, no table, the store not ready.
    bool RequestBuyProduct(const std::string& productID, bool isSubscription, const std::string& ext, bool buyFlag,
                           bool lastFlag);
    void RequestRestore() { BeginRestore(); }
    void CheckSubscriptionResult(const std::string& GameKey) { QuerySubscription(GameKey); }

protected:
    // The row's product id; empty without a table or a row for the key.
    virtual std::string GetCurrProductId(const std::string& GameKey);
    bool CheckProductId(const std::string& GameKey, const std::string& productID);

    // ---- what the game supplies --------------------------------------------------------
    virtual void SendProduct(const std::string& productID) = 0;
    virtual void SubscriptionResult(const std::string& productID, int state, const std::string& expiresDate) = 0;
    virtual void SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFixOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFailedOrdersProduct(const std::vector<std::string>& productIDs) = 0;

    // ---- the procedure's operations ---------------------------------------------------
    // The store's fix and failed lists arrive one order at a time, so each
    // send carries the one product of that order.
    bool DeliverProduct(const std::string& productID, CommdityChannel channel) override;
    void DeliverRestoredProducts(const std::vector<std::string>& productIDs) override { SendRestoreOrdersProduct(productIDs); }
    void ApplySubscriptionState(const std::string& productID, int state, const std::string& expiresDate) override {
        SubscriptionResult(productID, state, expiresDate);
    }
};

} // namespace ZelSDK
