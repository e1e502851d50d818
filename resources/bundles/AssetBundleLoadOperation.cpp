/*
 * Polls the bundle manager until a bundle is usable, then takes the bundle itself, an asset or a
 * scene from it. Each Update that waits on a bundle reads GetLoadedAssetBundle the same way: error
 * text ends the operation through TakeFailure, null without text means wait another frame. The
 * error string doubles as the failed flag, so whatever sets it also ends the operation.
 */
#include "resources/bundles/AssetBundleLoadOperation.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "resources/bundles/AssetBundleManager.h"

#include <algorithm>

namespace Framework {

void AssetBundleLoadOperation::Abort(const std::string& reason) {
    // A result or an earlier failure wins, so the first reason is kept. The reason must not be
    // empty, since failed() tests for text.
    if (hasResult() || failed()) return;
    m_DownloadingError = reason;
}

bool AssetBundleLoadOperation::TakeFailure(const std::string& error) {
    if (error.empty()) return false;
    m_DownloadingError = error;
    Kelvo::Log::Error(error);
    return true;
}

// ---- bundle -------------------------------------------------------------------

bool AssetBundleLoadOperationFull::Update() {
    if (IsDone()) return false;
    std::string error;
    bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, &error);
    if (TakeFailure(error)) return false;
    return bundle == nullptr;
}

float AssetBundleLoadOperationFull::Progress() const {
    if (bundle) return 1;
    const BundleRequest* request = AssetBundleManager::GetBundleRequest(m_AssetBundleName);
    return request ? request->Progress() : 0;
}

// ---- asset --------------------------------------------------------------------

bool AssetBundleLoadAssetOperationFull::Update() {
    if (IsDone()) return false;
    std::string error;
    const auto bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, &error);
    if (TakeFailure(error)) return false;
    if (!bundle) return true;
    m_Asset = bundle->m_AssetBundle->LoadAsset(m_AssetName, m_Type);
    // Set even when LoadAsset gave null: the operation is then done without an error, and GetAsset
    // returns null.
    m_Requested = true;
    return false;
}

bool AssetBundleLoadManifestOperation::Update() {
    const bool again = AssetBundleLoadAssetOperationFull::Update();
    if (m_Requested) {
        auto manifest = GetAsset<Kelvo::AssetBundleManifest>();
        if (!manifest) TakeFailure(m_AssetBundleName + " holds no AssetBundleManifest.");
        else AssetBundleManager::SetAssetBundleManifestObject(std::move(manifest));
    }
    return again;
}

// ---- scene --------------------------------------------------------------------

bool AssetBundleLoadLevelOperation::Update() {
    // IsDone would not do as the guard here: it stays false while the scene loads, and a further
    // call would start a second load.
    if (m_Request || failed()) return false;
    std::string error;
    const auto bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, &error);
    if (TakeFailure(error)) return false;
    if (!bundle) return true;
    const auto scenes = bundle->m_AssetBundle->GetAllScenePaths();
    // Whole strings are compared, so the level name must be spelled exactly as the bundle lists
    // it.
    if (std::find(scenes.begin(), scenes.end(), m_LevelName) == scenes.end()) {
        TakeFailure("Scene " + m_LevelName + " is not in " + m_AssetBundleName + ".");
        return false;
    }
    m_Request = Kelvo::SceneManager::LoadSceneAsync(m_LevelName, m_IsAdditive ? Kelvo::LoadSceneMode::Additive : Kelvo::LoadSceneMode::Single);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (m_Request) return m_Request->isDone() && m_Request->allowSceneActivation();
    return failed();
}

float AssetBundleLoadLevelOperation::Progress() const { return m_Request ? m_Request->progress() : 0; }

} // namespace Framework
