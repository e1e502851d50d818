#include "resources/download/DownloadAgent.h"

#include "framework/core/FrameworkException.h"
#include "framework/log/CLog.h"
#include "data/files/MD5Utils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Framework::Download {

DownloadAgent::DownloadAgent(DownloadAgentHelperBase* helper, DownloadPathClaims& claims)
    : helper_(helper), claims_(claims) {
    if (!helper_) throw FrameworkException("Download agent helper is invalid.");
}

DownloadAgent::~DownloadAgent() { ReleaseClaim(); }

void DownloadAgent::Initialize() {
    if (!helper_) return;
    helper_->SetDownloadAgentHelperUpdateBytes([this](const auto& args) { OnBytes(args); });
    helper_->SetDownloadAgentHelperUpdateLength([this](const auto& args) { OnLength(args); });
    helper_->SetDownloadAgentHelperComplete([this](const auto& args) { OnComplete(args); });
    helper_->SetDownloadAgentHelperError([this](const auto& args) { OnError(args); });
}

StartTaskStatus DownloadAgent::Start(DownloadTask& task) {
    if (claims_.count(task.DownloadPath)) return StartTaskStatus::HasToWait;
    task_ = &task;
    claims_.insert(task.DownloadPath);
    claimed_ = true;
    task.Status = DownloadTaskStatus::Doing;
    try {
        OpenTemporaryFile();
        if (DownloadAgentStart) DownloadAgentStart(*this);
        if (!helper_) throw std::runtime_error("Download agent helper is gone.");
        if (startLength_ > 0) helper_->Download(task.DownloadUri, startLength_, task.UserData);
        else helper_->Download(task.DownloadUri, task.UserData);
        return StartTaskStatus::CanResume;
    } catch (const std::exception& error) {
        CLog::Log(LogTAG::Download, std::string("exception=") + error.what());
        if (Working()) Fail(error.what(), false);
        return StartTaskStatus::UnknownError;
    }
}

