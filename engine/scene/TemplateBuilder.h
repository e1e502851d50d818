#pragma once
// Kelvo::TemplateBuilder — turns template JSON into live scene objects and
// live objects back into template JSON. Instantiate builds the whole tree
// first and fires Awake/OnEnable afterwards, depth-first, so every Awake sees
// its finished tree.
#include "engine/io/KelvoJson.h"
#include "engine/scene/ObjectRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Kelvo {

class Component;
class Scene;
class SceneObject;
class Transform;

class TemplateBuilder {
public:
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
    };
    // The root is named "<name>(Clone)"; under parent (local placement of the
    // template kept) or at the root of the active scene.
    static SceneObject* Instantiate(const Json& root, Transform* parent, const Placement* placement);
    // Objects of a scene text, as roots of scene, names kept.
    static void BuildScene(const Json& objects, Scene& scene, const std::string& sceneName);
    static Json Capture(const SceneObject& object);

private:
    // A component and the "fields" written for it, read once the whole tree
    // exists so that references can point anywhere in it.
    struct PendingFields {
        ObjectRef<Component> component;
        const Json* fields;
    };
    static SceneObject* Build(const Json& description, Transform* parent, Scene* scene, const std::string& source,
                              std::vector<PendingFields>& pending);
    static void ReadFields(const std::vector<PendingFields>& pending, const std::string& source);
};

} // namespace Kelvo
