#pragma once
// ReadSavedRecord — a data manager's saved record read back from its text.
// An empty text is a first start; a text that is not JSON, or not a record
// of T, is logged as `<what> is not JSON` / `<what> does not read` and gives
// none, so the caller starts a new record and the old file is only replaced
// at the next save.
#include "app/framework/log/CLog.h"
#include "data/json/Json.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Framework {

template <class T>
std::optional<T> ReadSavedRecord(const std::string& text, const std::string& what) {
    try {
        std::optional<T> saved = Tools::Json::ToObject<T>(text);
        if (!saved && !text.empty()) CLog::Error(what + " is not JSON, starting anew");
        return saved;
    } catch (const std::invalid_argument& error) {
        CLog::Error(what + " does not read, starting anew: " + error.what());
        return std::nullopt;
    }
}

} // namespace Framework
