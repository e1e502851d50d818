#pragma once
// Kelvo::TextSource — where named texts (scenes, templates) come from: a
// callback from a name to its text, or none when there is no such text.
// FolderSource reads "<folder>/<name><suffix>" and refuses names that would
// leave the folder ("..", absolute paths).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Kelvo {

using TextSource = std::function<std::optional<std::string>(const std::string& name)>;

TextSource FolderSource(std::filesystem::path folder, std::string suffix = {});

} // namespace Kelvo
