#include "framework/pool/ObjectPoolManager.h"

#include <vector>

namespace Framework {

void ObjectPoolManager::OnModuleUpdate(float, float realElapseSeconds) {
    // A release may destroy a pool's objects but never a pool, so the map
    // stays as it is while it is walked.
    for (auto& [key, pool] : pools_) pool->Update(realElapseSeconds);
}

void ObjectPoolManager::OnModuleShutdown() {
    auto pools = std::move(pools_);
    pools_.clear();
    for (auto& [key, pool] : pools) pool->Shutdown();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (auto& [key, pool] : pools_) pool->ReleaseAllUnused();
}

} // namespace Framework
