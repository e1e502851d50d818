/*
 * Keeps one cached reference to the runner component and fetches it again from the host object
 * when the cached one is gone or marked for destruction.
 */
#include "ui/framework/UIRoutineRunner.h"

#include "framework/update/UpdateManagerHost.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

UIRoutineRunner& UIRoutineRunner::Instance() {
    static Kelvo::ObjectRef<UIRoutineRunner> instance;
    if (UIRoutineRunner* live = instance.get(); live && !live->destroyRequested()) return *live;
    UIRoutineRunner* runner = UpdateManagerHost::HostObject().GetOrAddComponent<UIRoutineRunner>();
    instance = runner;
    return *runner;
}

} // namespace Framework
