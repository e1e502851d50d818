/*
 * Checks how scene objects are found, how their components are looked up by kind, which layers are
 * accepted and what outlives a scene load. Each test builds a small tree with SceneObject::Create
 * on the fresh engine state its fixture provides. Activity is the thread through the first two
 * tests: scene-wide searches leave out inactive objects, while Transform::Find and lookups called
 * with true include them. The component tests then change an object between lookups, so an answer
 * remembered from before the change would fail.
 */
#include "SceneTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace SceneTest;
using Kelvo::SceneObject;

namespace {

class Marker : public Kelvo::Component {};
class LateMarker : public Marker {};
// A kind that is not a component: found through a cross-cast.
class Tagged {
public:
    virtual ~Tagged() = default;
};
// Tagged is a second base with no tie to Component, so a lookup for it has to convert the pointer
// and cannot just reinterpret the component's address.
class TaggedMarker final : public Marker, public Tagged {};
// Adds a component when visited, as a handler reacting to an event may.
class Grower final : public Kelvo::Component, public Tagged {};

class SceneObjectTest : public SceneFixture {};

// Root
//   Board (tag "Board")
//     Cell
//       DottedLine (inactive)
//   Hidden (inactive)
//     Cell
TEST_F(SceneObjectTest, FindsByNamePathAndTagActiveOnly) {
    auto* root = SceneObject::Create("Root");
    auto* board = SceneObject::Create("Board", root->transform());
    board->setTag("Board");
    auto* cell = SceneObject::Create("Cell", board->transform());
    auto* dotted = SceneObject::Create("DottedLine", cell->transform());
    dotted->SetActive(false);
    auto* hidden = SceneObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    // This cell shares its name with the visible one and its tag with the board. It is active
    // itself but sits under an inactive parent, so the searches below must skip it: the tag count
    // is 1, not 2.
    SceneObject::Create("Cell", hidden->transform())->setTag("Board");

    struct Case {
        const char* query;
        SceneObject* expected;
    };
    const Case byName[] = {
        {"Board", board}, {"Cell", cell}, {"Root/Board/Cell", cell}, {"/Root/Board", board},
        {"DottedLine", nullptr}, {"Root/Board/Cell/DottedLine", nullptr}, {"Root/Hidden/Cell", nullptr},
        {"Board/Cell", nullptr}, // a path starts at a root
        {"Nobody", nullptr},
    };
    for (const auto& c : byName) {
        SCOPED_TRACE(c.query);
        // A plain name matches at any depth, while a query with a slash is walked from a root.
        // "Cell" is therefore found two levels down, but "Board/Cell" is not, as Board is no root.
        EXPECT_EQ(SceneObject::Find(c.query), c.expected);
    }
    EXPECT_EQ(SceneObject::FindWithTag("Board"), board);
    EXPECT_EQ(SceneObject::FindSceneObjectsWithTag("Board").size(), 1u);
    // Transform::Find sees inactive children.
    EXPECT_EQ(cell->transform()->Find("DottedLine"), dotted->transform());
    // The path passes through the inactive Hidden, which a relative search from a transform
    // allows.
    EXPECT_EQ(root->transform()->Find("Hidden/Cell")->sceneObject()->name(), "Cell");
    EXPECT_FALSE(dotted->activeInHierarchy());
    EXPECT_FALSE(dotted->activeSelf());
    EXPECT_TRUE(cell->activeInHierarchy());
    // Switching off a parent changes what its descendants report for the hierarchy but leaves
    // their own flags alone, so they can come back as they were when it is switched on again.
    board->SetActive(false);
    EXPECT_FALSE(cell->activeInHierarchy());
    EXPECT_TRUE(cell->activeSelf());
}

TEST_F(SceneObjectTest, ComponentsInParentsAndChildren) {
    auto* root = SceneObject::Create("Root");
    auto* middle = SceneObject::Create("Middle", root->transform());
    auto* leaf = SceneObject::Create("Leaf", middle->transform());
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafMarker = leaf->AddComponent<Marker>();

    // The search upwards starts at the object itself, so leaf yields its own marker and not the
    // one on root. Middle has none yet and goes on up to root.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);

    middle->SetActive(false);
    // The leaf is still active by its own flag but sits under the inactive middle, so just the
    // root's marker is left. Passing true brings the leaf's back.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(true), leafMarker);

    // One of these calls adds the marker and the other must return that same one, whichever is
    // evaluated first. From here there are three markers, on root, middle and leaf, of which just
    // the root's is active; the two counts below rest on that.
    EXPECT_EQ(middle->GetOrAddComponent<Marker>(), middle->GetOrAddComponent<Marker>());
    EXPECT_EQ(middle->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>().size(), 1u) << "the inactive ones are left out";
    EXPECT_EQ(SceneObject::FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_NE(root->GetComponent<Kelvo::Transform>(), nullptr);
}

// Lookups by kind are kept per object; each change of its components must
// show in the next one.
TEST_F(SceneObjectTest, ComponentsByKindFollowAddsAndRemovals) {
    auto* object = SceneObject::Create("Object");
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    // The lookup above came back empty, and that miss must not be kept once a marker is added.
    auto* first = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first) << "a kind asked for before it was there";
    auto* tagged = object->AddComponent<TaggedMarker>();
    EXPECT_EQ(object->GetComponent<Tagged>(), static_cast<Tagged*>(tagged));
    EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{first, tagged}));

    // The component goes at once and not at the end of a frame, so the next lookup must already
    // pass over it to the second marker.
    Kelvo::Object::DestroyImmediate(first);
    EXPECT_EQ(object->GetComponent<Marker>(), tagged);
    // LateMarker derives from Marker, so it matches the base kind too. It was added last and so
    // comes after tagged, which stays the first answer.
    auto* late = object->AddComponent<LateMarker>();
    EXPECT_EQ(object->GetComponent<Marker>(), tagged) << "the order they were added in";
    EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{tagged, late}));
    Kelvo::Object::DestroyImmediate(tagged);
    EXPECT_EQ(object->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(object->GetComponent<Marker>(), late);

    // A visit whose callback changes the components ends there, on no
    // freed entry.
    object->AddComponent<Grower>();
    object->AddComponent<Grower>();
    int visited = 0;
    // Two Growers are present when the visit begins. The first callback adds a third, which ends
    // the visit, so one is visited while three exist afterwards.
    object->ForEachComponent<Tagged>([&](Tagged&, Kelvo::Component&) {
        ++visited;
        object->AddComponent<Grower>();
    });
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(object->GetComponents<Tagged>().size(), 3u);
}

