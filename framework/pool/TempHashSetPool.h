/*
 * Lends out hash sets from one shared pool per element type; a set is emptied as it is released,
 * so Get needs no hook and still returns an empty one.
 */
#pragma once
// TempHashSetPool<E> — the hash-set counterpart of TempListPool.
#include "framework/pool/StackObjectPool.h"

#include <memory>
#include <unordered_set>

namespace Framework {

template <class E>
class TempHashSetPool {
public:
    static std::unique_ptr<std::unordered_set<E>> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<std::unordered_set<E>> set) { Pool().Release(std::move(set)); }
    static StackObjectPool<std::unordered_set<E>>& Pool() {
        static StackObjectPool<std::unordered_set<E>> pool({}, [](std::unordered_set<E>& set) { set.clear(); });
        return pool;
    }
};

} // namespace Framework
