#pragma once
// FilePathHelper — names cut out of paths. Every helper answers the empty
// text when there is nothing to cut. "/" and "\" both separate parts.
#include <string>
#include <string_view>

namespace Framework {

class FilePathHelper {
public:
    // Extension of the last path part (after its last dot, which must not be
    // the part's first character); a separator must precede the part.
    static std::string GetExName(std::string_view path);
    // The last path part; a separator must precede it.
    static std::string GetFileName(std::string_view path);
    // The part after the last "\" when it holds no dot.
    static std::string GetPackName(std::string_view path);
    // The first part after a "\" up to its first dot.
    static std::string GetTableName(std::string_view path);
    // The text before the first dot; the path itself without one.
    static std::string RemoveExName(std::string_view path);
};

} // namespace Framework
