/*
 * Looks keys up in the parsed answer and converts their values to text, from which GetInt then
 * parses its number.
 */
#include "sdk/bridge/KeyTable.h"

#include <charconv>

namespace ZelSDK {

bool KeyTable::Has(std::string_view key) const { return json_.contains(key); }

std::string KeyTable::Get(std::string_view key) const {
    auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_boolean()) return found->get<bool>() ? "True" : "False";
    return found->dump();
}

int KeyTable::GetInt(std::string_view key) const {
    const std::string text = Get(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" gives 12, while "12.5", "12abc" and an out-of-range
    // number give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace ZelSDK
