#pragma once
// GamePath — the one place where the app's local folders are named and made:
// the root of all local files, the log, user-data and downloaded-assets
// folders, the per-game and per-user data folders and the patch folders.
// Every folder path ends with "/".
#include <functional>
#include <string>

namespace Framework {

class GamePath {
public:
    // Built on first use; the root, log, user-data and assets folders exist
    // from then on.
    static GamePath& Instance();

    const std::string& RootPath() const { return rootPath_; }
    const std::string& LogPath() const { return logPath_; }
    const std::string& UserDataPath() const { return userDataPath_; }
    const std::string& AssetsDataPath() const { return assetsDataPath_; }
    const std::string& StreamingAssetsPath() const { return streamingAssetsPath_; }
    const std::string& DodeZazuDataBasePath() const { return dodeZazuDataBasePath_; }
    const std::string& DodeZazuDataPath() const { return dodeZazuDataPath_; }
    const std::string& PatchMainfestPath() const { return patchMainfestPath_; }
    const std::string& PatchAseetsPath() const { return patchAseetsPath_; }
    static constexpr const char* PlatformFolder = "Android";

    // The game's and the user's folders and the patch folders.
    void FindDodeZazuPath();
    // Recomputes the game's and the user's folders (after a login).
    void ReshDodeZazuDataPath();
    // Where the logged-in user's id is read: the user data sits above the
    // settings and hooks in here once it is loaded. Unset, no user is logged in.
    void SetLoginUserSource(std::function<std::string()> source) { loginUserSource_ = std::move(source); }
    void CreateUserFolder(const std::string& userId);
    static std::string GetXcodeIosPath();

private:
    GamePath();
    static void CreateFolder(const std::string& folder);

    std::string rootPath_, logPath_, userDataPath_, assetsDataPath_, streamingAssetsPath_;
    std::string dodeZazuDataBasePath_, dodeZazuDataPath_, patchMainfestPath_, patchAseetsPath_;
    std::function<std::string()> loginUserSource_;
};

} // namespace Framework
