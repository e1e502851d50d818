#pragma once
// ConfigJson — what every configuration row needs to be read by ConfigRead:
// the JSON form of the shared list records and a lookup by int id. Rows
// declare their columns with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT,
// so member names are the column names and an absent column keeps its
// default.
#include "resources/config/BaseConfig.h"
#include "resources/config/ConfigRead.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Framework {

inline void to_json(nlohmann::json& json, const BaseConfig::ListArrayInt& list) { json = {{"datas", list.datas}}; }
inline void from_json(const nlohmann::json& json, BaseConfig::ListArrayInt& list) {
    list.datas = json.value("datas", std::vector<std::int32_t>{});
}
inline void to_json(nlohmann::json& json, const BaseConfig::ListArrayString& list) { json = {{"datas", list.datas}}; }
inline void from_json(const nlohmann::json& json, BaseConfig::ListArrayString& list) {
    list.datas = json.value("datas", std::vector<std::string>{});
}

// The key every int-keyed table stores its rows under.
inline ConfigKey IntKey(int id) { return static_cast<std::int64_t>(id); }

// The row with this id, or null.
template <class T> const T* FindRow(const ConfigRead::Table<T>& table, int id) {
    const auto it = table.find(IntKey(id));
    return it == table.end() ? nullptr : &it->second;
}

} // namespace Framework
