#pragma once
// UIRoutineRunner — the component the UI framework runs its routines on:
// template hand-over, open and close sequences, animations. It sits on the
// shared scene object "UpdateManager", kept across scene loads.
#include "engine/scene/Component.h"

namespace Framework {

class UIRoutineRunner : public Kelvo::Component {
public:
    // Found or created on first use, and again after its object was destroyed.
    static UIRoutineRunner& Instance();
};

} // namespace Framework
