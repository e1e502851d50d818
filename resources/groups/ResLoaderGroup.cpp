/*
 * Starts loads through the ResourcesModule and stores the delivered handles by lower-case path.
 * The callback given in Add marks the entry, stores the handle, recounts and then reports
 * progress. SetUpWaitComplete checks the resulting allFinished_ flag once per frame.
 */
#include "resources/groups/ResLoaderGroup.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/text/StringTools.h"
#include "resources/loader/ResourcesModule.h"

namespace Framework {

void ResLoaderGroup::Add(const std::string& path) {
    const std::string key = StringTools::ToLower(path);
    if (entries_.count(key)) return;
    allFinished_ = false;
    std::weak_ptr<ResLoaderGroup> weak = weak_from_this();
    auto& module = GameFrameEntry::GetModule<ResourcesModule>();
    // The right side runs before entries_[key] is looked up. A callback that comes from within
    // LoadAsset therefore creates the entry itself, and the assignment then only fills in its
    // loader.
    entries_[key].loader = module.LoadAsset(key, [weak, key](const std::shared_ptr<ResourcesInfo>& handle) {
        auto group = weak.lock();
        if (!group) return;
        group->entries_[key].finished = true;
        // Stored before progress is reported, so a listener can already fetch the handle. A null
        // handle is stored too, and GetResourcesInfo then returns null without the error line.
        group->resources_.emplace(key, handle);
        const float progress = group->ComputeProgress();
        if (group->onCompleteProgress) group->onCompleteProgress(progress);
    });
}

std::shared_ptr<ResourcesInfo> ResLoaderGroup::GetResourcesInfo(const std::string& path) const {
    const std::string key = StringTools::ToLower(path);
    const auto found = resources_.find(key);
    if (found == resources_.end()) {
        CLog::Error("assetName not Exist:" + key);
        return nullptr;
    }
    return found->second;
}

float ResLoaderGroup::ComputeProgress() {
    if (entries_.empty()) {
        allFinished_ = true;
        return 1;
    }
    int finished = 0;
    for (const auto& [path, entry] : entries_) finished += entry.finished;
    allFinished_ = finished == static_cast<int>(entries_.size());
    // One finished load out of four gives 0.25.
    return static_cast<float>(finished) / static_cast<float>(entries_.size());
}

Kelvo::Routine ResLoaderGroup::SetUpWaitComplete() {
    // Holds the group alive while the routine is suspended.
    auto self = shared_from_this();
    self->ComputeProgress();
    while (!self->allFinished_) co_await Kelvo::WaitFrame();
}

} // namespace Framework
