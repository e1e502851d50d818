#pragma once
// AtlasLoader — answers the engine's requests for sprite atlases under the
// old loader: from a loaded bundle when it is there, else (with automatic
// loading on) by loading "UIAtlas/<tag>.spriteatlas". Every request is
// answered exactly once, with the atlas or with null when it cannot be had;
// requests for one tag that arrive while it loads wait for that one load.
#include "engine/bundle/SpriteAtlasManager.h"
#include "engine/scene/Component.h"
#include "resources/loader/ResourcesInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class AtlasLoader : public Kelvo::Component {
public:
    bool isAutoLoaderAtlas = true;

    void OnAtlasRequested(const std::string& atlasName, Kelvo::SpriteAtlasManager::AtlasCallback callback);
    std::shared_ptr<Kelvo::SpriteAtlas> FindLoadedAtlas(const std::string& bundleName, const std::string& assetName);
    static std::string BundleNameOf(const std::string& atlasName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAtlasLoaded(const std::string& atlasName, const std::shared_ptr<ResourcesInfo>& handle);

    std::map<std::string, std::vector<Kelvo::SpriteAtlasManager::AtlasCallback>> pendingCallbacks;
    int subscription_ = 0;
};

} // namespace Framework
