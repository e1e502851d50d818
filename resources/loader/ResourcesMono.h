#pragma once
// ResourcesMono — the component on "ResourcesMono" whose only duty is to run
// the resources module's routines; it survives scene loads.
#include "engine/scene/Component.h"

namespace Framework {

class ResourcesMono : public Kelvo::Component {};

} // namespace Framework
