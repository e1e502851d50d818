#pragma once
// RemoteDebuggerInRuntime — the marker component a remote resource debugger
// would attach to; it does nothing on its own.
#include "engine/scene/Component.h"

namespace Framework {

class RemoteDebuggerInRuntime : public Kelvo::Component {};

} // namespace Framework
