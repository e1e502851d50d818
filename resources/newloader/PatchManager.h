#pragma once
// PatchManager — brings the new loader's package up to the newest version on
// the CDN before the game goes on: asks for the remote version, downloads
// the files of a newer one that are not local and switches the manifest to
// it. Runs once per StartPatch, one step per frame on UpdateManager, and
// calls its callback exactly once at the end, whatever happened; the game
// then goes on with whatever version is in use.
//
// V1 starts the download and goes on at once (the manifest is not switched
// in this run); V2 waits for it and switches before going on.
#include "resources/package/ResourceDownloader.h"
#include "resources/package/ResourcePackage.h"

#include <functional>
#include <memory>

namespace Framework {

enum class PatchProcess { V1 = 0, V2 = 1 };

class PatchManager {
public:
    static constexpr int DownloadingMaxNum = 10;
    static constexpr int FailedTryAgain = 3;
    static constexpr int TimeoutSeconds = 60;

    // Copies the package and play mode of YOResourcesModule (none before it started).
    explicit PatchManager(PatchProcess process);

    Package::ResourceDownloader::ProgressCallback OnDownloadProgressCallback;
    Package::ResourceDownloader::StartFileCallback OnStartDownloadFileCallback;

    // The first step runs inside the call, up to its first wait.
    void StartPatch(std::function<void()> callback);

private:
    struct Run;

    PatchProcess patchProcess;
    Package::ResourcePackage* package = nullptr;
    Package::EPlayMode playMode = Package::EPlayMode::None;
};

} // namespace Framework
