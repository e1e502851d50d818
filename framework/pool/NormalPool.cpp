/*
 * Serves scene objects by asset name from a pool that the ObjectPoolManager owns; this class keeps
 * only the pool's name and looks the pool up again for each use. A spawn tries a free instance
 * first, then a cached template, then the loader, and the last two meet in RegisterAndHand, which
 * registers the new instance as in use before handing it out. CreateObjectPool must come first,
 * since a spawn without a pool only logs a warning. The life token ties pending loads to the
 * current pool.
 */
#include "framework/pool/NormalPool.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/UIFormInstanceHelper.h"
#include "framework/log/CLog.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Framework {

NormalPool::NormalPool(std::shared_ptr<IPoolAssetLoader> loader) : loader_(std::move(loader)) {}

// Expires the token, so a load still in flight returns before it touches the captured this.
NormalPool::~NormalPool() { lifeToken_.reset(); }

void NormalPool::CreateObjectPool(const std::string& poolName, int capacity, float expireTime,
                                  Kelvo::Transform* poolRoot, bool cacheAssets) {
    auto* manager = GameFrameEntry::HaveModule<ObjectPoolManager>();
    if (!manager) return;
    poolName_ = poolName;
    poolRoot_ = poolRoot;
    cacheAssets_ = cacheAssets;
    auto& pool = manager->CreateSingleSpawnObjectPool<PooledSceneObject>(poolName);
    // One value serves as both sweep interval and age limit, so an idle instance can outlive
    // expireTime. With 60, an instance given back at second 10 is 50 seconds old at the sweep at
    // 60 and stays; the sweep at 120 finds it 110 seconds old and releases it.
    pool.AutoReleaseInterval = expireTime;
    pool.ExpireTime = expireTime;
    // Not a limit on spawning: the surplus goes at the next sweep, and only from unused instances.
    // With capacity 5 and 7 instances, 4 of them in use, the sweep releases 2 of the 3 idle ones.
    pool.Capacity = capacity;
    pool.Priority = 0;
    created_ = true;
    assetCache_.clear();
    // A fresh token per pool: loads begun for an earlier pool keep watching the old one and stay
    // ignored.
    lifeToken_ = std::make_shared<int>(0);
}

ObjectPool<PooledSceneObject>* NormalPool::Pool() const {
    if (!created_) return nullptr;
    auto* manager = GameFrameEntry::HaveModule<ObjectPoolManager>();
    return manager ? manager->GetObjectPool<PooledSceneObject>(poolName_) : nullptr;
}

void NormalPool::Spawn(const std::string& assetName, SpawnHandler onSpawned) {
    auto* pool = Pool();
    if (!pool) {
        CLog::Warning("NormalPool: spawn of '" + assetName + "' without a pool");
        return;
    }
    if (PooledSceneObject* free = pool->Spawn(assetName)) {
        if (onSpawned) onSpawned(free->Instance());
        return;
    }
    if (cacheAssets_) {
        if (auto it = assetCache_.find(assetName); it != assetCache_.end()) {
            RegisterAndHand(assetName, UIFormInstanceHelper::InstantiateUIForm(it->second), onSpawned);
            return;
        }
    }
    if (!loader_) return;
    // Held weakly, so that a pending load does not itself keep the token alive.
    std::weak_ptr<int> alive = lifeToken_;
    loader_->LoadTemplate(assetName, [this, alive, assetName, onSpawned](std::shared_ptr<const Kelvo::Template> asset) {
        if (alive.expired()) return; // the pool went while the asset loaded
        OnTemplate(assetName, asset, onSpawned);
    });
}

void NormalPool::OnTemplate(const std::string& assetName, const std::shared_ptr<const Kelvo::Template>& asset,
                            const SpawnHandler& onSpawned) {
    if (!asset) return;
    // Two loads of one name may be in flight; the first to finish fills the cache.
    if (cacheAssets_) assetCache_.emplace(assetName, asset);
    RegisterAndHand(assetName, UIFormInstanceHelper::InstantiateUIForm(asset), onSpawned);
}

void NormalPool::RegisterAndHand(const std::string& assetName, Kelvo::SceneObject* instance,
                                 const SpawnHandler& onSpawned) {
    auto* pool = Pool();
    if (!instance) return;
    if (!pool) { // the manager went while the asset loaded
        UIFormInstanceHelper::ReleaseUIForm(nullptr, instance);
        return;
    }
    // Registered as in use before the handler runs, so the handler may already give the instance
    // back through UnSpawn.
    pool->Register(std::make_unique<PooledSceneObject>(assetName, std::any(), instance, poolRoot_.get()), true);
    if (onSpawned) onSpawned(instance);
}

void NormalPool::UnSpawn(Kelvo::SceneObject* instance) {
    auto* pool = Pool();
    if (!pool || !instance) return;
    // Fails for an instance this pool does not know and for one given back twice; the pool's
    // entries in use are then left as they were.
    if (!pool->Unspawn(instance))
        CLog::Warning("NormalPool: '" + instance->name() + "' is not in use in pool '" + poolName_ + "'");
}

void NormalPool::DestroyObjectPool() {
    if (!created_) return;
    // Cleared before the teardown, so Pool() returns null to code that calls back in while
    // instances are being released.
    created_ = false;
    lifeToken_.reset();
    if (auto* manager = GameFrameEntry::HaveModule<ObjectPoolManager>())
        manager->DestroyObjectPool<PooledSceneObject>(poolName_);
    // Comes after the pool has released its instances, those in use included, so the root is no
    // longer needed as a parking place.
    if (Kelvo::Transform* root = poolRoot_.get()) Kelvo::Object::Destroy(root->sceneObject());
    poolRoot_.reset();
    std::vector<std::string> names;
    for (auto& [name, asset] : assetCache_) names.push_back(name);
    // The names are copied first, then the cache lets go of its templates before the loader is
    // told to unload them.
    assetCache_.clear();
    if (loader_) loader_->UnloadAssets(names);
}

} // namespace Framework
