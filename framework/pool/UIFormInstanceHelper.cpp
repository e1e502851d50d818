/*
 * Creates a scene object from a loaded template and requests its destruction later; it keeps no
 * state.
 */
#include "framework/pool/UIFormInstanceHelper.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Framework {

Kelvo::SceneObject* UIFormInstanceHelper::InstantiateUIForm(const std::shared_ptr<const Kelvo::Template>& asset) {
    return asset ? Kelvo::Object::Instantiate(*asset) : nullptr;
}

void UIFormInstanceHelper::ReleaseUIForm(const std::shared_ptr<const Kelvo::Template>&, Kelvo::SceneObject* instance) {
    // The null test must come first; an instance whose destruction is already requested is not
    // destroyed again.
    if (instance && instance->alive() && !instance->destroyRequested()) Kelvo::Object::Destroy(instance);
}

} // namespace Framework