// A regular temporary file from an earlier attempt is continued; anything
// else at that name is an error, never deleted.
void DownloadAgent::OpenTemporaryFile() {
    const fs::path target(task_->DownloadPath);
    const std::string temporary = task_->TemporaryPath();
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    startLength_ = downloadedLength_ = savedLength_ = bytesSinceFlush_ = 0;
    std::error_code error;
    const auto status = fs::symlink_status(temporary, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw std::runtime_error("Temporary download path is not a file: " + temporary);
    const std::int64_t kept = fs::is_regular_file(status) ? static_cast<std::int64_t>(fs::file_size(temporary, error)) : 0;
    file_.reset(std::fopen(temporary.c_str(), kept > 0 && !error ? "ab" : "wb"));
    if (!file_) throw std::runtime_error("Cannot open " + temporary + ": " + std::strerror(errno));
    if (kept > 0 && !error) startLength_ = kept;
}

void DownloadAgent::Update(float, float realElapseSeconds) {
    if (!Working()) return;
    if (!writeError_.empty()) {
        Fail(writeError_, oversize_);
        return;
    }
    // Real time, and not reset by progress: the limit covers the whole download.
    waitTime_ += realElapseSeconds;
    if (waitTime_ >= task_->Timeout) {
        CLog::Log(LogTAG::Download, "任务超时了=" + std::to_string(waitTime_));
        Fail("Timeout", false);
    }
}

void DownloadAgent::OnBytes(const DownloadAgentHelperUpdateBytesEventArgs& args) {
    if (!Working() || !writeError_.empty() || !file_) return;
    if (args.FromStart && startLength_ > 0) {
        // The server sent the whole file again: start the temporary file over.
        file_.reset(std::fopen(task_->TemporaryPath().c_str(), "wb"));
        startLength_ = savedLength_ = bytesSinceFlush_ = 0;
        if (!file_) {
            writeError_ = "Cannot open " + task_->TemporaryPath() + ": " + std::strerror(errno);
            return;
        }
    }
    // Stopped as soon as it passes its declared size: a server that sends
    // more would otherwise fill the disk before the check at the end.
    if (task_->Check && startLength_ + savedLength_ + args.Length > task_->Check->Size) {
        writeError_ = "Download passes its declared size of " + std::to_string(task_->Check->Size) + " bytes";
        oversize_ = true;
        return;
    }
    const auto written = std::fwrite(args.Bytes + args.Offset, 1, static_cast<std::size_t>(args.Length), file_.get());
    if (written != static_cast<std::size_t>(args.Length)) {
        writeError_ = "Cannot write " + task_->TemporaryPath() + ": " + std::strerror(errno);
        return;
    }
    bytesSinceFlush_ += args.Length;
    savedLength_ += args.Length;
    if (bytesSinceFlush_ >= task_->FlushSize) {
        std::fflush(file_.get());
        bytesSinceFlush_ = 0;
    }
}

void DownloadAgent::OnLength(const DownloadAgentHelperUpdateLengthEventArgs& args) {
    if (!Working() || !writeError_.empty()) return;
    downloadedLength_ += args.DeltaLength;
    if (DownloadAgentUpdate) DownloadAgentUpdate(*this, args.DeltaLength);
}

void DownloadAgent::OnComplete(const DownloadAgentHelperCompleteEventArgs& args) {
    if (!Working()) return;
    if (!writeError_.empty()) {
        Fail(writeError_, oversize_);
        return;
    }
    waitTime_ = 0;
    downloadedLength_ = args.Length;
    // What was counted and what was written disagree: the file cannot be
    // trusted, and waiting would not mend it.
    if (args.Length != savedLength_) {
        Fail("Internal download error.", true);
        return;
    }
    if (helper_) helper_->Reset();
    if (!CloseFile()) {
        Fail("Cannot write " + task_->TemporaryPath() + ": " + std::strerror(errno), true);
        return;
    }
    if (const std::string refused = CheckFinishedFile(); !refused.empty()) {
        Fail(refused, true);
        return;
    }
    std::error_code error;
    fs::rename(task_->TemporaryPath(), task_->DownloadPath, error);
    if (error) {
        Fail("Cannot move the download to " + task_->DownloadPath + ": " + error.message(), true);
        return;
    }
    task_->Status = DownloadTaskStatus::Done;
    const std::int64_t length = args.Length;
    DownloadTask* task = task_;
    if (DownloadAgentSuccess) DownloadAgentSuccess(*this, length);
    task->Done = true;
}

std::string DownloadAgent::CheckFinishedFile() const {
    if (!task_->Check) return {};
    std::int64_t length = 0;
    const std::string digest = MD5Utils::MD5File(task_->TemporaryPath(), length);
    if (length != task_->Check->Size)
        return "Downloaded file has " + std::to_string(length) + " bytes, expected " + std::to_string(task_->Check->Size);
    if (digest != task_->Check->MD5) return "Downloaded file has MD5 " + digest + ", expected " + task_->Check->MD5;
    return {};
}

void DownloadAgent::OnError(const DownloadAgentHelperErrorEventArgs& args) {
    if (!Working()) return;
    Fail(args.ErrorMessage, args.DeleteDownloading);
}

bool DownloadAgent::CloseFile() {
    if (!file_) return true;
    const bool ok = std::fflush(file_.get()) == 0 && !std::ferror(file_.get());
    std::fclose(file_.release());
    return ok;
}

void DownloadAgent::Fail(const std::string& error, bool deleteTemporaryFile) {
    if (helper_) helper_->Reset();
    CloseFile();
    // An empty temporary file holds nothing to continue.
    std::error_code unreadable;
    const auto kept = fs::file_size(task_->TemporaryPath(), unreadable);
    if (deleteTemporaryFile || (!unreadable && kept == 0)) fs::remove(task_->TemporaryPath(), unreadable);
    task_->Status = DownloadTaskStatus::Error;
    DownloadTask* task = task_;
    if (DownloadAgentFailure) DownloadAgentFailure(*this, error);
    task->Done = true;
}

void DownloadAgent::ReleaseClaim() {
    if (claimed_ && task_) claims_.erase(task_->DownloadPath);
    claimed_ = false;
}

void DownloadAgent::Reset() {
    if (helper_) helper_->Reset();
    CloseFile();
    ReleaseClaim();
    task_ = nullptr;
    bytesSinceFlush_ = 0;
    waitTime_ = 0;
    startLength_ = downloadedLength_ = savedLength_ = 0;
    writeError_.clear();
    oversize_ = false;
}

void DownloadAgent::Shutdown() {
    Reset();
    if (helper_) helper_->Shutdown();
}

} // namespace Framework::Download
