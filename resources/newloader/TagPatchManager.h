#pragma once
// TagPatchManager — downloads, on request, the package files that carry
// given tags and are not local. The end of a download is told only through
// OnDownloadOverCallback; StartPatch's callback runs when there is nothing
// to download. Outside host mode it refuses with a message.
#include "resources/package/ResourceDownloader.h"
#include "resources/package/ResourcePackage.h"

#include <functional>
#include <string>
#include <vector>

namespace Framework {

class TagPatchManager {
public:
    static constexpr int DownloadingMaxNum = 10;
    static constexpr int FailedTryAgain = 3;
    static constexpr int TimeoutSeconds = 60;

    // Construct it after YOResourcesModule has started.
    TagPatchManager();

    Package::ResourceDownloader::ProgressCallback OnDownloadProgressCallback;
    Package::ResourceDownloader::StartFileCallback OnStartDownloadFileCallback;
    Package::ResourceDownloader::OverCallback OnDownloadOverCallback;
    std::function<void(const std::string&)> ErrorAction;

    void StartPatch(const std::vector<std::string>& tags, std::function<void()> callback);

private:
    Package::ResourcePackage* package = nullptr;
    Package::EPlayMode playMode = Package::EPlayMode::None;
    std::string offlineMessage;
};

} // namespace Framework
