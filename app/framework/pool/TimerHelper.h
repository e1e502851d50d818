#pragma once
// TimerHelper — a scene component kept for scenes that carry it; it does no
// work of its own.
#include "engine/scene/Component.h"

namespace Framework {

class TimerHelper final : public Kelvo::Component {};

} // namespace Framework
