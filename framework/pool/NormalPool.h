#pragma once
// NormalPool — reusable scene objects by asset name. A spawn hands out a free
// instance when the pool has one and otherwise loads the asset and makes a new
// instance; given-back instances wait, inactive, under the pool root.
#include "framework/pool/IPoolAssetLoader.h"
#include "framework/pool/PooledSceneObject.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kelvo {
class SceneObject;
class Template;
class Transform;
} // namespace Kelvo

namespace Framework {

template <class T> class ObjectPool;

class NormalPool {
public:
    using SpawnHandler = std::function<void(Kelvo::SceneObject*)>;

    explicit NormalPool(std::shared_ptr<IPoolAssetLoader> loader);
    ~NormalPool();
    NormalPool(const NormalPool&) = delete;
    NormalPool& operator=(const NormalPool&) = delete;

    // Does nothing without the object pool manager module.
    void CreateObjectPool(const std::string& poolName, int capacity, float expireTime, Kelvo::Transform* poolRoot,
                          bool cacheAssets);
    // The handler runs now or when the load completes; never for a failed load.
    void Spawn(const std::string& assetName, SpawnHandler onSpawned);
    void UnSpawn(Kelvo::SceneObject* instance);
    // Drops the pool, destroys the pool root with every parked instance, and
    // lets the loader unload what was cached.
    void DestroyObjectPool();

    bool IsCreated() const { return created_; }

private:
    // Looked up each time: the manager may have been shut down since.
    ObjectPool<PooledSceneObject>* Pool() const;

    bool created_ = false;
    Kelvo::ObjectRef<Kelvo::Transform> poolRoot_;
    std::map<std::string, std::shared_ptr<const Kelvo::Template>> assetCache_;
    std::string poolName_;
    bool cacheAssets_ = false;
    std::shared_ptr<IPoolAssetLoader> loader_;
    // Loads that finish after DestroyObjectPool (or the pool's end) find this
    // token expired and leave the pool alone.
    std::shared_ptr<int> lifeToken_;

    void OnTemplate(const std::string& assetName, const std::shared_ptr<const Kelvo::Template>& asset,
                    const SpawnHandler& onSpawned);
    void RegisterAndHand(const std::string& assetName, Kelvo::SceneObject* instance, const SpawnHandler& onSpawned);
};

} // namespace Framework
