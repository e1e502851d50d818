/*
 * Loads a JSON object from disk and moves whatever else sits at the path out of the way, so a
 * caller sees either a usable object or nothing.
 */
#include "platform/sim/PlatformFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Platform {

std::optional<nlohmann::json> ReadPlatformFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overload reports a failed lookup through its result and does not throw.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return std::nullopt;
    std::string problem = "is not a file";
    if (fs::is_regular_file(status)) {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions off, broken or empty text gives a discarded value. An array such as [1]
        // parses but is turned down below, since callers look values up by key.
        nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (in.bad()) problem = "cannot be read";
        else if (json.is_discarded() || !json.is_object()) problem = "is not a JSON object";
        else return json;
    }
    KeepPlatformFileAside(path, "Platform: " + path + " " + problem);
    return std::nullopt;
}

void KeepPlatformFileAside(const std::string& path, const std::string& reason) {
    std::string error;
    const auto kept = Kelvo::KeepFileAside(path, &error);
    if (!kept) Kelvo::Log::Error(reason + ", and it cannot be moved aside: " + error);
    else Kelvo::Log::Error(reason + ", kept as " + kept->string() + ", starting anew");
}

} // namespace Platform
