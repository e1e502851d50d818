#include "resources/version/ABResInfo.h"

#include "resources/patch/BundleNames.h"

#include <charconv>

namespace Framework {

namespace {
template <class T> bool ReadNumber(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

std::string ABResFile::GetFileString() const {
    return File + "|" + MD5 + "|" + std::to_string(Size) + "|" + (isStreaming ? "True" : "False") + "|" + std::to_string(Version);
}

ABResInfo::ABResInfo(const std::string& text, bool isStreaming) {
    const auto lines = BundleNames::SplitLines(text);
    const auto header = BundleNames::SplitFields(lines.front(), '|');
    if (!ReadNumber(header[0], Version)) Version = 0;
    if (header.size() > 1) VersionData = header[1];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = BundleNames::SplitFields(lines[i], '|');
        if (fields.size() < 4) continue;
        ABResFile file;
        file.File = fields[0];
        if (fields.size() == 5) {
            // The layout GetFileString writes.
            file.MD5 = fields[1];
            file.isStreaming = fields[3] == "True";
            if (!ReadNumber(fields[2], file.Size) || !ReadNumber(fields[4], file.Version)) continue;
        } else {
            file.ObfuscatorName = fields[1];
            file.MD5 = fields[2];
            if (!ReadNumber(fields[3], file.Size)) continue;
            file.isStreaming = isStreaming;
            file.Version = isStreaming ? Version : 0;
        }
        dicFileInfo.emplace(file.File, std::move(file));
    }
}

} // namespace Framework
