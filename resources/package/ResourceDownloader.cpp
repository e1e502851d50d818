/*
 * Runs a list of files through the shared DownloadManager and folds its events into one operation.
 * BeginDownload subscribes and fills the free slots; after that a success makes room for the next
 * file, a failure retries the same one, and the per-frame Update tops the slots up again. running_
 * links the manager's serial numbers to files, so events of other downloads are passed over.
 * Success, final failure and cancelling all leave through End.
 */
#include "resources/package/ResourceDownloader.h"

#include "framework/log/CLog.h"
#include "resources/download/DownloadManager.h"

#include <filesystem>

namespace Framework::Package {

using Download::DownloadManager;

// At least one slot is kept: with 0, Update would start nothing and the operation would not end. A
// negative retry count becomes 0.
ResourceDownloader::ResourceDownloader(std::vector<PackageFile> files, std::string cacheFolder,
                                       std::shared_ptr<IRemoteServices> remote, int downloadingMaxNumber,
                                       int failedTryAgain, int timeout)
    : files_(std::move(files)), cacheFolder_(std::move(cacheFolder)), remote_(std::move(remote)),
      maxNumber_(std::max(1, downloadingMaxNumber)), tryAgain_(std::max(0, failedTryAgain)), timeout_(timeout) {
    for (const auto& file : files_) totalBytes_ += file.Size;
    Status = EOperationStatus::None;
}

ResourceDownloader::~ResourceDownloader() { Listen(false); }

std::int64_t ResourceDownloader::CurrentDownloadBytes() const {
    std::int64_t bytes = doneBytes_;
    for (const auto& [serial, running] : running_) bytes += running.bytes;
    return bytes;
}

// The manager's events point at this object, so the destructor unsubscribes too; the flag turns a
// repeated call into a no-op.
void ResourceDownloader::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto& downloads = DownloadManager::Instance();
    using Self = ResourceDownloader;
    if (on) {
        downloads.DownloadSuccess.Add({this, &Self::OnSuccess});
        downloads.DownloadFailure.Add({this, &Self::OnFailure});
        downloads.DownloadUpdate.Add({this, &Self::OnUpdate});
    } else {
        downloads.DownloadSuccess.Remove({this, &Self::OnSuccess});
        downloads.DownloadFailure.Remove({this, &Self::OnFailure});
        downloads.DownloadUpdate.Remove({this, &Self::OnUpdate});
    }
}

void ResourceDownloader::BeginDownload() {
    if (begun_ || isDone()) return;
    begun_ = true;
    Status = EOperationStatus::Processing;
    if (files_.empty()) {
        End(true, {});
        return;
    }
    Listen(true);
    ReportProgress(); // the totals, before the first byte
    Update();
}

void ResourceDownloader::Update() {
    if (!Running()) return;
    while (running_.size() < static_cast<std::size_t>(maxNumber_) && next_ < files_.size()) StartFile(next_++, 0);
}

void ResourceDownloader::StartFile(std::size_t file, int tries) {
    const PackageFile& entry = files_[file];
    if (OnStartDownloadFileCallback) OnStartDownloadFileCallback(entry.Bundle, entry.Size);
    const std::string url = tries == 0 ? remote_->GetRemoteMainURL(entry.FileName()) : remote_->GetRemoteFallbackURL(entry.FileName());
    auto& downloads = DownloadManager::Instance();
    // Timeout belongs to the shared manager, so it is changed just for this AddDownload and then
    // put back for other users.
    const float timeout = downloads.Timeout;
    downloads.Timeout = static_cast<float>(timeout_);
    const std::string path = (std::filesystem::path(cacheFolder_) / entry.FileName()).string();
    const int serial = downloads.AddDownload(path, url, 0, AnyValue(), Download::DownloadCheck{entry.Size, entry.MD5});
    downloads.Timeout = timeout;
    running_[serial] = {file, tries};
}

void ResourceDownloader::OnUpdate(const Download::DownloadUpdateEventArgs& args) {
    const auto found = running_.find(args.SerialId);
    if (found == running_.end()) return;
    found->second.bytes = args.CurrentLength;
    ReportProgress();
}

void ResourceDownloader::OnSuccess(const Download::DownloadSuccessEventArgs& args) {
    const auto found = running_.find(args.SerialId);
    if (found == running_.end()) return;
    // The size moves from running to done before the report, so it counts once: with files of 100
    // and 300 bytes, one done and the other at 150, progress is 250 / 400 = 0.625.
    doneBytes_ += files_[found->second.file].Size;
    ++doneCount_;
    running_.erase(found);
    ReportProgress();
    if (doneCount_ == TotalDownloadCount()) End(true, {});
    else Update();
}

void ResourceDownloader::OnFailure(const Download::DownloadFailureEventArgs& args) {
    const auto found = running_.find(args.SerialId);
    if (found == running_.end()) return;
    // Copied because the erase below destroys the entry.
    const InFlight failed = found->second;
    running_.erase(found);
    const std::string& bundle = files_[failed.file].Bundle;
    CLog::Log(LogTAG::Download, "下载失败 " + bundle + ": " + args.ErrorMessage);
    // tries counts from 0: with tryAgain_ at 3 a file gets one main and three fallback requests
    // before the whole download fails.
    if (failed.tries < tryAgain_) {
        StartFile(failed.file, failed.tries + 1);
        return;
    }
    End(false, "Failed to download " + bundle + ": " + args.ErrorMessage);
}

void ResourceDownloader::ReportProgress() {
    if (OnDownloadProgressCallback)
        OnDownloadProgressCallback(TotalDownloadCount(), doneCount_, totalBytes_, CurrentDownloadBytes());
    // Progress stays untouched when the sizes add up to 0, which avoids dividing by zero.
    if (totalBytes_ > 0) SetProgress(static_cast<float>(CurrentDownloadBytes()) / static_cast<float>(totalBytes_));
}

void ResourceDownloader::CancelDownload() {
    if (isDone()) return;
    End(false, "Download cancelled");
}

void ResourceDownloader::End(bool succeeded, const std::string& error) {
    // Unsubscribing comes first, so nothing reported during RemoveDownload can reach the handlers
    // and change running_ while it is walked.
    Listen(false);
    auto& downloads = DownloadManager::Instance();
    for (const auto& [serial, running] : running_) downloads.RemoveDownload(serial);
    running_.clear();
    if (succeeded) Succeed();
    else Fail(error);
    if (OnDownloadOverCallback) OnDownloadOverCallback(succeeded);
}

} // namespace Framework::Package
