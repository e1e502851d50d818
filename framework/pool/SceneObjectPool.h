#pragma once
// SceneObjectPool — a small process-wide pool of scene objects keyed by name,
// made from templates of the packaged template folder. Parked instances are
// handed out first.
#include "engine/scene/ObjectRef.h"

#include <glm/vec3.hpp>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace Kelvo {
class SceneObject;
class Template;
} // namespace Kelvo

namespace Framework {

class SceneObjectPool {
public:
    static SceneObjectPool& GetInstance();
    // Forgets every parked instance and template (tests, engine reset).
    static void ResetInstance();

    // A parked instance of that name, active at the world position; else a new
    // one from the template at prefix + name (the prefix counts only for the
    // first load of a name). Null when the template could not be loaded.
    Kelvo::SceneObject* GetObj(const std::string& name, const glm::vec3& position, const std::string& pathPrefix);
    // Deactivates the object and parks it under its current name.
    void RecycleObj(Kelvo::SceneObject* object);

private:
    SceneObjectPool() = default;

    // Handles, not pointers: a parked instance may go with its scene.
    std::map<std::string, std::list<Kelvo::ObjectRef<Kelvo::SceneObject>>> pool_;
    // A failed load is kept as null and not retried.
    std::map<std::string, std::shared_ptr<const Kelvo::Template>> prefabs_;
};

} // namespace Framework
