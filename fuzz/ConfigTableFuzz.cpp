// The configuration tables' rows read from any JSON text, as the table
// reader does: a text that does not fit gives a JSON error, nothing worse.
#include "game/config/FoodInfoConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/RefreshRuleConfig.h"
#include "game/config/SettingConfig.h"
#include "game/config/ShopConfig.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

template <class Row> void ReadRows(const nlohmann::json& json) {
    try {
        const auto rows = json.get<std::vector<Row>>();
        for (const Row& row : rows) (void)row.UniqueID();
    } catch (const nlohmann::json::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    ReadRows<Proj_vemt::FoodInfoConfig>(json);
    ReadRows<Proj_vemt::LevelConfig>(json);
    ReadRows<Proj_vemt::RefreshRuleConfig>(json);
    ReadRows<Proj_vemt::SettingConfig>(json);
    ReadRows<Proj_vemt::ShopConfig>(json);
    return 0;
}
