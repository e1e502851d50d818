#include "data/helpers/GlobalVexorEngineAPI.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Framework::GlobalVexorEngineAPI {

void Destroy(Kelvo::Object* target, float delaySeconds) {
    if (target) Kelvo::Object::Destroy(target, delaySeconds);
}

Kelvo::SceneObject* Instantiate(const Kelvo::SceneObject* source) {
    return source ? Kelvo::Object::Instantiate(*source) : nullptr;
}

} // namespace Framework::GlobalVexorEngineAPI
