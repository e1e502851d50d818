/*
 * Builds a lookup that checks a name first and then reads the matching file under a fixed folder.
 */
#include "engine/io/TextSource.h"

#include "engine/io/Files.h"

namespace Kelvo {

TextSource FolderSource(std::filesystem::path folder, std::string suffix) {
    return [folder = std::move(folder), suffix = std::move(suffix)](const std::string& name) -> std::optional<std::string> {
        std::filesystem::path relative(name + suffix);
        // Joining an absolute path with / would discard the folder.
        if (name.empty() || relative.is_absolute()) return std::nullopt;
        for (const auto& part : relative) {
            if (part == "..") return std::nullopt;
        }
        return ReadTextFile(folder / relative);
    };
}

} // namespace Kelvo
