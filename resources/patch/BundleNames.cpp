#include "resources/patch/BundleNames.h"

namespace Framework {

bool BundleNames::IsSafeRelative(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    for (const std::string& part : SplitFields(name, '/'))
        if (part.empty() || part == "..") return false;
    return true;
}

std::vector<std::string> BundleNames::SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

std::vector<std::string> BundleNames::SplitLines(std::string_view text) {
    std::vector<std::string> lines = SplitFields(text, '\n');
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

} // namespace Framework
