/*
 * Forwards the engine's per-frame and fixed-step callbacks to whatever UpdateManager::Instance()
 * returns at that moment.
 */
#include "framework/update/UpdateManagerHost.h"

#include "framework/update/UpdateManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

Kelvo::SceneObject& UpdateManagerHost::HostObject() {
    Kelvo::SceneObject* host = Kelvo::SceneObject::Find("UpdateManager");
    // A nested object of this name, or one already due for destruction, is passed over, so the
    // host is not put on it.
    if (!host || host->parent() || host->destroyRequested()) {
        host = Kelvo::SceneObject::Create("UpdateManager");
        Kelvo::Object::DontDestroyOnLoad(host);
    }
    return *host;
}

UpdateManagerHost& UpdateManagerHost::Install() { return *HostObject().GetOrAddComponent<UpdateManagerHost>(); }

void UpdateManagerHost::Update() { UpdateManager::Instance().Update(); }

void UpdateManagerHost::FixedUpdate() { UpdateManager::Instance().FixedUpdate(); }

} // namespace Framework
