#pragma once
// SdkFacts — what the data library asks of the platform SDK. The SDK side sits
// above this library and plugs its answers in at start-up; until then the
// answers are those of a debug build on its install day.
#include <functional>
#include <string>

namespace Framework {

struct SdkFacts {
    std::function<bool()> isDebugVer;   // the SDK tool manager's debug flag
    std::function<int()> installDay;    // days since the first launch
    std::function<bool()> activeVideo;  // rewarded video switched on
    // The analytics report of a change of login user (old id, new id).
    std::function<void(const std::string&, const std::string&)> loginUserChanged;
    // The release's domain group ("A".."E", "O"); unset while the SDK tool
    // manager does not exist.
    std::function<std::string()> gameNetGroup;
    std::function<void(const std::string&)> showToast;

    static SdkFacts& Current();
};

} // namespace Framework
