/*
 * Enters TimerHelper in the component registry; there is no other code.
 */
#include "app/framework/pool/TimerHelper.h"

#include "engine/scene/ComponentRegistry.h"

namespace Framework {
KELVO_REGISTER_COMPONENT(TimerHelper)
} // namespace Framework
