/*
 * Cuts names out of paths by looking for separators and dots in the text alone, without touching
 * the disk. GetExName and GetFileName share LastPart, which also reports whether a separator was
 * found, because both answer empty for a bare name.
 */
#include "data/files/FilePathHelper.h"

namespace Framework {

namespace {

std::string_view LastPart(std::string_view path, bool& hasSeparator) {
    const auto at = path.find_last_of("/\\");
    hasSeparator = at != std::string_view::npos;
    return hasSeparator ? path.substr(at + 1) : path;
}

} // namespace

std::string FilePathHelper::GetExName(std::string_view path) {
    bool separated = false;
    const std::string_view part = LastPart(path, separated);
    const auto dot = part.rfind('.');
    // "a/b.tar.gz" gives "gz", while "a/.cfg" and "b.txt" give the empty text.
    if (!separated || dot == std::string_view::npos || dot == 0) return {};
    return std::string(part.substr(dot + 1));
}

std::string FilePathHelper::GetFileName(std::string_view path) {
    bool separated = false;
    const std::string_view part = LastPart(path, separated);
    return separated ? std::string(part) : std::string();
}

std::string FilePathHelper::GetPackName(std::string_view path) {
    const auto at = path.rfind('\\');
    if (at == std::string_view::npos) return {};
    const std::string_view part = path.substr(at + 1);
    return part.find('.') == std::string_view::npos ? std::string(part) : std::string();
}

std::string FilePathHelper::GetTableName(std::string_view path) {
    for (auto at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1)) {
        const std::string_view rest = path.substr(at + 1);
        const auto stop = rest.find_first_of("\\.");
        // A part ended by another "\" is a folder and is passed over: in "cfg\item\Hero.lua" the
        // search skips "item" and returns "Hero".
        if (stop != std::string_view::npos && stop > 0 && rest[stop] == '.') return std::string(rest.substr(0, stop));
    }
    return {};
}

std::string FilePathHelper::RemoveExName(std::string_view path) {
    // Searches from the front, so "ui/icon.png.meta" becomes "ui/icon".
    const auto dot = path.find('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(path);
    return std::string(path.substr(0, dot));
}

} // namespace Framework
