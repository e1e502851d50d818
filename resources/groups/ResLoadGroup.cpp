/*
 * Starts asset loads under lower-case keys and tracks which have ended. AddResLoad records an
 * entry and starts its load; the callback leads to OnLoadComplete, which marks the entry and
 * reports the new fraction. WaiteComplete polls allFinished_ once per frame.
 */
#include "resources/groups/ResLoadGroup.h"

#include "data/text/StringTools.h"
#include "data/settings/AppSetting.h"
#include "resources/assetbundle/ResLoadHelper.h"
#include "resources/newloader/NewResLoadHelper.h"

namespace Framework {

void ResLoadGroup::AddResLoad(const std::string& path) {
    const std::string key = StringTools::ToLower(path);
    if (loads_.count(key)) return;
    allFinished_ = false;
    // The entry exists before the load starts, so a callback that comes from within LoadAsset
    // marks this same entry.
    auto& entry = loads_[key];
    entry.path = key;
    // A weak reference lets the group go away while loads are pending. The group must be owned by
    // a shared_ptr, or the callbacks find nothing to report to.
    std::weak_ptr<ResLoadGroup> weak = weak_from_this();
    const auto done = [weak, key](const auto&) {
        if (auto group = weak.lock()) group->OnLoadComplete(key);
    };
    if (AppSetting::UseNewRes) {
        entry.handle = NewResLoadHelper::LoadAsset(key, done);
        if (!entry.handle) entry.finished = true;
        return;
    }
    entry.loader = ResLoadHelper::LoadAsset(key, done);
    // A refused load gives no loader and never calls back: it counts as finished.
    if (!entry.loader) entry.finished = true;
}

float ResLoadGroup::ComputeProgress() {
    // Also avoids dividing zero by zero below.
    if (loads_.empty()) {
        allFinished_ = true;
        return 1;
    }
    int finished = 0;
    for (const auto& [path, entry] : loads_) finished += entry.finished;
    allFinished_ = finished == static_cast<int>(loads_.size());
    return static_cast<float>(finished) / static_cast<float>(loads_.size());
}

void ResLoadGroup::OnLoadComplete(const std::string& path) {
    loads_[path].finished = true;
    const float progress = ComputeProgress();
    if (progress_) progress_(progress);
}

Kelvo::Routine ResLoadGroup::WaiteComplete() {
    auto self = shared_from_this();
    // Refused loads set their flag without going through OnLoadComplete; without this recount, a
    // group holding only refused loads would wait forever.
    self->ComputeProgress();
    while (!self->allFinished_) co_await Kelvo::WaitFrame();
}

} // namespace Framework
