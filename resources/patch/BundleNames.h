#pragma once
// BundleNames — names from the bundle list and the manifest become paths
// under the bundle folder; a name that could leave it is not accepted.
#include <string_view>
#include <vector>
#include <string>

namespace Framework {

struct BundleNames {
    // False for an empty name, an absolute path, a drive letter, a '\', a
    // ".." part or an empty part ("a//b").
    static bool IsSafeRelative(std::string_view name);
    // Fields split at the separator, empty fields kept.
    static std::vector<std::string> SplitFields(std::string_view text, char separator);
    // The lines of a list, each without the '\r' of a CRLF line end.
    static std::vector<std::string> SplitLines(std::string_view text);
};

} // namespace Framework
