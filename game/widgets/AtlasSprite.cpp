/*
 * Registers the component under the name "AtlasSprite"; it adds no behaviour.
 */
#include "game/widgets/AtlasSprite.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(AtlasSprite, "AtlasSprite")

} // namespace Proj_vemt
