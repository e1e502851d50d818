#include "ui/framework/UIRoutineRunner.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

UIRoutineRunner& UIRoutineRunner::Instance() {
    static Kelvo::ObjectRef<UIRoutineRunner> instance;
    if (UIRoutineRunner* live = instance.get(); live && !live->destroyRequested()) return *live;
    Kelvo::SceneObject* host = Kelvo::SceneObject::Find("UpdateManager");
    if (!host || host->parent() || host->destroyRequested()) {
        host = Kelvo::SceneObject::Create("UpdateManager");
        Kelvo::Object::DontDestroyOnLoad(host);
    }
    UIRoutineRunner* runner = host->GetOrAddComponent<UIRoutineRunner>();
    instance = runner;
    return *runner;
}

} // namespace Framework
