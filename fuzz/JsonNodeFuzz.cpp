// The JSON node reader on any text: it never crashes, and what it reads it
// writes as a text that reads back to the same written text.
#include "data/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Framework::Tools::Json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto node = Json::ToObject(text);
    if (!node) return 0;
    const std::string written = Json::ToJson(*node);
    const auto again = Json::ToObject(written);
    if (!again || Json::ToJson(*again) != written) std::abort();
    return 0;
}
