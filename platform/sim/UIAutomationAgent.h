#pragma once
// Platform::UIAutomationAgent — the phone's UI automation test agent. On the
// phone a test harness drives the game through it; the desktop has no such
// harness (replays drive the game instead), so the agent only keeps its
// scene object across scene loads and says that it runs.
#include "engine/scene/Component.h"

namespace Platform {

class UIAutomationAgent : public Kelvo::Component {
public:
    static constexpr const char* ObjectName = "UIAutomationAgent";

protected:
    void Awake() override;
};

} // namespace Platform
