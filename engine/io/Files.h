#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo {

// The whole file, or none when it cannot be read (no log line; the caller
// knows what was missing).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Moves a damaged file aside as "<path>.bad", or "<path>.bad.N" (the first
// free N) when an earlier copy is kept there already, so no kept copy is ever
// lost. The name it now has; none when it could not be moved (why in error).
std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& path, std::string* error = nullptr);

// Writes "<path>.tmp", flushes it to disk and renames it over path, so a
// crash leaves either the old file or the new one, never half of one.
// Logs and returns false on failure (the old file is then untouched).
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

} // namespace Kelvo
