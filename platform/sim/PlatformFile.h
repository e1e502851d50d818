#pragma once
// Platform::ReadPlatformFile — one JSON record file of the simulated phone.
// A missing file gives none. A path that holds no readable JSON object (a
// broken text, a directory in the file's place) is moved to "<path>.bad"
// with an error line and gives none too, so the caller starts anew and its
// next write never replaces the only copy.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

std::optional<nlohmann::json> ReadPlatformFile(const std::string& path);
// Moves a file that did not read whole to "<path>.bad", with an error line.
void KeepPlatformFileAside(const std::string& path, const std::string& reason);

} // namespace Platform
