#pragma once
// LoadedAssetBundle — one bundle the manager holds: the engine bundle, how
// many holders it has and the unload countdown once it has none.
#include "engine/bundle/AssetBundle.h"

#include <memory>
#include <string>

namespace Framework {

struct LoadedAssetBundle {
    LoadedAssetBundle(std::shared_ptr<Kelvo::AssetBundle> bundle, std::string name, float spawnTime)
        : m_AssetBundle(std::move(bundle)), m_assetBundleName(std::move(name)), m_SpawnTime(spawnTime) {}

    std::shared_ptr<Kelvo::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    std::string m_assetBundleName;
    float m_retrieveStartTime = 0; // seconds left of the unload countdown
    float m_SpawnTime = 0;
};

} // namespace Framework
