#pragma once
// ResourceDownloader — fetches a list of package files into the package's
// cache through the download module: at most DownloadingMaxNumber at once,
// each retried up to FailedTryAgain times (the fallback address after the
// first failure), each request limited to the time-out. Every file is
// checked against its size and MD5 before it lands in the cache. Ends once:
// succeeded when every file is in, failed (the rest cancelled) when one
// file ran out of tries.
#include "resources/package/PackageManifest.h"
#include "resources/package/PackageOperation.h"
#include "resources/package/PackageServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework::Download {
struct DownloadSuccessEventArgs;
struct DownloadFailureEventArgs;
struct DownloadUpdateEventArgs;
} // namespace Framework::Download

namespace Framework::Package {

class ResourceDownloader : public PackageOperation {
public:
    using ProgressCallback = std::function<void(int totalDownloadCount, int currentDownloadCount,
                                                std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes)>;
    using StartFileCallback = std::function<void(const std::string& fileName, std::int64_t sizeBytes)>;
    using OverCallback = std::function<void(bool succeed)>;

    ResourceDownloader(std::vector<PackageFile> files, std::string cacheFolder,
                       std::shared_ptr<IRemoteServices> remote, int downloadingMaxNumber, int failedTryAgain,
                       int timeout);
    ~ResourceDownloader() override;

    int TotalDownloadCount() const { return static_cast<int>(files_.size()); }
    std::int64_t TotalDownloadBytes() const { return totalBytes_; }
    int CurrentDownloadCount() const { return doneCount_; }
    std::int64_t CurrentDownloadBytes() const;

    ProgressCallback OnDownloadProgressCallback;
    StartFileCallback OnStartDownloadFileCallback;
    OverCallback OnDownloadOverCallback;

    // Starts the downloads; its Update moves them along once per frame.
    void BeginDownload();
    void CancelDownload();
    // Called by the package system each frame while it runs.
    void Update();
    bool Running() const { return begun_ && !isDone(); }

private:
    struct InFlight {
        std::size_t file;
        int tries;
        std::int64_t bytes = 0;
    };

    void StartFile(std::size_t file, int tries);
    void OnSuccess(const Download::DownloadSuccessEventArgs& args);
    void OnFailure(const Download::DownloadFailureEventArgs& args);
    void OnUpdate(const Download::DownloadUpdateEventArgs& args);
    void End(bool succeeded, const std::string& error);
    void Listen(bool on);
    void ReportProgress();

    std::vector<PackageFile> files_;
    std::string cacheFolder_;
    std::shared_ptr<IRemoteServices> remote_;
    int maxNumber_, tryAgain_, timeout_;
    std::int64_t totalBytes_ = 0;
    std::int64_t doneBytes_ = 0;
    int doneCount_ = 0;
    std::size_t next_ = 0;
    std::map<int, InFlight> running_; // by download serial
    bool begun_ = false;
    bool listening_ = false;
};

} // namespace Framework::Package
