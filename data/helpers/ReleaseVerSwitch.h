#pragma once
// ReleaseVerSwitch — hides its scene object in release versions, so debug-only
// objects vanish there.
#include "engine/scene/Component.h"

namespace Framework {

class ReleaseVerSwitch : public Kelvo::Component {
protected:
    void Start() override;
};

} // namespace Framework
