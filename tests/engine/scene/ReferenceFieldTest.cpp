/*
 * Checks how references written as paths in templates and scenes become ObjectRef handles. In the
 * template used here paths start below the root object, while in a scene they start with the name
 * of a root. Cloning a live tree has to point references within it at the clone and leave
 * references out of it as they are.
 */
#include "SceneTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

using namespace SceneTest;
using Kelvo::Object;
using Kelvo::ObjectRef;
using Kelvo::SceneObject;
using Kelvo::Transform;

namespace {

// An empty component that gives a typed reference something to find on Body.
class Part : public Kelvo::Component {};
KELVO_REGISTER_COMPONENT(Part)

// Like the scene outlets: named parts of a model, set in the template.
class Outlet : public Kelvo::Component {
public:
    ObjectRef<SceneObject> self;
    ObjectRef<Transform> node;
    ObjectRef<Part> part;
    // An entry may name a child by index: Body/#0 is the first child of Body, which is Plate1.
    std::vector<ObjectRef<SceneObject>> nodes;
    ObjectRef<SceneObject> outside;
    KELVO_FIELDS(Outlet, self, node, part, nodes, outside)
};
KELVO_REGISTER_COMPONENT(Outlet)

constexpr const char* kModel = R"({"name": "Model",
  "components": [{"type": "Outlet", "fields": {
      "self": "", "node": "Body/Plate1", "part": "Body", "nodes": ["#0", "Body/#0"], "outside": null}}],
  "children": [{"name": "Body", "components": [{"type": "Part"}], "children": [{"name": "Plate1"}]}]})";

class ReferenceFieldTest : public SceneFixture {};

TEST_F(ReferenceFieldTest, TemplateReferencesPointIntoTheirOwnClone) {
    auto model = Kelvo::Template::Parse(kModel, "Model.template");
    SceneObject* first = Object::Instantiate(*model);
    SceneObject* manager = SceneObject::Create("Manager");
    // Set by hand on the live object, since manager is not part of the model's tree. The second
    // clone is made from this object and not from the template, so it has to carry the handle
    // over.
    first->GetComponent<Outlet>()->outside = manager;
    SceneObject* second = Object::Instantiate(*first);

    for (SceneObject* made : {first, second}) {
        SCOPED_TRACE(made->name());
        auto* outlet = made->GetComponent<Outlet>();
        Transform* body = made->transform()->Find("Body");
        EXPECT_EQ(outlet->self.get(), made);
        EXPECT_EQ(outlet->node.get(), made->transform()->Find("Body/Plate1"));
        // The path Body names an object, and the typed reference takes the Part component on it.
        EXPECT_EQ(outlet->part.get(), body->GetComponent<Part>());
        ASSERT_EQ(outlet->nodes.size(), 2u);
        EXPECT_EQ(outlet->nodes[0].get(), body->sceneObject());
        EXPECT_EQ(outlet->nodes[1].get(), made->transform()->Find("Body/Plate1")->sceneObject());
    }
    EXPECT_EQ(second->GetComponent<Outlet>()->outside.get(), manager) << "a reference out of the tree is kept";
}

TEST_F(ReferenceFieldTest, SceneReferencesStartAtARoot) {
    // The name is ignored, so a load by any name gives this scene. Holder is listed before Canvas,
    // so its path can be resolved only once the later objects exist.
    Kelvo::SceneManager::SetSceneSource([](const std::string&) -> std::optional<std::string> {
        return R"({"objects": [
            {"name": "Holder", "components": [{"type": "Outlet", "fields": {"node": "Canvas/Panel", "self": "Ghost"}}]},
            {"name": "Canvas", "children": [{"name": "Panel", "active": false}]}]})";
    });
    Kelvo::Log::SetEcho(false);
    Kelvo::SceneManager::LoadScene("Any");
    Frames(1);
    Kelvo::Log::SetEcho(true);
    Kelvo::SceneManager::SetSceneSource(nullptr);
    auto* outlet = SceneObject::Find("Holder")->GetComponent<Outlet>();
    ASSERT_TRUE(outlet->node);
    EXPECT_EQ(outlet->node->sceneObject()->name(), "Panel") << "inactive objects can be referenced";
    EXPECT_FALSE(outlet->self) << "an unknown path is no reference";
}

} // namespace
