#pragma once
// DownloadTask — one queued download: where from, where to, and how the
// agent writes it. A task with a Check is moved into place only when the
// file has exactly that size and MD5.
#include "framework/core/AnyValue.h"
#include "framework/task/PooledTask.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Framework::Download {

enum class DownloadTaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2, Error = 3 };

// What a finished file must be (from a package manifest).
struct DownloadCheck {
    std::int64_t Size = 0;
    std::string MD5; // 32 lower-case hexadecimal digits
};

class DownloadTask : public PooledTask {
public:
    DownloadTaskStatus Status = DownloadTaskStatus::Todo;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int32_t FlushSize = 0;
    float Timeout = 0;
    AnyValue UserData;
    std::optional<DownloadCheck> Check;

    // The file the download is written to until it is complete.
    std::string TemporaryPath() const { return DownloadPath + ".download"; }

    static std::shared_ptr<DownloadTask> Create(const std::string& downloadPath, const std::string& downloadUri,
                                                std::int32_t priority, std::int32_t flushSize, float timeout,
                                                AnyValue userData, std::optional<DownloadCheck> check);
    void Clear() override;

private:
    static inline std::int32_t serial_ = 0;
};

} // namespace Framework::Download
