#include "resources/patch/PatchManifest.h"

#include "framework/log/CLog.h"
#include "resources/patch/BundleNames.h"

#include <charconv>

namespace Framework {

namespace {

template <class T> bool ReadNumber(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string PatchElement::GetFileString() const {
    return EName + "|" + ObfuscatorName + "|" + MD5 + "|" + std::to_string(Size) + "|" + std::to_string(Version);
}

PatchManifest::PatchManifest(std::string_view text) {
    if (text.empty()) {
        CLog::Log(LogTAG::AssetBundles, "清单文件为空");
        return;
    }
    const auto lines = BundleNames::SplitLines(text);
    const auto header = BundleNames::SplitFields(lines.front(), '|');
    if (header.size() < 2 || !ReadNumber(header[0], ResourceVersion)) {
        CLog::Error("清单文件头不合法：" + lines.front());
        ResourceVersion = 0;
        return;
    }
    ResourceVersionData = header[1];
    if (header.size() >= 4) {
        IsEncrypAB = true;
        randomSeed_ = header[3];
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = BundleNames::SplitFields(lines[i], '|');
        if (fields.size() < 4) continue;
        PatchElement element;
        element.EName = fields[0];
        element.ObfuscatorName = fields[1];
        element.MD5 = fields[2];
        element.Version = ResourceVersion;
        const bool numbers = ReadNumber(fields[3], element.Size) && (fields.size() != 5 || ReadNumber(fields[4], element.Version));
        if (!numbers) {
            CLog::Error("清单文件行不合法：" + lines[i]);
            continue;
        }
        if (!BundleNames::IsSafeRelative(element.EName) || !BundleNames::IsSafeRelative(element.ObfuscatorName)) {
            CLog::Error("清单文件中的资源名不合法：" + lines[i]);
            continue;
        }
        if (dicPatchInfo_.count(element.EName)) {
            CLog::Error("清单文件中资源重复：" + element.EName);
            continue;
        }
        dicPatchInfo_.emplace(element.EName, std::move(element));
    }
}

bool PatchManifest::TryGetValue(const std::string& name, PatchElement& element) const {
    const auto found = dicPatchInfo_.find(name);
    if (found == dicPatchInfo_.end()) return false;
    element = found->second;
    return true;
}

bool PatchManifest::ContainsByBundleName(const std::string& name) const { return dicPatchInfo_.count(name) > 0; }

bool PatchManifest::ContainsByMD5(const PatchElement& element) const {
    const auto found = dicPatchInfo_.find(element.EName);
    return found != dicPatchInfo_.end() && found->second.MD5 == element.MD5;
}

int PatchManifest::CheckVer(const PatchElement& element) const {
    const auto found = dicPatchInfo_.find(element.EName);
    if (found == dicPatchInfo_.end()) return 1;
    if (found->second.Version < element.Version) return 1;
    return found->second.Version == element.Version ? 0 : 2;
}

} // namespace Framework
