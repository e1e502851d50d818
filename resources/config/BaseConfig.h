#pragma once
// BaseConfig — one row of a configuration table. A row type derives from it,
// names its table (the text asset in "data/config", the row class's name),
// reads itself from JSON by member name and returns its key:
//
//   struct LevelConfig : BaseConfig {
//       static constexpr const char* TableName = "LevelConfig";
//       int id = 0;
//       ConfigKey UniqueID() const override { return id; }
//   };
//   void from_json(const nlohmann::json& json, LevelConfig& row);
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Framework {

// Keys compare by value: an integer key, or a text key.
using ConfigKey = std::variant<std::int64_t, std::string>;
std::string ConfigKeyText(const ConfigKey& key);

struct BaseConfig {
    virtual ~BaseConfig() = default;
    virtual ConfigKey UniqueID() const = 0;

    struct ListArrayInt {
        std::vector<std::int32_t> datas;
    };
    struct ListArrayString {
        std::vector<std::string> datas;
    };
};

} // namespace Framework
