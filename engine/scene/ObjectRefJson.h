#pragma once
// JSON for ObjectRef fields of components (KELVO_FIELDS), so a template can
// point at its own parts and a clone points at the clone's parts.
//
// In text a reference is a path from the template root ("" is the root
// itself, "Body/Plate1" a descendant; "#2" is the third child), or in a
// scene a path that starts with a root's name. ObjectRef<SceneObject> takes
// the object, ObjectRef<Transform> its transform, any other ObjectRef<T> the
// object's first T. A reference outside the tree being written is kept as
// {"instance": id} and found again by instance id. null is no reference.
#include "engine/io/KelvoJson.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <type_traits>

namespace Kelvo {

class Scene;

namespace detail {

// The tree that paths are relative to while a template is built or captured.
class ReferenceContext {
public:
    ReferenceContext(SceneObject* root, Scene* scene);
    ~ReferenceContext();
    ReferenceContext(const ReferenceContext&) = delete;
    ReferenceContext& operator=(const ReferenceContext&) = delete;

    static Json Write(Object* target, SceneObject* targetObject);
    // The object a JSON reference names, or null (with a warning when it
    // names something that is not there).
    static SceneObject* ResolveObject(const Json& json);
    static Object* ResolveInstance(const Json& json);

private:
    SceneObject* root_;
    Scene* scene_;
    ReferenceContext* outer_;
};

} // namespace detail

template <class J, class T>
    requires nlohmann::detail::is_basic_json<J>::value
void to_json(J& json, const ObjectRef<T>& ref) {
    T* target = ref.get();
    if (!target) {
        json = nullptr;
        return;
    }
    SceneObject* object;
    if constexpr (std::is_same_v<T, SceneObject>) object = target;
    else object = target->sceneObject();
    json = detail::ReferenceContext::Write(target, object);
}

template <class J, class T>
    requires nlohmann::detail::is_basic_json<J>::value
void from_json(const J& json, ObjectRef<T>& ref) {
    ref.reset();
    if (json.is_null()) return;
    if (json.is_object()) {
        ref = dynamic_cast<T*>(detail::ReferenceContext::ResolveInstance(json));
        return;
    }
    SceneObject* object = detail::ReferenceContext::ResolveObject(json);
    if (!object) return;
    if constexpr (std::is_same_v<T, SceneObject>) ref = object;
    else if constexpr (std::is_same_v<T, Transform>) ref = object->transform();
    else ref = object->GetComponent<T>();
}

} // namespace Kelvo
