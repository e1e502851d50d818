#pragma once
// GameIapProcedure — the game's purchase procedure. A paid consumable is
// the product row whose IapGameKey is the store key, granted through the
// item manager with the store order as its receipt; "vemt_no_ads" turns the
// ads off while owned. It tells the screens through two events:
//   "IapBuyOver"      [bool success]           once per purchase
//   "IapOwnedChanged" [string GameKey, int state] ownership changed (0: gone)
#include "sdk/purchase/IapNewProcedureBase.h"

namespace ItemModule {

class GameIapProcedure : public ZelSDK::IapNewProcedureBase {
public:
    static constexpr const char* IapBuyOver = "IapBuyOver";
    static constexpr const char* IapOwnedChanged = "IapOwnedChanged";
    static constexpr const char* NoAdsKey = "vemt_no_ads";
    static constexpr const char* VipKey = "vemt_vip_month";

    using IapNewProcedureBase::HaveCommodity;

protected:
    bool ReceiveConsumableCommodity(ZelSDK::CommdityChannel channel, const std::vector<std::string>& GameKeys) override;
    void TakeBackConsumable(const std::string& GameKey, int count) override;
    void ReshNonConsumableState(const std::string& GameKey) override {}
    void ReshNonConsumableState(const std::string& GameKey, int state) override;
    void ProductBuyOver(bool success) override;
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

} // namespace ItemModule
