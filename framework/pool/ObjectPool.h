#pragma once
// ObjectPool<T> — one named pool of the object pool manager. Objects are
// registered once and then spawned and given back by name; unused, unlocked
// objects are released by age (ExpireTime) and by count (Capacity).
// A single-spawn pool hands each object to one user at a time.
#include "framework/core/FrameworkException.h"
#include "framework/pool/ObjectBase.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Framework {

// The settings and pump every pool shares, whatever it holds.
class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase() = default;

    int Capacity = std::numeric_limits<int>::max();
    float ExpireTime = std::numeric_limits<float>::max(); // seconds
    float AutoReleaseInterval = std::numeric_limits<float>::max(); // seconds
    int Priority = 0;

    // Releases unused objects beyond the capacity and those unused for longer
    // than the expire time, as seen at `now`.
    virtual void Release(ObjectBase::Clock::time_point now) = 0;
    void Release() { Release(ObjectBase::Clock::now()); }
    // Every unused, unlocked object goes.
    virtual void ReleaseAllUnused() = 0;
    // Discards every object, in use or not (the pool is being dropped).
    virtual void Shutdown() = 0;

    void Update(float realElapseSeconds) {
        autoReleaseTime_ += realElapseSeconds;
        if (autoReleaseTime_ < AutoReleaseInterval) return;
        autoReleaseTime_ = 0;
        Release();
    }

private:
    float autoReleaseTime_ = 0;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
    static_assert(std::is_base_of_v<ObjectBase, T>, "pooled types derive ObjectBase");

public:
    explicit ObjectPool(std::string name) : name_(std::move(name)) {}
    ~ObjectPool() override { Shutdown(); }

    const std::string& Name() const { return name_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    int CanReleaseCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const Entry& e) { return e.CanRelease(); }));
    }

    // The pool owns the object from now on.
    void Register(std::unique_ptr<T> object, bool spawned) {
        if (!object) throw FrameworkException("Object is invalid.");
        PruneDead();
        if (Find(object->Target())) throw FrameworkException("Target '" + object->Name() + "' is already registered.");
        Entry& entry = entries_.emplace_back();
        entry.object = std::move(object);
        entry.spawned = spawned;
        entry.object->LastUseTime = ObjectBase::Clock::now();
        if (spawned) entry.object->OnSpawn();
    }

    // A registered, unused object of that name, now in use; null when none.
    T* Spawn(const std::string& name) {
        PruneDead();
        for (Entry& entry : entries_) {
            if (entry.spawned || entry.object->Name() != name) continue;
            entry.spawned = true;
            entry.object->LastUseTime = ObjectBase::Clock::now();
            entry.object->OnSpawn();
            return entry.object.get();
        }
        return nullptr;
    }

    // False when the target is not in this pool or is not in use.
    bool Unspawn(const void* target) {
        PruneDead();
        Entry* entry = Find(target);
        if (!entry || !entry->spawned) return false;
        entry->spawned = false;
        entry->object->LastUseTime = ObjectBase::Clock::now();
        entry->object->OnUnspawn();
        return true;
    }

    void Release(ObjectBase::Clock::time_point now) override {
        PruneDead();
        const auto expireBefore =
            ExpireTime >= std::numeric_limits<float>::max()
                ? ObjectBase::Clock::time_point::min()
                : now - std::chrono::duration_cast<ObjectBase::Clock::duration>(std::chrono::duration<double>(ExpireTime));
        std::vector<ObjectBase*> candidates;
        for (Entry& entry : entries_)
            if (entry.CanRelease()) candidates.push_back(entry.object.get());
        // Lowest priority and oldest first.
        std::sort(candidates.begin(), candidates.end(), [](ObjectBase* a, ObjectBase* b) {
            if (a->Priority != b->Priority) return a->Priority < b->Priority;
            return a->LastUseTime < b->LastUseTime;
        });
        int overCapacity = std::max(0, Count() - Capacity);
        std::vector<const void*> doomed;
        for (ObjectBase* object : candidates) {
            if (overCapacity > 0) {
                doomed.push_back(object->Target());
                --overCapacity;
            } else if (object->LastUseTime < expireBefore) {
                doomed.push_back(object->Target());
            }
        }
        for (const void* target : doomed) Discard(target);
    }

    void ReleaseAllUnused() override {
        std::vector<const void*> doomed;
        for (Entry& entry : entries_)
            if (entry.CanRelease()) doomed.push_back(entry.object->Target());
        for (const void* target : doomed) Discard(target);
    }

    void Shutdown() override {
        // Taken out first: a Release that reaches back into the pool sees it empty.
        auto entries = std::move(entries_);
        entries_.clear();
        for (Entry& entry : entries) entry.object->Release();
    }

private:
    struct Entry {
        std::unique_ptr<T> object;
        bool spawned = false;
        bool CanRelease() const { return !spawned && !object->Locked; }
    };

    Entry* Find(const void* target) {
        for (Entry& entry : entries_)
            if (entry.object->Target() == target) return &entry;
        return nullptr;
    }

    // A dead target's address may be reused by a new object: forget it first.
    void PruneDead() {
        std::erase_if(entries_, [](const Entry& e) { return !e.object->TargetAlive(); });
    }

    void Discard(const void* target) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [target](const Entry& e) { return e.object->Target() == target; });
        if (it == entries_.end()) return;
        std::unique_ptr<T> object = std::move(it->object);
        entries_.erase(it);
        object->Release();
    }

    std::string name_;
    std::vector<Entry> entries_;
};

} // namespace Framework
