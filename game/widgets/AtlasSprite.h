#pragma once
// AtlasSprite — a template's note of the atlas and sprite an image shows;
// nothing reads it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <string>

namespace Proj_vemt {

class AtlasSprite : public Kelvo::Component {
public:
    std::string atlasName;
    std::string spriteName;

    KELVO_FIELDS(AtlasSprite, atlasName, spriteName)
};

} // namespace Proj_vemt
