#pragma once
// SpriteAtlasList — sprite atlases set in a scene or template, held so they
// stay loaded while the object lives. Names in the template are atlas names
// (see SpriteLibrary); a name of no registered atlas is logged and held as
// none. Only scenes name it, so FrameworkServices registers the type.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/core/UIJson.h"

#include <memory>
#include <vector>

namespace Framework {

class SpriteAtlasList : public Kelvo::Component {
public:
    std::vector<std::shared_ptr<Kelvo::SpriteAtlas>> AtlasList;

    KELVO_FIELDS(SpriteAtlasList, AtlasList)
};

} // namespace Framework
