#pragma once
// GameProductBase — a product as a store screen offers it: the player's
// record (by uid), the granted item and how many units one purchase grants.
// Short-lived; all state is in the manager's product records.
//
// Ad and in-app ways are never granted here: Buy refuses them, and the grant
// comes from the video or purchase success of the request itself, which
// hands its receipt to GlobalItemManager::BuyProduct.
#include "game/items/GameProductConfig.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemEnums.h"

#include <functional>
#include <memory>

namespace ItemModule {

class GameProductBase {
public:
    GameProductBase(const GameProductConfig& config, int uid, int productCount = 1);
    virtual ~GameProductBase() = default;

    // May a purchase of count units by this way go ahead: the item exists,
    // the way is offered, buys are left, and an exchange can be paid.
    virtual bool CheckOrder(int count, ProductBuyType buyType, int costItemId);
    // Free and exchange purchases; false when refused.
    virtual bool Buy(int callerValue, std::function<void(int)> completion, int count, ProductBuyType buyType, int costItemId);

    int uid = 0;
    GameProductConfig ProductConfig;
    std::shared_ptr<ItemBase> GameItem;
    int ProductCount = 1;

    // None means the row's getType (with the old table's warning).
    ProductBuyType ResolveBuyType(ProductBuyType buyType) const;
};

} // namespace ItemModule
