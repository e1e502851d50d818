/*
 * Passes atlas requests to listeners through one process-wide event, created on first use.
 */
#include "engine/bundle/SpriteAtlasManager.h"

namespace Kelvo {

Event<const std::string&, SpriteAtlasManager::AtlasCallback>& SpriteAtlasManager::atlasRequested() {
    static Event<const std::string&, AtlasCallback> event;
    return event;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasCallback callback) {
    // Invoke without listeners would never run the callback, leaving the requester waiting.
    if (atlasRequested().empty()) {
        if (callback) callback(nullptr);
        return;
    }
    atlasRequested().Invoke(tag, std::move(callback));
}

} // namespace Kelvo
