#include "sdk/bridge/KeyTable.h"

namespace ZelSDK {

bool KeyTable::Has(std::string_view key) const { return json_.contains(key); }

std::string KeyTable::Get(std::string_view key) const {
    auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_boolean()) return found->get<bool>() ? "True" : "False";
    return found->dump();
}

} // namespace ZelSDK
