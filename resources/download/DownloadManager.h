#pragma once
// DownloadManager — fetches files from addresses into local paths, one file
// per task, on a growing set of agents. Progress and results go to four
// event lists (start, update, success, failure); the current speed comes
// from a ten-second window.
//
//   auto& downloads = Download::DownloadManager::Instance();
//   downloads.DownloadSuccess.Add(onSuccess);
//   int id = downloads.AddDownload(localPath, url);   // one of the events follows
//
// What always holds:
// - Every task added ends exactly once: with DownloadSuccess, with
//   DownloadFailure, or by a RemoveDownload that returned true; nothing is
//   raised for a task after its end.
// - A finished or removed task leaves the address map and leaves no
//   temporary file behind it, except a download cut off by the network or
//   the time limit, whose temporary file the next download to that path
//   continues.
// - Tasks to one path run one after the other.
//
// A component on its own scene object "DownloadManager", which survives
// scene loads; its Update moves the pool along once per frame.
#include "framework/core/Delegate.h"
#include "framework/task/TaskPool.h"
#include "engine/scene/Component.h"
#include "resources/download/DownloadAgent.h"
#include "resources/download/DownloadEventArgs.h"
#include "resources/download/DownloadSpeedCounter.h"
#include "resources/download/DownloadTask.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Download {

// A list of listeners of one event; a listener removes itself with an equal delegate.
template <class Args>
class DownloadEvent {
public:
    using Handler = Delegate<const Args&>;
    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Remove(const Handler& handler) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (*it == handler) {
                handlers_.erase(it);
                return;
            }
    }
    bool HasListeners() const { return !handlers_.empty(); }
    // Listeners added or removed during the call take effect afterwards.
    void Raise(const Args& args) const {
        const auto handlers = handlers_;
        for (const auto& handler : handlers) handler(args);
    }

private:
    std::vector<Handler> handlers_;
};

class DownloadManager : public Kelvo::Component {
public:
    static constexpr std::int32_t OneMegaBytes = 1024 * 1024;

    static DownloadManager& Instance();
    // The helper every new agent gets, on a scene object of its own; tests
    // put their own in.
    using HelperFactory = std::function<DownloadAgentHelperBase*()>;
    static inline HelperFactory CreateHelper;

    // ---- adding (each returns the serial number; an empty path or address
    // throws FrameworkException) ------------------------------------------------
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, AnyValue userData,
                    std::optional<DownloadCheck> check = std::nullopt);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, AnyValue userData);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority);

    // ---- tasks ----------------------------------------------------------------
    bool HaveDownTask(int serialId) const { return live_.count(serialId) > 0; }
    // The serial of a waiting or running task from that address, or -1.
    int HaveDownTask(const std::string& downloadUri) const;
    void ChangeDownTaskPriority(int serialId, int priority) { pool_.ChangeTaskPriority(serialId, priority); }
    bool RemoveDownload(int serialId);
    void RemoveAllDownloads();
    std::vector<TaskInfo> GetAllDownloadInfos() const { return pool_.GetAllTaskInfos(); }

    // ---- settings and counts (FlushSize and Timeout apply to tasks added later)
    std::int32_t FlushSize = OneMegaBytes;
    float Timeout = 300;
    bool Paused() const { return pool_.Paused; }
    void SetPaused(bool paused) { pool_.Paused = paused; }
    float CurrentSpeed() const { return speedCounter_.CurrentSpeed(); }
    int TotalAgentCount() const { return pool_.TotalAgentCount(); }
    int FreeAgentCount() const { return pool_.FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_.WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_.WaitingTaskCount(); }

    void AddDownloadAgentHelper(DownloadAgentHelperBase* helper);

    // ---- events ----------------------------------------------------------------
    DownloadEvent<DownloadStartEventArgs> DownloadStart;
    DownloadEvent<DownloadUpdateEventArgs> DownloadUpdate;
    DownloadEvent<DownloadSuccessEventArgs> DownloadSuccess;
    DownloadEvent<DownloadFailureEventArgs> DownloadFailure;

    // Ends every task and agent and destroys the manager's scene object.
    void Shutdown();

protected:
    // After every helper has polled its download this frame, so the speed
    // counts this frame's bytes.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct LiveTask {
        std::string uri;
        std::string path;
    };

    template <class Args>
    Args RecordOf(const DownloadAgent& agent) const;
    // Whether the agent's task is still owed its end; forgets it when ending.
    bool Ends(const DownloadAgent& agent);
    void Forget(int serialId);
    bool IsRunning(int serialId) const;
    void OnAgentStart(DownloadAgent& agent);
    void OnAgentUpdate(DownloadAgent& agent, std::int32_t deltaLength);
    void OnAgentSuccess(DownloadAgent& agent, std::int64_t length);
    void OnAgentFailure(DownloadAgent& agent, const std::string& error);

    DownloadPathClaims claims_; // before the pool: its agents hold a reference
    TaskPool<DownloadTask> pool_;
    DownloadSpeedCounter speedCounter_{1, 10};
    std::map<std::string, int> addressMap_;
    std::map<int, LiveTask> live_;
    static inline DownloadManager* instance_ = nullptr;
};

} // namespace Framework::Download
