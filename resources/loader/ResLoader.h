#pragma once
// ResLoader — the loader the resources module keeps for one bundle name:
// the callbacks of every caller waiting, the handle once made, the state.
// Every waiting callback is called exactly once: with the handle, or with
// null when the load failed or was dropped.
#include "framework/core/AnyValue.h"
#include "resources/loader/ResourcesInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class ResourcesModule;

enum class LoadState { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

using LoadAssetCompleteHandler = std::function<void(const std::shared_ptr<ResourcesInfo>&)>;
using LoadProgressHandler = std::function<void(float)>;

class ResLoader : public std::enable_shared_from_this<ResLoader> {
public:
    virtual ~ResLoader() = default;

    bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
    virtual void Start(bool immediate);
    // Starts the bundle load; a loader is started once per load.
    virtual void LoadBundle() {}
    virtual void Error();
    virtual void Complete();
    // Ends a load the module drops (unload-all): callbacks get null.
    virtual void Drop();

    void AddCallback(LoadAssetCompleteHandler callback) {
        if (callback) onComplete.push_back(std::move(callback));
    }
    void AddProgress(LoadProgressHandler callback) {
        if (callback) onProgress.push_back(std::move(callback));
    }
    int id() const { return id_; }
    bool bundleStarted() const { return bundleStarted_; }

    EventArgs args;
    std::shared_ptr<ResourcesInfo> info;
    ResourcesModule* module = nullptr;
    std::string assetBundleName;
    LoadState state = LoadState::State_None;

protected:
    void FireEvent();
    void ReportProgress(float progress);

    static inline int nextId = 0;
    std::vector<LoadAssetCompleteHandler> onComplete;
    std::vector<LoadProgressHandler> onProgress;
    int id_ = nextId++;
    bool bundleStarted_ = false;
    // The bundle name the manager loaded (after the variant choice) while
    // this loader holds a reference to it; empty when it holds none.
    std::string heldBundle_;
};

} // namespace Framework
