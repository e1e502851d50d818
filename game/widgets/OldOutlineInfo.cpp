/*
 * Registers the component under the name "OldOutlineInfo"; its data needs no further code.
 */
#include "game/widgets/OldOutlineInfo.h"

#include "engine/scene/ComponentRegistry.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(OldOutlineInfo, "OldOutlineInfo")

} // namespace Proj_vemt
