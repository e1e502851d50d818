#include "resources/newloader/TagPatchManager.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "resources/newloader/YOResourcesModule.h"

namespace Framework {

TagPatchManager::TagPatchManager() : offlineMessage("当前为单机模式 无法使用下载功能") {
    if (auto* module = GameFrameEntry::HaveModule<YOResourcesModule>()) {
        package = module->Package();
        playMode = module->playMode;
    }
}

void TagPatchManager::StartPatch(const std::vector<std::string>& tags, std::function<void()> callback) {
    if (playMode != Package::EPlayMode::HostPlayMode || !package) {
        CLog::Error(offlineMessage);
        if (ErrorAction) ErrorAction(offlineMessage);
        return;
    }
    auto downloader = package->CreateResourceDownloader(tags, DownloadingMaxNum, FailedTryAgain, TimeoutSeconds);
    if (downloader->TotalDownloadCount() <= 0) {
        if (callback) callback();
        return;
    }
    downloader->OnDownloadProgressCallback = OnDownloadProgressCallback;
    downloader->OnStartDownloadFileCallback = OnStartDownloadFileCallback;
    downloader->OnDownloadOverCallback = OnDownloadOverCallback;
    downloader->BeginDownload();
}

} // namespace Framework
