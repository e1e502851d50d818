#pragma once
// ZelSDK::ProductConfigs — the product table "ProductConfigs.xml": the
// game's keys, the store's product ids and the product types, in file order.
//
//   <Products ProductKey="...">
//     <Product GameKey="gold" productID="vemt_gold" productType="1" GameName=""/>
//   </Products>
#include "sdk/purchase/IapRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class ProductConfigs {
public:
    enum class Parse { Loaded, Malformed, NoRoot, NoBytes };
    // Replaces the table; a later row with a key already present is dropped.
    Parse ParseProductConfigsXml(const std::vector<std::uint8_t>* bytes);

    const ProductData* GetProductByGameKey(const std::string& GameKey) const;
    // The first row of that product id (of the running mini-game in a collection).
    const ProductData* GetProductByProductId(const std::string& productID) const;
    const std::vector<ProductData>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }
    void Clear() { rows_.clear(); }

    std::optional<std::string> productKey;

private:
    std::vector<ProductData> rows_;
};

} // namespace ZelSDK