TEST_F(SceneObjectTest, LayerOutsideRangeIsRefused) {
    auto* object = SceneObject::Create("A");
    Kelvo::Log::SetEcho(false);
    // 24 is set first and the two bad values follow, so a layer of 24 at the end shows that -1 and
    // 32 were refused and not clamped or wrapped.
    for (int layer : {24, -1, 32}) object->setLayer(layer);
    Kelvo::Log::SetEcho(true);
    EXPECT_EQ(object->layer(), 24);
}

TEST_F(SceneObjectTest, DontDestroyOnLoadSurvivesASingleLoad) {
    Kelvo::SceneManager::RegisterSceneBuilder("Empty", [](Kelvo::Scene&) {});
    // These references turn false once their object is destroyed, so they can be tested after the
    // load where a plain pointer could not.
    Kelvo::ObjectRef<SceneObject> keep(Make("FrameWorkMono"));
    Kelvo::ObjectRef<SceneObject> lose(Make("Board"));
    Kelvo::Object::DontDestroyOnLoad(keep.get());
    Kelvo::SceneManager::LoadScene("Empty");
    // The load gets one frame to take effect before anything is checked.
    Frames(1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(lose);
    EXPECT_EQ(SceneObject::Find("FrameWorkMono"), keep.get());
    // The kept object now belongs to a scene of its own, apart from the active one, yet Find still
    // reaches it.
    EXPECT_EQ(keep->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(Kelvo::SceneManager::GetActiveScene()->name(), "Empty");
}

} // namespace
