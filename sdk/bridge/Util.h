#pragma once
// ZelSDK::Util — turns the one-text answers of the platform SDK into key
// tables. Anything that is not of the expected shape gives none.
#include "sdk/bridge/KeyTable.h"

#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class Util {
public:
    // The table when data is a JSON object; none for invalid JSON, an array
    // or a plain value.
    static std::optional<KeyTable> DataParse(const std::string& data);
    // One table per element when data is a JSON array (an element that is
    // not an object gives an empty table); none otherwise.
    static std::optional<std::vector<KeyTable>> DataParses(const std::string& data);
    // DataParse, with none read as a table whose keys are all absent.
    static KeyTable DataParseOrEmpty(const std::string& data);
};

} // namespace ZelSDK
