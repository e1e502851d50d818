#include "resources/download/DownloadManager.h"

#include "framework/core/FrameworkException.h"
#include "framework/core/Helper.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "resources/download/VexorWebRequestDownloadAgentHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Framework::Download {

DownloadManager& DownloadManager::Instance() {
    if (instance_) return *instance_;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("DownloadManager");
    // One shut down this frame is still there until the frame ends.
    if (!object || object->destroyRequested()) object = Kelvo::SceneObject::Create("DownloadManager");
    DownloadManager* manager = object->GetComponent<DownloadManager>();
    if (!manager) manager = object->AddComponent<DownloadManager>();
    Kelvo::Object::DontDestroyOnLoad(object);
    instance_ = manager;
    return *manager;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                                 AnyValue userData, std::optional<DownloadCheck> check) {
    if (downloadPath.empty()) throw FrameworkException("Download path is invalid.");
    if (downloadUri.empty()) throw FrameworkException("Download uri is invalid.");
    if (pool_.TotalAgentCount() <= pool_.Capacity && pool_.WaitingTaskCount() >= pool_.FreeAgentCount())
        AddDownloadAgentHelper(CreateHelper ? CreateHelper() : Helper::CreateHelper<VexorWebRequestDownloadAgentHelper>());
    auto task = DownloadTask::Create(downloadPath, downloadUri, priority, FlushSize, Timeout, std::move(userData),
                                     std::move(check));
    const int serial = task->SerialId;
    pool_.AddTask(std::move(task));
    live_[serial] = {downloadUri, downloadPath};
    addressMap_.emplace(downloadUri, serial);
    return serial;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri) {
    return AddDownload(downloadPath, downloadUri, 0, AnyValue());
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, AnyValue userData) {
    return AddDownload(downloadPath, downloadUri, 0, std::move(userData));
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority) {
    return AddDownload(downloadPath, downloadUri, priority, AnyValue());
}

int DownloadManager::HaveDownTask(const std::string& downloadUri) const {
    const auto found = addressMap_.find(downloadUri);
    return found == addressMap_.end() ? -1 : found->second;
}

void DownloadManager::AddDownloadAgentHelper(DownloadAgentHelperBase* helper) {
    auto agent = std::make_unique<DownloadAgent>(helper, claims_);
    agent->DownloadAgentStart = [this](DownloadAgent& a) { OnAgentStart(a); };
    agent->DownloadAgentUpdate = [this](DownloadAgent& a, std::int32_t delta) { OnAgentUpdate(a, delta); };
    agent->DownloadAgentSuccess = [this](DownloadAgent& a, std::int64_t length) { OnAgentSuccess(a, length); };
    agent->DownloadAgentFailure = [this](DownloadAgent& a, const std::string& error) { OnAgentFailure(a, error); };
    pool_.AddAgent(std::move(agent));
}

bool DownloadManager::IsRunning(int serialId) const {
    const auto infos = pool_.GetAllTaskInfos();
    return std::any_of(infos.begin(), infos.end(),
                       [&](const TaskInfo& info) { return info.SerialId == serialId && info.Status != TaskStatus::Todo; });
}

bool DownloadManager::RemoveDownload(int serialId) {
    const auto found = live_.find(serialId);
    if (found == live_.end()) return false; // ended already
    const LiveTask task = found->second;
    const bool running = IsRunning(serialId);
    pool_.RemoveTask(serialId);
    Forget(serialId);
    // The running task's partial file goes with it; a waiting one has none
    // of its own (the file at that name belongs to whoever writes it).
    if (running) {
        std::error_code ignored;
        std::filesystem::remove(task.path + ".download", ignored);
    }
    return true;
}

void DownloadManager::RemoveAllDownloads() {
    std::vector<int> serials;
    for (const auto& [serial, task] : live_) serials.push_back(serial);
    for (int serial : serials) RemoveDownload(serial);
}

void DownloadManager::Forget(int serialId) {
    const auto found = live_.find(serialId);
    if (found == live_.end()) return;
    const std::string uri = found->second.uri;
    live_.erase(found);
    const auto mapped = addressMap_.find(uri);
    if (mapped == addressMap_.end() || mapped->second != serialId) return;
    // Another task from the same address takes over the entry.
    const auto next = std::find_if(live_.begin(), live_.end(), [&](const auto& entry) { return entry.second.uri == uri; });
    if (next == live_.end()) addressMap_.erase(mapped);
    else mapped->second = next->first;
}

template <class Args>
Args DownloadManager::RecordOf(const DownloadAgent& agent) const {
    Args args;
    const DownloadTask* task = agent.Task();
    args.SerialId = task->SerialId;
    args.DownloadPath = task->DownloadPath;
    args.DownloadUri = task->DownloadUri;
    args.CurrentLength = agent.CurrentLength();
    args.UserData = task->UserData;
    return args;
}

bool DownloadManager::Ends(const DownloadAgent& agent) {
    const DownloadTask* task = agent.Task();
    if (!task || !live_.count(task->SerialId)) return false;
    Forget(task->SerialId);
    return true;
}

void DownloadManager::OnAgentStart(DownloadAgent& agent) {
    if (!agent.Task() || !live_.count(agent.Task()->SerialId) || !DownloadStart.HasListeners()) return;
    DownloadStart.Raise(RecordOf<DownloadStartEventArgs>(agent));
}

void DownloadManager::OnAgentUpdate(DownloadAgent& agent, std::int32_t deltaLength) {
    if (!agent.Task() || !live_.count(agent.Task()->SerialId)) return;
    speedCounter_.RecordDownloadedLength(deltaLength);
    if (DownloadUpdate.HasListeners()) DownloadUpdate.Raise(RecordOf<DownloadUpdateEventArgs>(agent));
}

void DownloadManager::OnAgentSuccess(DownloadAgent& agent, std::int64_t) {
    const auto args = agent.Task() ? RecordOf<DownloadSuccessEventArgs>(agent) : DownloadSuccessEventArgs{};
    if (Ends(agent) && DownloadSuccess.HasListeners()) DownloadSuccess.Raise(args);
}

void DownloadManager::OnAgentFailure(DownloadAgent& agent, const std::string& error) {
    if (!agent.Task()) return;
    auto args = RecordOf<DownloadFailureEventArgs>(agent);
    args.CurrentLength = 0;
    args.ErrorMessage = error;
    if (Ends(agent) && DownloadFailure.HasListeners()) DownloadFailure.Raise(args);
}

void DownloadManager::LateUpdate() {
    pool_.Update(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
    speedCounter_.Update(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
}

void DownloadManager::Shutdown() {
    RemoveAllDownloads();
    pool_.Shutdown();
    speedCounter_.Reset();
    if (instance_ == this) instance_ = nullptr;
    Kelvo::Object::Destroy(sceneObject());
}

void DownloadManager::OnDestroy() {
    pool_.Shutdown();
    live_.clear();
    addressMap_.clear();
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Framework::Download
