#include "data/helpers/ExtensionMethods.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace Framework::ExtensionMethods {

void ResetTransformation(Kelvo::Transform& transform) {
    transform.setPosition(glm::vec3(0.0f));
    transform.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.setLocalScale(glm::vec3(1.0f));
}

void SetVisible(Kelvo::SceneObject& object, bool visible) {
    if (!object.activeSelf()) object.SetActive(true);
    object.transform()->setLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

bool IsVisible(const Kelvo::SceneObject& object) {
    // The engine's vector equality: squared distance below 1e-10.
    const glm::vec3& scale = object.transform()->localScale();
    return glm::dot(scale, scale) >= 1e-10f;
}

} // namespace Framework::ExtensionMethods
