#pragma once
// StreamingAssetsHelper2 — whether a file is among the app's packaged files,
// asked once per path and then answered from a cache for the whole run
// (false answers too). The app's activity answers "CheckAssetExist"; on the
// desktop that is a look into the packaged folder.
#include <functional>
#include <string>
#include <unordered_map>

namespace Framework {

class StreamingAssetsHelper2 {
public:
    static bool FileExists(const std::string& path);

    // Who answers "CheckAssetExist"; unset, the packaged folder is looked at.
    // Paths that could leave the packaged folder answer false without asking.
    using CheckAssetExist = std::function<bool(const std::string& path)>;
    static void SetCurrentActivity(CheckAssetExist activity);
    static void ClearCache();

private:
    static inline CheckAssetExist activity_;
    static inline std::unordered_map<std::string, bool> cache_ = [] {
        std::unordered_map<std::string, bool> cache;
        cache.reserve(1000);
        return cache;
    }();
};

} // namespace Framework
