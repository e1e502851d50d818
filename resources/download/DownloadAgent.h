#pragma once
// DownloadAgent — one worker of the download pool. It streams its helper's
// bytes into the task's temporary file (flushed every FlushSize bytes) and,
// once the helper reports the whole answer, checks it and moves it into
// place. A temporary file left by a dropped connection is resumed with a
// ranged request.
//
// What always holds:
// - The target file is replaced only by a complete, checked download, in one
//   rename, so a failure at any step leaves the old file as it was.
// - No two agents write one path: a task whose path is being written waits.
// - Every started task ends once, with success or failure; nothing is
//   reported for it afterwards.
#include "framework/task/ITaskAgent.h"
#include "resources/download/DownloadTask.h"
#include "engine/scene/ObjectRef.h"
#include "resources/download/DownloadAgentHelperBase.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Framework::Download {

// The target paths being written, shared by the agents of one manager.
using DownloadPathClaims = std::set<std::string>;

class DownloadAgent : public ITaskAgent<DownloadTask> {
public:
    // The helper stays on its scene object; the agent only drives it.
    // Throws FrameworkException for a missing helper.
    DownloadAgent(DownloadAgentHelperBase* helper, DownloadPathClaims& claims);
    ~DownloadAgent() override;

    std::function<void(DownloadAgent&)> DownloadAgentStart;
    std::function<void(DownloadAgent&, std::int32_t deltaLength)> DownloadAgentUpdate;
    std::function<void(DownloadAgent&, std::int64_t length)> DownloadAgentSuccess;
    std::function<void(DownloadAgent&, const std::string& error)> DownloadAgentFailure;

    DownloadTask* Task() const override { return task_; }
    float WaitTime() const { return waitTime_; }
    std::int64_t StartLength() const { return startLength_; }
    std::int64_t DownloadedLength() const { return downloadedLength_; }
    std::int64_t SavedLength() const { return savedLength_; }
    std::int64_t CurrentLength() const { return startLength_ + downloadedLength_; }

    void Initialize() override;
    StartTaskStatus Start(DownloadTask& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool Working() const { return task_ && task_->Status == DownloadTaskStatus::Doing; }
    void OpenTemporaryFile();
    bool CloseFile();
    void OnBytes(const DownloadAgentHelperUpdateBytesEventArgs& args);
    void OnLength(const DownloadAgentHelperUpdateLengthEventArgs& args);
    void OnComplete(const DownloadAgentHelperCompleteEventArgs& args);
    void OnError(const DownloadAgentHelperErrorEventArgs& args);
    // Why the finished temporary file may not replace the target; empty when it may.
    std::string CheckFinishedFile() const;
    void Fail(const std::string& error, bool deleteTemporaryFile);
    void ReleaseClaim();

    // Null once its scene object is gone (torn down with the scenes).
    Kelvo::ObjectRef<DownloadAgentHelperBase> helper_;
    DownloadPathClaims& claims_;
    DownloadTask* task_ = nullptr;
    bool claimed_ = false;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::int64_t bytesSinceFlush_ = 0;
    float waitTime_ = 0;
    std::int64_t startLength_ = 0;
    std::int64_t downloadedLength_ = 0;
    std::int64_t savedLength_ = 0;
    std::string writeError_; // reported from Update, outside the transport
    // Set when more arrives than the task's check declares: the temporary
    // file goes too, since continuing it could only grow it further.
    bool oversize_ = false;
};

} // namespace Framework::Download
