#pragma once
// ZelSDK::KeyTable — an SDK answer parsed into keys. A key reads as the text
// of its value: texts as they are, numbers in decimal, booleans "True" or
// "False", nested values as their JSON text, and a missing key or a null
// value as the empty text.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ZelSDK {

class KeyTable {
public:
    KeyTable() : json_(nlohmann::json::object()) {}
    explicit KeyTable(nlohmann::json object) : json_(std::move(object)) {}

    std::string Get(std::string_view key) const;
    // The key's text read as a whole decimal integer; 0 when absent or not one.
    int GetInt(std::string_view key) const;
    bool Has(std::string_view key) const;
    size_t size() const { return json_.size(); }
    // The whole table as JSON text, for log lines.
    std::string ToString() const { return json_.dump(); }

private:
    nlohmann::json json_;
};

} // namespace ZelSDK
