#pragma once
// AtlasExtension — puts one named sprite of a sprite atlas
// ("UIAtlas/<atlas>.asset", through the old loader) on an image or a sprite
// renderer when the atlas arrives. A target destroyed meanwhile is left
// alone; a failed load keeps the old sprite (a warning); an atlas without
// the name clears it.
#include <string>

namespace Kelvo {
class Image;
class SpriteRenderer;
} // namespace Kelvo

namespace Proj_vemt {

class AtlasExtension {
public:
    static void SetSpriteNew(Kelvo::Image* image, const std::string& spriteName, const std::string& atlasName,
                             bool autoSize);
    // The loader's immediate form: a loaded atlas's sprite may be set when
    // the call returns.
    static void SetSpriteNowNew(Kelvo::Image* image, const std::string& spriteName, const std::string& atlasName,
                                bool autoSize);
    static void SetSpriteImageNew(Kelvo::SpriteRenderer* renderer, const std::string& spriteName,
                                  const std::string& atlasName);
};

} // namespace Proj_vemt
