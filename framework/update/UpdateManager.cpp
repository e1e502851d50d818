/*
 * Calls registered handlers from three lists: frame, force and fixed. Add files a handle under a
 * new id in one list, and indexDict_ records which ids are live. Removals are queued and applied
 * at the start of Update, before the force list and then the frame list run; FixedUpdate runs its
 * list without applying them. While isPause is set, both return at once and queued removals wait.
 */
#include "framework/update/UpdateManager.h"

#include "framework/log/CLog.h"

#include <algorithm>

namespace Framework {

namespace {
std::unique_ptr<UpdateManager>& Slot() {
    static std::unique_ptr<UpdateManager> instance;
    return instance;
}
} // namespace

UpdateManager& UpdateManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UpdateManager>();
    return *slot;
}

// References obtained from Instance end here; the next Instance call builds a new manager.
void UpdateManager::DestroyInstance() { Slot().reset(); }

// Ids run 1 .. 2147483646 and start again from 1, skipping ids still in
// use; the search itself wraps, so it never steps past the top.
int UpdateManager::NewId() {
    int id = lastId_;
    do {
        id = id >= kTopId ? 1 : id + 1;
    } while (indexDict_.contains(id));
    // Once the top id is given out, 0 is stored so that the next search begins at 1.
    lastId_ = id > kTopId - 1 ? 0 : id;
    return id;
}

int UpdateManager::Add(Pass pass, UpdateHandle handle) {
    int id = NewId();
    auto& list = pass == Pass::Frame ? handleList_ : pass == Pass::Force ? forceHandleList_ : fixedUpdateHandle_;
    list.push_back({id, std::move(handle)});
    indexDict_.emplace(id, pass);
    return id;
}

void UpdateManager::QueueRemoveById(int id) {
    if (std::find(removeIds_.begin(), removeIds_.end(), id) == removeIds_.end()) removeIds_.push_back(id);
}

void UpdateManager::QueueRemove(const UpdateHandle& handle) {
    // A handle queued twice before an Update counts as one request.
    if (std::find(removeHandles_.begin(), removeHandles_.end(), handle) == removeHandles_.end())
        removeHandles_.push_back(handle);
}

void UpdateManager::AddDebugRecord(int id, std::string actionName, std::string handle) {
    if (debugRecords_.contains(id)) {
        CLog::Error("重复添加：" + std::to_string(id));
        return;
    }
    debugRecords_.emplace(id, UpdateData{std::move(actionName), std::move(handle)});
}

const UpdateManager::UpdateData* UpdateManager::DebugRecord(int id) const {
    auto it = debugRecords_.find(id);
    return it == debugRecords_.end() ? nullptr : &it->second;
}

void UpdateManager::RemoveEntry(int id) {
    for (auto* list : {&handleList_, &forceHandleList_, &fixedUpdateHandle_})
        std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
    indexDict_.erase(id);
}

bool UpdateManager::RemoveFirst(std::vector<Entry>& list, const UpdateHandle& handle) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.handle == handle; });
    if (it == list.end()) return false;
    // The id is read before the erase below, which invalidates the iterator.
    indexDict_.erase(it->id);
    list.erase(it);
    return true;
}

void UpdateManager::RunList(const std::vector<Entry>& list) {
    // Length read once: handlers added to this list wait for the next pass.
    std::size_t count = list.size();
    // The second bound covers a list that shrinks during a call.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        UpdateHandle handle = list[i].handle; // the list may grow during the call
        if (handle) handle();
    }
}

void UpdateManager::Update() {
    if (isPause) return;
    std::vector<int> ids;
    ids.swap(removeIds_);
    for (int id : ids) {
        if (!indexDict_.contains(id)) continue;
        RemoveEntry(id);
        debugRecords_.erase(id);
    }
    std::vector<UpdateHandle> handles;
    handles.swap(removeHandles_);
    for (const auto& handle : handles) {
        // The force list is searched only when the frame list has no match, while the fixed list
        // is searched in both cases, so one request can remove two entries.
        if (!RemoveFirst(handleList_, handle)) RemoveFirst(forceHandleList_, handle);
        RemoveFirst(fixedUpdateHandle_, handle);
    }
    RunList(forceHandleList_);
    RunList(handleList_);
}

void UpdateManager::FixedUpdate() {
    if (isPause) return;
    RunList(fixedUpdateHandle_);
}

} // namespace Framework
