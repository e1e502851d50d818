#pragma once
// AsyncEffectNode — set up in a scene with a template path and a placement;
// while enabled it shows a copy of the template under its child "node",
// and hands the copy back to the pool when disabled.
#include "engine/io/Record.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Framework {

class AsyncPrefabLoad;

class AsyncEffectNode : public Kelvo::Component {
public:
    bool KeepOriTransProp = true;
    glm::vec3 OriLocalPos{0};
    glm::quat OriLocalRotation{1, 0, 0, 0};
    glm::vec3 OriLocalScale{0};
    std::string LoadPath; // used as given
    // Puts the copy's particles just above the nearest canvas. Particles draw
    // in canvases of their own that override sorting, so those canvases are
    // sorted, in hierarchy order.
    bool IsRelativeOrder = false;

    KELVO_FIELDS(AsyncEffectNode, KeepOriTransProp, OriLocalPos, OriLocalRotation, OriLocalScale, LoadPath, IsRelativeOrder)

    Kelvo::SceneObject* shown() const { return shown_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach(Kelvo::SceneObject* copy);
    static void SortAboveCanvas(Kelvo::SceneObject& copy);
    static Kelvo::Routine WaitForLoad(Kelvo::ObjectRef<AsyncEffectNode> self, std::shared_ptr<AsyncPrefabLoad> load);

    Kelvo::ObjectRef<Kelvo::SceneObject> shown_;
    Kelvo::ObjectRef<Kelvo::SceneObject> node_;
};

} // namespace Framework
