#pragma once
// UpdateManager — runs parameterless handlers every frame (forced ones
// first) or every fixed step, until their removal is asked for. Adding takes
// effect at once; removal at the start of the next per-frame pass.
//
// The static operations work on Instance(). The engine drives the instance
// through Update() once per frame and FixedUpdate() once per fixed step
// (the component binding on a scene object named "UpdateManager" comes with
// the engine's scene layer); DestroyInstance() stands for that object being
// destroyed, after which Instance() starts a new, empty manager.
#include "framework/core/Delegate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class UpdateManager {
public:
    using UpdateHandle = Delegate<>;
    enum class Pass { Frame, Force, Fixed };

    struct UpdateData {
        std::string actionName;
        std::string handle;
    };

    static UpdateManager& Instance();
    static void DestroyInstance();

    static int AddHandle(UpdateHandle handle) { return Instance().Add(Pass::Frame, std::move(handle)); }
    static int AddForceHandle(UpdateHandle handle) { return Instance().Add(Pass::Force, std::move(handle)); }
    static int AddFixedHandle(UpdateHandle handle) { return Instance().Add(Pass::Fixed, std::move(handle)); }
    static void RemoveHandleById(int id) { Instance().QueueRemoveById(id); }
    static void RemoveHandle(const UpdateHandle& handle) { Instance().QueueRemove(handle); }
    static void AddUpdateData(int id, std::string actionName, std::string handle) {
        Instance().AddDebugRecord(id, std::move(actionName), std::move(handle));
    }

    // ---- the instance ----------------------------------------------------
    // `lastId` is the last id handed out (tests start near the top).
    explicit UpdateManager(int lastId = 0) : lastId_(lastId) {}

    int Add(Pass pass, UpdateHandle handle);
    // Removes exactly the registration with this id, at the next frame pass.
    void QueueRemoveById(int id);
    // Removes one registration of an equal handler, at the next frame pass.
    void QueueRemove(const UpdateHandle& handle);
    void AddDebugRecord(int id, std::string actionName, std::string handle);
    const UpdateData* DebugRecord(int id) const;

    void Update();
    void FixedUpdate();

    bool isPause = false;
    int TimePreFrame = 16;

private:
    struct Entry {
        int id;
        UpdateHandle handle;
    };
    static constexpr int kTopId = 2147483646;

    int NewId();
    void RemoveEntry(int id);
    bool RemoveFirst(std::vector<Entry>& list, const UpdateHandle& handle);
    static void RunList(const std::vector<Entry>& list);

    std::vector<Entry> handleList_, forceHandleList_, fixedUpdateHandle_;
    std::map<int, Pass> indexDict_;
    std::vector<int> removeIds_;
    std::vector<UpdateHandle> removeHandles_;
    std::map<int, UpdateData> debugRecords_;
    int lastId_ = 0;
};

} // namespace Framework
