#pragma once
// ZelSDK::IapJson — store answers parsed with every number kept as the text
// it was written in, so a long order number never passes through a double.
// Lists are parsed defensively: "", "null", "[null]" and elements that are
// not objects give no entries.
#include "sdk/bridge/KeyTable.h"

#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class IapJson {
public:
    // The table when the text is a JSON object; none otherwise.
    static std::optional<KeyTable> Object(const std::string& text);
    // The object elements of a JSON array; none when the text is no array.
    static std::optional<std::vector<KeyTable>> Objects(const std::string& text);
};

} // namespace ZelSDK
