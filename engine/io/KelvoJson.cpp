/*
 * Parses with exceptions off, so bad text arrives as a discarded value and is logged and returned
 * as none.
 */
#include "engine/io/KelvoJson.h"

namespace Kelvo::JsonText {

std::optional<Json> Parse(std::string_view text, std::string_view what) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("JSON of " + std::string(what) + " cannot be parsed");
        return std::nullopt;
    }
    return json;
}

} // namespace Kelvo::JsonText
