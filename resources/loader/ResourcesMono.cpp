/*
 * Registers the ResourcesMono component type with the engine's component registry.
 */
#include "resources/loader/ResourcesMono.h"

#include "engine/scene/ComponentRegistry.h"

namespace Framework {
KELVO_REGISTER_COMPONENT(ResourcesMono)
} // namespace Framework
