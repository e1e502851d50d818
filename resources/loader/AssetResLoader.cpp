/*
 * Takes one bundle from request to shared handle and back. Start queues the loader, LoadBundle
 * starts the routine, and the routine ends in Complete or Error, which answer the waiting
 * callbacks. heldBundle_ names the bundle reference this loader has to give back, whether on a
 * failed load, a drop or the handle's unloading. After an unload the state is State_None, so the
 * next Start loads afresh.
 */
#include "resources/loader/AssetResLoader.h"

#include "engine/core/Log.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/loader/ResourcesMono.h"

namespace Framework {

void AssetResLoader::Start(bool immediate) {
    ResLoader::Start(immediate);
    switch (state) {
    case LoadState::State_Complete:
        // Already loaded: the existing handle goes straight to the callbacks added since.
        Complete();
        break;
    case LoadState::State_Error:
        // A failed bundle may be there by now: try again.
    case LoadState::State_None:
        state = LoadState::State_Loading;
        bundleStarted_ = false;
        if (!immediate && module) module->EnqueueLoader(shared_from_this());
        break;
    case LoadState::State_Loading:
        // The load under way will answer the new callbacks too.
        break;
    }
}

void AssetResLoader::LoadBundle() {
    // bundleStarted_ keeps a second call from starting another routine, and so from taking a
    // second bundle reference.
    if (bundleStarted_ || !module || !module->routineRunner()) return;
    bundleStarted_ = true;
    // The routine owns a shared reference, so the loader outlives the wait even if others let go
    // of it.
    module->routineRunner()->StartRoutine(LoadFromPackage(std::static_pointer_cast<AssetResLoader>(shared_from_this())));
}

Kelvo::Routine AssetResLoader::LoadFromPackage(std::shared_ptr<AssetResLoader> self) {
    if (self->state == LoadState::State_Error) co_return;
    auto operation = AssetBundleManager::LoadAssetBundleAsync(self->assetBundleName);
    if (!operation) {
        self->Error();
        co_return;
    }
    // Noted before the wait, so that Drop can give the reference back while the load is still
    // running.
    self->heldBundle_ = operation->bundleName();
    // Captures stay trivial: a temporary in a co_await operand may be
    // destroyed twice by the compiler, which a shared_ptr does not survive.
    co_await Kelvo::WaitUntil([waited = operation.get()] { return waited->IsDone(); });
    if (!operation->GetAssetBundle()) {
        Kelvo::Log::Error("加载资源发生错误" + self->assetBundleName + ": " + operation->error());
        // Dependencies that did load were counted for this load.
        AssetBundleManager::UnloadAssetBundle(self->heldBundle_);
        // An empty name marks the reference as returned; a later Drop or unload will not release
        // it twice.
        self->heldBundle_.clear();
        self->bundleStarted_ = false;
        self->Error();
        co_return;
    }
    self->_bundle = operation->GetAssetBundle()->m_AssetBundle;
    self->bundleStarted_ = false;
    self->Complete();
}

void AssetResLoader::Complete() {
    // With a handle already made, this only fires the callbacks again.
    if (!info) {
        // Has to be set before the base Complete, which passes the handle on only in this state.
        state = LoadState::State_Complete;
        info = module->CreateResourcesInfo(*this, nullptr, std::move(_bundle));
        info->isReady = true;
        info->SetArgs(args);
        // The loader owns the handle, so a strong capture here would make the two keep each other
        // alive.
        std::weak_ptr<ResLoader> weak = shared_from_this();
        info->onUnloaded = [weak](ResourcesInfo& handle) {
            if (auto loader = weak.lock()) static_cast<AssetResLoader&>(*loader).OnHandleUnloaded(handle);
        };
        _bundle.reset();
    }
    ResLoader::Complete();
}

void AssetResLoader::OnHandleUnloaded(ResourcesInfo&) {
    info.reset();
    state = LoadState::State_None;
    if (!heldBundle_.empty()) AssetBundleManager::UnloadAssetBundle(heldBundle_);
    heldBundle_.clear();
}

void AssetResLoader::Drop() {
    // A load cut short gives back the reference its request took.
    if (state == LoadState::State_Loading && !heldBundle_.empty()) {
        AssetBundleManager::UnloadAssetBundle(heldBundle_);
        heldBundle_.clear();
    }
    ResLoader::Drop();
}

} // namespace Framework
