#pragma once
// ZelSDK::SdkFiles — the SDK layer's local files: JSON enciphered with the
// SDK files key. A file that cannot be read is moved aside (".unreadable")
// before the next write can replace it; reading then starts from nothing.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ZelSDK {

class SdkFiles {
public:
    // Nothing when the file is missing, empty or unreadable.
    static std::optional<nlohmann::json> ReadEnciphered(const std::string& path);
    // False when the write failed (logged).
    static bool WriteEnciphered(const std::string& path, const nlohmann::json& document);
    static void Delete(const std::string& path);
};

} // namespace ZelSDK
