#pragma once
// Kelvo::SpriteAtlasManager — raised when something drawn needs the sprite
// atlas of a tag that is not loaded. A loader answers through the callback;
// with no listener the request is answered at once with null.
#include "engine/bundle/BundleAsset.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvo {

class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    static Event<const std::string&, AtlasCallback>& atlasRequested();
    static void RequestAtlas(const std::string& tag, AtlasCallback callback);
};

} // namespace Kelvo
