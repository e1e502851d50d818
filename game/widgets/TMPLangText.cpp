/*
 * Registers TMPLangText as a component; the key lookup is inherited from UILangText.
 */
#include "game/widgets/TMPLangText.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(TMPLangText, "TMPLangText")

} // namespace Proj_vemt
