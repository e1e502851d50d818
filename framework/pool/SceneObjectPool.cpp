/*
 * Hands out scene objects by name, waking a parked one before it instantiates a new one from a
 * template that is loaded once per name. RecycleObj switches an object off and parks it, and
 * GetObj takes from the front of that list, so the longest parked goes first. Both sides meet on
 * the object's name, which is the key of the pool.
 */
#include "framework/pool/SceneObjectPool.h"

#include "framework/log/CLog.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Framework {

namespace {
std::unique_ptr<SceneObjectPool>& Slot() {
    static std::unique_ptr<SceneObjectPool> instance;
    return instance;
}
} // namespace

SceneObjectPool& SceneObjectPool::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new SceneObjectPool());
    return *slot;
}

void SceneObjectPool::ResetInstance() { Slot().reset(); }

Kelvo::SceneObject* SceneObjectPool::GetObj(const std::string& name, const glm::vec3& position,
                                            const std::string& pathPrefix) {
    if (auto it = pool_.find(name); it != pool_.end()) {
        auto& parked = it->second;
        while (!parked.empty()) {
            Kelvo::SceneObject* object = parked.front().get();
            parked.pop_front();
            // The handle is already popped, so a dead one is dropped for good and the search goes
            // on to the next.
            if (!object || object->destroyRequested()) continue; // gone with its scene
            object->SetActive(true);
            object->transform()->setPosition(position);
            return object;
        }
    }
    auto found = prefabs_.find(name);
    if (found == prefabs_.end()) found = prefabs_.emplace(name, Kelvo::Template::Load(pathPrefix + name)).first;
    if (!found->second) {
        CLog::Error("SceneObjectPool: no template '" + name + "'");
        return nullptr;
    }
    Kelvo::SceneObject* object = Kelvo::Object::Instantiate(*found->second, position, glm::quat(1, 0, 0, 0));
    // RecycleObj parks by object->name(), so without this name a recycled copy could be missed by
    // the next GetObj(name).
    object->setName(name);
    return object;
}

void SceneObjectPool::RecycleObj(Kelvo::SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    pool_[object->name()].emplace_back(object);
}

} // namespace Framework
