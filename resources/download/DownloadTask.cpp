/*
 * Builds download tasks and empties them: Create fills a new task from the caller's values, and
 * Clear puts the download fields back to their defaults.
 */
#include "resources/download/DownloadTask.h"

namespace Framework::Download {

std::shared_ptr<DownloadTask> DownloadTask::Create(const std::string& downloadPath, const std::string& downloadUri,
                                                   std::int32_t priority, std::int32_t flushSize, float timeout,
                                                   AnyValue userData, std::optional<DownloadCheck> check) {
    auto task = std::make_shared<DownloadTask>();
    // Raised before use, so the first task gets 1 and the next 2.
    task->SerialId = ++serial_;
    task->Priority = priority;
    task->Description = downloadPath;
    task->DownloadPath = downloadPath;
    task->DownloadUri = downloadUri;
    task->FlushSize = flushSize;
    task->Timeout = timeout;
    task->UserData = std::move(userData);
    task->Check = std::move(check);
    return task;
}

// Resets the base part first, then the download fields. Check must go too, or the next use of the
// object would be held to the previous file's size and MD5.
void DownloadTask::Clear() {
    PooledTask::Clear();
    Status = DownloadTaskStatus::Todo;
    DownloadPath.clear();
    DownloadUri.clear();
    FlushSize = 0;
    Timeout = 0;
    UserData = AnyValue();
    Check.reset();
}

} // namespace Framework::Download
