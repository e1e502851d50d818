#pragma once
// ReferencePool — small objects of many kinds reused instead of made anew:
// one pool per type, made at the type's first use, listed in that order.
//
//   auto args = ReferencePool::Acquire<SomeArgs>();   // pooled or new
//   ...
//   ReferencePool::Release(std::move(args));          // Clear, back to its pool
//
// What always holds:
// - An object goes back to the pool of its own (dynamic) type, cleared.
// - Using counts the objects handed out and not given back; an object the
//   pool never handed out does not lower it.
// - With EnableStrictCheck, releasing an object the pool did not hand out is
//   a FrameworkException; without, the object simply joins its pool. That
//   pooled types are references is checked when the code is built.
// Any thread: one lock guards every pool.
#include "framework/pool/IReference.h"
#include "framework/pool/ReferencePoolInfo.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Framework {

class ReferencePool {
public:
    using Factory = std::function<std::unique_ptr<IReference>()>;

    // ---- settings and counters ------------------------------------------------------
    static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool enable);
    // Number of types that have a pool.
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    // ---- objects --------------------------------------------------------------------
    template <class T> static std::unique_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types are references");
        return std::unique_ptr<T>(static_cast<T*>(Take(typeid(T), MakeFactory<T>()).release()));
    }
    // Null is a FrameworkException.
    static void Release(std::unique_ptr<IReference> reference);
    // Fills the pool of T with new objects before they are needed.
    template <class T> static void Add(int count) {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types are references");
        Grow(typeid(T), MakeFactory<T>(), count);
    }
    // Drops up to count waiting objects of T.
    template <class T> static void Remove(int count) { Shrink(typeid(T), count); }
    // Drops every pool with its waiting objects and counters.
    static void ClearAll();

private:
    template <class T> static Factory MakeFactory() {
        return [] { return std::unique_ptr<IReference>(std::make_unique<T>()); };
    }
    static std::unique_ptr<IReference> Take(const std::type_info& type, const Factory& make);
    static void Grow(const std::type_info& type, const Factory& make, int count);
    static void Shrink(const std::type_info& type, int count);
};

} // namespace Framework
