/*
 * Registers the trigger whose OnShortClick override, called by the base class, raises onClick.
 */
#include "ui/widgets/LongPressOrClickEventTrigger.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(LongPressOrClickEventTrigger, "LongPressOrClickEventTrigger")

} // namespace Framework
