// The platform SDK's one-text answers: any text gives a table, a list of
// tables or none, and every key reads.
#include "sdk/bridge/Util.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"status", "code", "gameName", "data", ""}) {
        (void)ZelSDK::Util::DataParseOrEmpty(text).Get(key);
        if (const auto tables = ZelSDK::Util::DataParses(text))
            for (const ZelSDK::KeyTable& table : *tables) (void)table.Get(key);
    }
    return 0;
}
