#pragma once
// PatchManifest — the bundle list text ("ABFiles.txt"): a header line
// "version|versionData[|unused|randomSeed]" and one line per bundle
// "name|file|md5|size[|version]", fields split at '|', lines at '\n'.
//
// Names that would leave the bundle folder ("..", a '\' separator, an
// absolute path) and lines whose numbers do not read are refused with an
// error line; of two lines with one name the first is kept.
#include "resources/patch/PatchElement.h"

#include <map>
#include <string>
#include <string_view>

namespace Framework {

class PatchManifest {
public:
    explicit PatchManifest(std::string_view text);

    bool TryGetValue(const std::string& name, PatchElement& element) const;
    bool ContainsByBundleName(const std::string& name) const;
    bool ContainsByMD5(const PatchElement& element) const;
    // 1: unknown or newer than ours, 0: same version, 2: ours is newer.
    int CheckVer(const PatchElement& element) const;

    bool IsEncrypAB = false;
    std::int32_t ResourceVersion = 0;
    std::string ResourceVersionData;
    const std::string& RandomSeed() const { return randomSeed_; }
    const std::map<std::string, PatchElement>& DicPatchInfo() const { return dicPatchInfo_; }

    // The header line failed to read or no element line was usable.
    bool empty() const { return dicPatchInfo_.empty(); }

private:
    std::string randomSeed_;
    std::map<std::string, PatchElement> dicPatchInfo_;
};

} // namespace Framework
