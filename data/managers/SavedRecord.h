#pragma once
// ReadSavedRecord — a data manager's saved record read back from its text.
// An empty text is a first start; a text that is not JSON, or not a record
// of T, is logged as `<what> is not JSON` / `<what> does not read` and gives
// none, so the caller starts a new record. When that text is what the
// manager's file holds, the file is first kept aside as "<file>.bad": the
// next save must not overwrite the only copy.
#include "framework/log/CLog.h"
#include "data/json/Json.h"
#include "data/managers/DataManagerBase.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Framework {

template <class T>
std::optional<T> ReadSavedRecord(DataManagerBase& owner, const std::string& text, const std::string& what) {
    if (text.empty()) return std::nullopt;
    std::string problem;
    try {
        if (std::optional<T> saved = Tools::Json::ToObject<T>(text)) return saved;
        problem = what + " is not JSON, starting anew";
    } catch (const std::invalid_argument& error) {
        problem = what + " does not read, starting anew: " + error.what();
    }
    CLog::Error(problem);
    owner.KeepLocalDataAside(text, what);
    return std::nullopt;
}

} // namespace Framework
