#pragma once
// AudioAssetLocator — what the audio system asks of the content loaders: the
// bundle of an address (new loader), where a raw asset lives (old loader),
// and the release of a clip's bundle. The resources subsystem fills it in;
// an empty member means "no answer" and the audio system falls back as noted.
#include <functional>
#include <optional>
#include <string>

namespace Framework {

struct RawAssetInfo {
    bool IsInAPP = true;
    std::string LocalPath;
};

struct AudioAssetLocator {
    // Address -> bundle name. Unset: the address is its own bundle name.
    std::function<std::string(const std::string& address)> GetBundleName;
    // Asset path -> where it lives. Unset or no record: inside the app.
    std::function<std::optional<RawAssetInfo>(const std::string& path)> GetRawAssetInfo;
    // Called when an action lets its clip go, with the lower-cased path.
    // Unset: nothing to release beyond the clip itself.
    std::function<void(const std::string& address)> UnloadClip;
};

} // namespace Framework
