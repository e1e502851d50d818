/*
 * Holds the ending steps shared by loaders: answer the waiting callbacks, then tell the module.
 * Complete and Error do both; Drop answers with null and leaves the module out.
 */
#include "resources/loader/ResLoader.h"

#include "resources/loader/ResourcesModule.h"

namespace Framework {

void ResLoader::Start(bool) { id_ = nextId++; }

void ResLoader::FireEvent() {
    // The list is moved out first, so a callback that adds another one does not change the list
    // being walked.
    auto callbacks = std::move(onComplete);
    onComplete.clear();
    onProgress.clear();
    const auto handle = state == LoadState::State_Complete ? info : nullptr;
    for (auto& callback : callbacks) callback(handle);
}

void ResLoader::ReportProgress(float progress) {
    for (auto& callback : onProgress) callback(progress);
}

void ResLoader::Complete() {
    auto keep = shared_from_this(); // a callback may drop the module's reference
    FireEvent();
    if (module) module->OnLoaderFinished(*this);
}

void ResLoader::Error() {
    auto keep = shared_from_this();
    // Set before firing, so the callbacks receive null.
    state = LoadState::State_Error;
    FireEvent();
    if (module) module->OnLoaderFailed(*this);
}

void ResLoader::Drop() {
    bundleStarted_ = false;
    // A finished or failed state is kept; only a load under way goes back to the start.
    if (state == LoadState::State_Loading) state = LoadState::State_None;
    auto callbacks = std::move(onComplete);
    onComplete.clear();
    onProgress.clear();
    for (auto& callback : callbacks) callback(nullptr);
}

} // namespace Framework
