// TimerHelper — a scene component kept for scenes that carry it; it does no
// work of its own, so only the registry knows it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace Framework {

class TimerHelper final : public Kelvo::Component {};

KELVO_REGISTER_COMPONENT(TimerHelper)

} // namespace Framework
