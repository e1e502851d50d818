/*
 * Answers whether a packaged file exists, from the cache first, then from the activity or, without
 * one, the packaged folder.
 */
#include "resources/groups/StreamingAssetsHelper2.h"

#include "engine/io/Paths.h"
#include "resources/patch/BundleNames.h"

#include <filesystem>

namespace Framework {

void StreamingAssetsHelper2::SetCurrentActivity(CheckAssetExist activity) {
    activity_ = std::move(activity);
    // Cached answers came from the previous activity and may not hold for the new one.
    ClearCache();
}

void StreamingAssetsHelper2::ClearCache() { cache_.clear(); }

bool StreamingAssetsHelper2::FileExists(const std::string& path) {
    if (const auto found = cache_.find(path); found != cache_.end()) return found->second;
    bool exists = false;
    if (BundleNames::IsSafeRelative(path)) {
        if (activity_) exists = activity_(path);
        else {
            std::error_code error;
            // With the error code, a failed lookup gives false instead of throwing; a folder gives
            // false as well.
            exists = std::filesystem::is_regular_file(std::filesystem::path(Kelvo::Paths::packagedDataPath()) / path, error);
        }
    }
    cache_.emplace(path, exists);
    return exists;
}

} // namespace Framework
