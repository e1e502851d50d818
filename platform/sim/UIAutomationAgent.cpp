/*
 * Awake marks the component's whole scene object to outlive scene loads, then logs one line.
 */
#include "platform/sim/UIAutomationAgent.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Platform {

void UIAutomationAgent::Awake() {
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
    Kelvo::Log::Info("UI automation agent started");
}

} // namespace Platform
