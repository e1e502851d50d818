#pragma once
// The bundle manager's load operations: one per bundle, asset, scene or
// manifest load. The manager calls Update once per frame until it returns
// false; callers wait until IsDone and then read the result. Every
// operation ends: with its result, or failed() with the reason (the bundle
// failed, is not listed, a dependency failed, or the manager dropped it).
#include "engine/bundle/AssetBundle.h"
#include "resources/bundles/LoadedAssetBundle.h"

#include <memory>
#include <string>

namespace Kelvo { class AsyncOperation; }

namespace Framework {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // True: call again next frame; false: the manager drops the operation.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;

    bool failed() const { return !m_DownloadingError.empty(); }
    const std::string& error() const { return m_DownloadingError; }
    // Ends an operation that has not got its result yet, as failed.
    void Abort(const std::string& reason);

protected:
    virtual bool hasResult() const = 0;
    // Takes the manager's failure for the bundle; true when there is one.
    bool TakeFailure(const std::string& error);

    std::string m_DownloadingError;
};

// Waits until a bundle and its dependencies are usable.
class AssetBundleLoadOperationFull : public AssetBundleLoadOperation {
public:
    explicit AssetBundleLoadOperationFull(std::string bundleName) : m_AssetBundleName(std::move(bundleName)) {}
    bool Update() override;
    bool IsDone() const override { return bundle || failed(); }
    float Progress() const override;
    const std::shared_ptr<LoadedAssetBundle>& GetAssetBundle() const { return bundle; }
    // The name the manager loaded (after the variant choice); release under it.
    const std::string& bundleName() const { return m_AssetBundleName; }

protected:
    bool hasResult() const override { return bundle != nullptr; }

private:
    std::string m_AssetBundleName;
    std::shared_ptr<LoadedAssetBundle> bundle;
};

// Loads one asset of one kind from a bundle once it is usable.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, Kelvo::AssetBundle::KindFilter type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(std::move(type)) {}
    bool Update() override;
    bool IsDone() const override { return m_Requested || failed(); }
    float Progress() const override { return m_Requested ? 1.0f : 0.0f; }
    // Null while not done, when the bundle has no such asset, or it is not a T.
    template <class T> std::shared_ptr<T> GetAsset() const { return std::dynamic_pointer_cast<T>(m_Asset); }
    const std::string& bundleName() const { return m_AssetBundleName; }
    const std::string& assetName() const { return m_AssetName; }

protected:
    bool hasResult() const override { return m_Requested; }
    std::string m_AssetBundleName, m_AssetName;
    Kelvo::AssetBundle::KindFilter m_Type;
    bool m_Requested = false;
    std::shared_ptr<Kelvo::BundleAsset> m_Asset;
};

// A load simulated by a tool: done from the start, holding what it was given.
class SimulatedLoadOperation : public AssetBundleLoadOperation {
public:
    bool Update() override { return false; }
    bool IsDone() const override { return true; }
    float Progress() const override { return 1.0f; }

protected:
    explicit SimulatedLoadOperation(std::shared_ptr<Kelvo::BundleAsset> simulatedObject)
        : m_SimulatedObject(std::move(simulatedObject)) {}
    bool hasResult() const override { return true; }

    std::shared_ptr<Kelvo::BundleAsset> m_SimulatedObject;
};

// The given asset, as the asset it is asked for.
class AssetBundleLoadAssetOperationSimulation : public SimulatedLoadOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(std::shared_ptr<Kelvo::BundleAsset> simulatedObject)
        : SimulatedLoadOperation(std::move(simulatedObject)) {}
    template <class T> std::shared_ptr<T> GetAsset() const { return std::dynamic_pointer_cast<T>(m_SimulatedObject); }
};

// A bundle load that yields no bundle.
class AssetBundleLoadOperationSimulation : public SimulatedLoadOperation {
public:
    explicit AssetBundleLoadOperationSimulation(std::shared_ptr<Kelvo::BundleAsset> simulatedObject)
        : SimulatedLoadOperation(std::move(simulatedObject)) {}
    std::shared_ptr<LoadedAssetBundle> GetAssetBundle() const { return nullptr; }
};

// Loads "AssetBundleManifest" and hands it to the manager.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
    bool Update() override;
};

// Loads a scene of a bundle through the scene manager once the bundle is usable.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
        : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}
    bool Update() override;
    // Done once the scene is in; a scene whose activation is held back is not.
    bool IsDone() const override;
    float Progress() const override;
    const std::string& bundleName() const { return m_AssetBundleName; }
    const std::shared_ptr<Kelvo::AsyncOperation>& request() const { return m_Request; }

protected:
    bool hasResult() const override { return m_Request != nullptr; }

private:
    std::string m_AssetBundleName, m_LevelName;
    bool m_IsAdditive;
    std::shared_ptr<Kelvo::AsyncOperation> m_Request;
};

} // namespace Framework
