#pragma once
// Kelvo::Paths — the folders the game reads and writes.
//
// persistentDataPath: saves and prefs. "--data-dir PATH" (SetPersistentDataPath),
//   else $VEMT_DATA_DIR, else $XDG_DATA_HOME/vemt, else ~/.local/share/vemt
//   (HOME, else the account's home), else a private folder of this user under
//   the temporary directory (logged). Made on first use.
// packagedDataPath: files shipped with the build (read only): the folder
//   "packaged" next to the executable, unless $VEMT_PACKAGED_DIR or
//   SetPackagedDataPath says otherwise.
// temporaryCachePath: $XDG_CACHE_HOME/vemt, else ~/.cache/vemt (HOME, else
//   the account's home), else a private folder of this user under the
//   temporary directory (0700, owned by this user, not a link), else empty
//   (logged): nothing is cached. Made on first use.
#include <filesystem>
#include <string>

namespace Kelvo {

class Paths {
public:
    static std::string persistentDataPath();
    static std::string packagedDataPath();
    static std::string temporaryCachePath();
    // The folder of the running executable (the current folder when unknown).
    static std::filesystem::path executableFolder();

    // Whether a file can be made in the folder (a probe written and removed).
    static bool IsWritable(const std::string& folder);

    static void SetPersistentDataPath(std::string path);
    static void SetPackagedDataPath(std::string path);
    // Back to the defaults above (tests).
    static void Reset();
};

} // namespace Kelvo
