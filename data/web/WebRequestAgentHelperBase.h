#pragma once
// WebRequestAgentHelperBase — the component every web request agent helper
// derives from. A helper lives on its own scene object, which survives scene
// loads, and polls its request in its own Update; Shutdown destroys that
// object.
#include "data/web/IWebRequestAgentHelper.h"
#include "engine/scene/Component.h"

namespace Framework {

class WebRequestAgentHelperBase : public Kelvo::Component, public IWebRequestAgentHelper {
protected:
    void Awake() override;
};

} // namespace Framework
