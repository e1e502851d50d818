#pragma once
// TempListPool<E> — short-lived lists borrowed inside one operation and
// given back at its end; one pool per element type, made on first use. A
// released list is emptied. Main thread only.
#include "framework/pool/StackObjectPool.h"

#include <memory>
#include <vector>

namespace Framework {

template <class E>
class TempListPool {
public:
    static std::unique_ptr<std::vector<E>> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<std::vector<E>> list) { Pool().Release(std::move(list)); }
    static StackObjectPool<std::vector<E>>& Pool() {
        static StackObjectPool<std::vector<E>> pool({}, [](std::vector<E>& list) { list.clear(); });
        return pool;
    }
};

} // namespace Framework
