/*
 * Keeps the pools of different object types in one map, keyed by type and name, and hands out
 * typed access to them. Pools are created, found and destroyed through templates that build the
 * same key, while the frame update and the shutdown reach them through the untyped ObjectPoolBase.
 * The manager owns the pools, so a pointer or reference to one is good only until that pool is
 * destroyed or the module shuts down.
 */
#pragma once
// ObjectPoolManager — the framework module that owns the object pools, one per
// (type, name), and pumps their automatic release.
#include "framework/module/GameFrameEntry.h"
#include "framework/module/GameFrameModule.h"
#include "framework/module/ModulePriorityConst.h"
#include "framework/pool/ObjectPool.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Framework {

class ObjectPoolManager final : public GameFrameModule {
public:
    static constexpr const char* TypeName = "Framework.ObjectPoolManager";
    const char* ModuleTypeName() const override { return TypeName; }
    int ModulePriority() const override { return ModulePriorityConst::ObjectPoolPriority; }

    // Needs no preparation, so initialisation completes inside the call.
    void OnModuleInit(const EventArgs&) override { CompleteInit(); }
    void OnModuleStart() override {}
    // Pumps the pools with the real elapsed time; elapseSeconds is ignored.
    void OnModuleUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnModuleShutdown() override;

    // ---- pools ------------------------------------------------------------
    // Throws FrameworkException when a pool of that type and name exists.
    template <class T>
    ObjectPool<T>& CreateSingleSpawnObjectPool(const std::string& name) {
        // The type is part of the key, so pools of two types may share a name.
        Key key{std::type_index(typeid(T)), name};
        if (pools_.count(key)) throw FrameworkException("Already exist object pool '" + name + "'.");
        auto pool = std::make_unique<ObjectPool<T>>(name);
        // Taken before the move: the map receives the pointer, while the pool itself stays at its
        // address.
        ObjectPool<T>& ref = *pool;
        pools_.emplace(std::move(key), std::move(pool));
        return ref;
    }

    template <class T>
    ObjectPool<T>* GetObjectPool(const std::string& name) const {
        auto it = pools_.find(Key{std::type_index(typeid(T)), name});
        // The cast needs no runtime check, because the key found contains T and creation stored an
        // ObjectPool<T> under it.
        return it == pools_.end() ? nullptr : static_cast<ObjectPool<T>*>(it->second.get());
    }

    // Releases every object of the pool and drops it; false when absent.
    template <class T>
    bool DestroyObjectPool(const std::string& name) {
        auto it = pools_.find(Key{std::type_index(typeid(T)), name});
        if (it == pools_.end()) return false;
        // Taken out of the map before Shutdown, so an object's Release that looks the pool up
        // finds it absent, while this local keeps the pool alive until the end of the call.
        std::unique_ptr<ObjectPoolBase> pool = std::move(it->second);
        pools_.erase(it);
        pool->Shutdown();
        return true;
    }

    int Count() const { return static_cast<int>(pools_.size()); }
    // Ignores capacity and age; objects in use or locked stay.
    void ReleaseAllUnused();

private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::unique_ptr<ObjectPoolBase>> pools_;
};

// Registers the module type during static initialisation; being inline, it is one variable however
// many sources include this header.
inline const bool kObjectPoolManagerRegistered = GameFrameEntry::RegisterModuleType<ObjectPoolManager>();

} // namespace Framework
