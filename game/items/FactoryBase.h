#pragma once
// FactoryBase — the framework's item factory: it knows the item's row and
// makes nothing; the game's factories make the items.
#include "game/items/GameItemConfig.h"
#include "game/items/ItemBase.h"

#include <memory>
#include <optional>

namespace ItemModule {

template <class T> class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Produce() = 0;
};

class FactoryBase : public IFactory<ItemBase> {
public:
    // An id without a row logs "无法创建当前道具 id :" and leaves ItemConfig empty.
    explicit FactoryBase(int itemId);
    std::shared_ptr<ItemBase> Produce() override { return nullptr; }
    const std::optional<GameItemConfig>& ItemConfig() const { return itemConfig_; }

private:
    std::optional<GameItemConfig> itemConfig_;
};

} // namespace ItemModule
