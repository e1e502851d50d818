/*
 * Recycles IReference objects in one collection per concrete type, all behind a single mutex. Take
 * hands ownership to the caller and remembers only the address; Release clears the object, checks
 * that address and takes ownership back. Grow and Shrink change the waiting stock without handing
 * anything out.
 */
#include "framework/pool/ReferencePool.h"

#include "framework/core/FrameworkException.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Framework {
namespace {

// The pool of one type: its waiting objects, those handed out, its counters.
struct Collection {
    ReferencePoolInfo info;
    std::vector<std::unique_ptr<IReference>> unused;
    // Addresses only: the objects belong to whoever acquired them.
    std::unordered_set<const IReference*> using_;
};

struct Pools {
    std::mutex lock;
    bool strict = false;
    // Owned through pointers, so the addresses held in byType stay valid when this vector grows.
    std::vector<std::unique_ptr<Collection>> inOrder; // first use first
    std::unordered_map<std::type_index, Collection*> byType;

    // The caller must hold the lock. An unknown type gets an empty collection, so even a Shrink
    // makes the type appear in the infos.
    Collection& Of(const std::type_info& type) {
        if (auto found = byType.find(type); found != byType.end()) return *found->second;
        auto& made = inOrder.emplace_back(std::make_unique<Collection>());
        made->info.Type = ReferenceType::Of(type);
        byType.emplace(type, made.get());
        return *made;
    }
};

Pools& pools() {
    static Pools instance;
    return instance;
}

} // namespace

bool ReferencePool::EnableStrictCheck() {
    std::lock_guard guard(pools().lock);
    return pools().strict;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    std::lock_guard guard(pools().lock);
    pools().strict = enable;
}

int ReferencePool::Count() {
    std::lock_guard guard(pools().lock);
    return static_cast<int>(pools().inOrder.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    std::lock_guard guard(pools().lock);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& collection : pools().inOrder) {
        // The stored info carries the running counters; the two sizes are filled in on this copy.
        ReferencePoolInfo info = collection->info;
        info.UnusedReferenceCount = static_cast<int>(collection->unused.size());
        info.UsingReferenceCount = static_cast<int>(collection->using_.size());
        infos.push_back(std::move(info));
    }
    return infos;
}

std::unique_ptr<IReference> ReferencePool::Take(const std::type_info& type, const Factory& make) {
    std::unique_lock guard(pools().lock);
    Collection* collection = &pools().Of(type);
    std::unique_ptr<IReference> reference;
    if (!collection->unused.empty()) {
        // The object released last is reused first.
        reference = std::move(collection->unused.back());
        collection->unused.pop_back();
    } else {
        // A constructor may acquire references of its own.
        guard.unlock();
        reference = make();
        guard.lock();
        // Looked up again because ClearAll may have destroyed the collection while the lock was
        // open.
        collection = &pools().Of(type);
    }
    ++collection->info.AcquireReferenceCount;
    collection->using_.insert(reference.get());
    return reference;
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
    if (!reference) throw FrameworkException("Reference is invalid.");
    // Runs before the lock is taken, since Clear may release references of its own and the mutex
    // is not recursive.
    reference->Clear();
    std::lock_guard guard(pools().lock);
    // Uses the object's dynamic type, so a reference passed as the base still reaches its concrete
    // type's collection.
    Collection& collection = pools().Of(typeid(*reference));
    const bool handedOut = collection.using_.erase(reference.get()) > 0;
    // In strict mode a foreign object is refused and destroyed with the parameter; otherwise it
    // joins the stock and counts as a release.
    if (!handedOut && pools().strict)
        throw FrameworkException("Reference '" + collection.info.Type.FullName + "' was not acquired from its pool.");
    ++collection.info.ReleaseReferenceCount;
    collection.unused.push_back(std::move(reference));
}

void ReferencePool::Grow(const std::type_info& type, const Factory& make, int count) {
    std::lock_guard guard(pools().lock);
    Collection& collection = pools().Of(type);
    for (int i = 0; i < count; ++i) collection.unused.push_back(make());
    // A negative count adds nothing and must not lower the counter.
    if (count > 0) collection.info.AddReferenceCount += count;
}

void ReferencePool::Shrink(const std::type_info& type, int count) {
    std::lock_guard guard(pools().lock);
    Collection& collection = pools().Of(type);
    int removed = 0;
    // Stops when the stock runs out: a count of 5 with 3 waiting removes 3, and the counter rises
    // by 3. Objects in use are not touched.
    for (; removed < count && !collection.unused.empty(); ++removed) collection.unused.pop_back();
    collection.info.RemoveReferenceCount += removed;
}

void ReferencePool::ClearAll() {
    std::lock_guard guard(pools().lock);
    // The index goes first because it points into the collections destroyed next. Counters vanish
    // with them; objects still handed out stay with their holders.
    pools().byType.clear();
    pools().inOrder.clear();
}

} // namespace Framework
