/*
 * Loads a scene from its bundle in a routine run by the bundle manager. Start queues the loader
 * with the module, which later calls LoadBundle to start the routine; that ends in Complete or
 * Error. heldBundle_ and bundleStarted_ record how far it got, so Drop can undo an unfinished
 * load.
 */
#include "resources/loader/SceneLoader.h"

#include "framework/log/CLog.h"
#include "data/helpers/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/loader/ResourcesModule.h"

#include <sstream>

namespace Framework {

void SceneLoader::Start(bool immediate) {
    ResLoader::Start(immediate);
    if (state == LoadState::State_Loading) return; // the new callbacks wait with the others
    state = LoadState::State_Loading;
    bundleStarted_ = false;
    if (module) module->EnqueueLoader(shared_from_this());
}

void SceneLoader::LoadBundle() {
    AssetBundleManager* runner = AssetBundleManager::component();
    if (bundleStarted_ || !runner) return;
    bundleStarted_ = true;
    // The routine owns a shared pointer to the loader, which keeps it alive across the waits.
    routine_ = runner->StartRoutine(LoadFromPackage(std::static_pointer_cast<SceneLoader>(shared_from_this())));
}

Kelvo::Routine SceneLoader::LoadFromPackage(std::shared_ptr<SceneLoader> self) {
    if (self->state == LoadState::State_Error) co_return;
    const double started = Kelvo::Time::realtimeSinceStartup();
    auto operation = AssetBundleManager::LoadLevelAsync(self->assetBundleName, self->levelName, self->isAdditive);
    if (!operation) {
        self->Error();
        co_return;
    }
    // Noted at once, so that Drop can give the reference back if the load is cut short.
    self->heldBundle_ = operation->bundleName();
    while (operation->Progress() < 1 && !operation->IsDone()) {
        co_await Kelvo::WaitForEndOfFrame();
        self->ReportProgress(operation->Progress());
    }
    // The scene is built from the text; the bundle is not needed past this.
    AssetBundleManager::UnloadAssetBundle(self->heldBundle_);
    // Cleared so that a later Drop does not return the same reference again.
    self->heldBundle_.clear();
    self->bundleStarted_ = false;
    // Tested after the unload, so a failed load has given its reference back too.
    if (operation->failed()) {
        self->Error();
        co_return;
    }
    while (!operation->IsDone()) co_await Kelvo::WaitFrame();
    self->ReportProgress(1);
    Utils::ResetShader(nullptr);
    std::ostringstream elapsed;
    elapsed << Kelvo::Time::realtimeSinceStartup() - started;
    Kelvo::Log::Info("Finished loading scene " + self->levelName + " in " + elapsed.str() + " seconds");
    const auto active = Kelvo::SceneManager::GetActiveScene();
    Kelvo::Log::Info("当前场景 " + (active ? active->name() : std::string()));
    self->Complete();
}

void SceneLoader::Complete() {
    state = LoadState::State_Complete;
    ResLoader::Complete();
}

void SceneLoader::Drop() {
    // Scene routines run on the bundle manager and are stopped here.
    if (auto* runner = AssetBundleManager::component(); runner && routine_) runner->StopRoutine(routine_);
    if (state == LoadState::State_Loading && !heldBundle_.empty()) AssetBundleManager::UnloadAssetBundle(heldBundle_);
    heldBundle_.clear();
    ResLoader::Drop();
}

} // namespace Framework
