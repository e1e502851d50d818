/*
 * Subscribes a one-time handler to scene loading that creates the automation agent when it is
 * wanted and not yet there.
 */
#include "sdk/bridge/LumoInit.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "platform/sim/UIAutomationAgent.h"
#include "sdk/bridge/SDKToolManager.h"

#include <memory>

namespace ZelSDK {

void LumoInit::RunAfterFirstScene() {
    // Shared because the handler is built before Add returns its id; the handler reads the id
    // later, when a scene loads, to remove itself.
    auto id = std::make_shared<int>(0);
    *id = Kelvo::SceneManager::sceneLoaded().Add([id](Kelvo::Scene&, Kelvo::LoadSceneMode) {
        Kelvo::SceneManager::sceneLoaded().Remove(*id);
        InitializeLumoInit();
    });
}

void LumoInit::InitializeLumoInit() {
    SDKToolManager* tools = SDKToolManager::Instance();
    if (!tools || !tools->IsLumoTestStatic()) return;
    if (Kelvo::SceneObject::Find(Platform::UIAutomationAgent::ObjectName)) return;
    Kelvo::SceneObject::Create(Platform::UIAutomationAgent::ObjectName)->AddComponent<Platform::UIAutomationAgent>();
}

} // namespace ZelSDK
