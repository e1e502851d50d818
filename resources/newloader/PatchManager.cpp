#include "resources/newloader/PatchManager.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/update/UpdateManager.h"
#include "resources/newloader/YOResourcesModule.h"

namespace Framework {

PatchManager::PatchManager(PatchProcess process) : patchProcess(process) {
    if (auto* module = GameFrameEntry::HaveModule<YOResourcesModule>()) {
        package = module->Package();
        playMode = module->playMode;
    }
}

// One run of the routine. `state` is what it waits for: 0 nothing yet,
// 1 the version request, 2 the pre-download, 3 the downloader, 4 and 5 the
// manifest update after a download or with nothing to download.
struct PatchManager::Run {
    PatchProcess process;
    Package::ResourcePackage* package;
    Package::EPlayMode playMode;
    Package::ResourceDownloader::ProgressCallback progress;
    Package::ResourceDownloader::StartFileCallback startFile;
    std::function<void()> callback;
    int state = 0;
    std::shared_ptr<Package::PackageOperation> waiting;
    std::shared_ptr<Package::PreDownloadContentOperation> preDownload;
    std::string remote;
    bool ended = false;
    int updateId = 0;

    void End() {
        ended = true;
        if (updateId) UpdateManager::RemoveHandleById(updateId);
        if (callback) callback();
    }

    // Moves on as far as it can without waiting.
    void Step() {
        if (ended || (waiting && !waiting->isDone())) return;
        switch (state) {
        case 0:
            if (playMode != Package::EPlayMode::HostPlayMode || !package) {
                CLog::Log(" 当前为单机模式跳过热更过程");
                End();
                return;
            }
            waiting = package->RequestPackageVersionAsync(false, TimeoutSeconds);
            state = 1;
            return;
        case 1: {
            if (waiting->Status != Package::EOperationStatus::Succeeded) return Failed();
            remote = waiting->Result;
            const std::string local = package->GetPackageVersion();
            if (!Package::PackageManifest::IsVersion(local) || std::stoll(local) >= std::stoll(remote)) {
                CLog::Log("本地版本号超前 跳过热更");
                End();
                return;
            }
            preDownload = package->PreDownloadContentAsync(remote, TimeoutSeconds);
            waiting = preDownload;
            state = 2;
            return;
        }
        case 2: {
            if (waiting->Status != Package::EOperationStatus::Succeeded) return Failed();
            auto downloader = preDownload->CreateResourceDownloader(DownloadingMaxNum, FailedTryAgain, TimeoutSeconds);
            if (downloader->TotalDownloadCount() <= 0) {
                waiting = package->UpdatePackageManifestAsync(remote, true, TimeoutSeconds);
                state = 5;
                return;
            }
            downloader->OnDownloadProgressCallback = progress;
            downloader->OnStartDownloadFileCallback = startFile;
            downloader->BeginDownload();
            if (process == PatchProcess::V1) {
                End();
                return;
            }
            waiting = downloader;
            state = 3;
            return;
        }
        case 3:
            if (waiting->Status != Package::EOperationStatus::Succeeded) return Failed();
            waiting = package->UpdatePackageManifestAsync(remote, true, TimeoutSeconds);
            state = 4;
            return;
        default: // 4, 5: the outcome of the manifest update is not reported
            if (waiting->Status != Package::EOperationStatus::Succeeded) CLog::Log(LogTAG::Patch, waiting->Error);
            End();
            return;
        }
    }

    void Failed() {
        CLog::Error(waiting->Error);
        End();
    }
};

void PatchManager::StartPatch(std::function<void()> callback) {
    auto run = std::make_shared<Run>(Run{patchProcess, package, playMode, OnDownloadProgressCallback,
                                         OnStartDownloadFileCallback, std::move(callback)});
    run->Step();
    if (run->ended) return;
    // The run stays alive through its registration until it ends.
    run->updateId = UpdateManager::AddHandle([run] { run->Step(); });
}

} // namespace Framework
