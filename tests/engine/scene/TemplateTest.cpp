/*
 * Checks the path from template text to live objects: Template::Parse or Template::Load yields a
 * shared template, and Object::Instantiate builds a tree from it or copies an existing object. The
 * Spinner component stands for user components, with registered fields the text can set and a
 * counter that shows what Awake saw. Most tests start from the plate parsed by the fixture. The
 * others check that bad parts cost only themselves and that loaded text is cached by path.
 */
#include "SceneTestSupport.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace SceneTest;
using Kelvo::Object;
using Kelvo::SceneObject;
using Kelvo::Template;

namespace {

class Spinner : public Kelvo::Component {
public:
    // The default differs from the 45 in the plate's text, so a test can tell a field that was
    // read from one left alone.
    float speed = 90;
    std::string label;
    std::vector<int> steps;
    // Stays at -1 until Awake runs. Zero would not do as the starting value, since it is also a
    // valid child count.
    int childrenAtAwake = -1;

    // The names listed here are the keys that the "fields" part of a template uses.
    KELVO_FIELDS(Spinner, speed, label, steps)

protected:
    void Awake() override { childrenAtAwake = transform()->childCount(); }
};

KELVO_REGISTER_COMPONENT(Spinner)

constexpr const char* kPlate = R"({
  "name": "Plate",
  "layer": 25,
  "position": [1, 2, 3],
  "rotation": [0, 90, 0],
  "components": [ { "type": "Spinner", "fields": { "speed": 45, "label": "left", "steps": [1, 2] } } ],
  "children": [
    { "name": "Plate1", "tag": "Tag10", "components": [ { "type": "Spinner", "enabled": false } ] },
    { "name": "DottedLine", "active": false, "scale": [2, 2, 2] }
  ]
})";

class TemplateTest : public SceneFixture {
protected:
    // The base fixture resets the engine first, then the plate is parsed. If parsing fails, the
    // fatal assertion keeps the test body from running with a null template.
    void SetUp() override {
        SceneFixture::SetUp();
        plate = Template::Parse(kPlate, "Plate.template");
        ASSERT_NE(plate, nullptr);
    }
    std::shared_ptr<const Template> plate;
};

TEST_F(TemplateTest, InstantiateBuildsTheWholeTreeBeforeAwake) {
    SceneObject* made = Object::Instantiate(*plate);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Plate(Clone)");
    EXPECT_EQ(made->layer(), 25);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(made->transform()->position(), glm::vec3(1, 2, 3), 1e-5f)));
    EXPECT_NEAR(made->transform()->eulerAngles().y, 90.0f, 1e-3f);

    auto* spinner = made->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 45);
    EXPECT_EQ(spinner->label, "left");
    EXPECT_EQ(spinner->steps, (std::vector<int>{1, 2}));
    // Awake counted two children, so they were attached before it ran. Waking each object as it
    // was made would have given 0.
    EXPECT_EQ(spinner->childrenAtAwake, 2) << "Awake sees the finished tree";

    Kelvo::Transform* half = made->transform()->Find("Plate1");
    ASSERT_NE(half, nullptr);
    EXPECT_TRUE(half->CompareTag("Tag10"));
    EXPECT_FALSE(half->GetComponent<Spinner>()->enabled());
    EXPECT_EQ(half->GetComponent<Spinner>()->speed, 90) << "absent fields keep their defaults";
    SceneObject* dotted = made->transform()->Find("DottedLine")->sceneObject();
    EXPECT_FALSE(dotted->activeSelf());
    EXPECT_EQ(dotted->transform()->localScale(), glm::vec3(2, 2, 2));
}

TEST_F(TemplateTest, CloneOfALiveObjectKeepsStateNamesAndActivity) {
    SceneObject* original = Object::Instantiate(*plate);
    // 7 is neither the template's 45 nor the default 90, so finding it in a clone proves the value
    // came from the live object.
    original->GetComponent<Spinner>()->speed = 7;
    original->transform()->Find("Plate1")->sceneObject()->SetActive(false);
    Kelvo::Transform* holder = SceneObject::Create("Holder")->transform();
    holder->setPosition({100, 0, 0});

    struct Case {
        const char* name;
        Kelvo::Transform* parent;
        glm::vec3 world;
    };
    const Case cases[] = {
        {"at the root: same world place", nullptr, {1, 2, 3}},
        {"under a parent: same local place", holder, {101, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clone keeps the original's local position. At the root that is also its world
        // position, (1, 2, 3); under the holder at x = 100 it becomes 100 + 1 = 101.
        SceneObject* clone = Object::Instantiate(*original, c.parent);
        ASSERT_NE(clone, nullptr);
        // The suffix is added to the original's current name, which already carries one from its
        // own instantiation.
        EXPECT_EQ(clone->name(), "Plate(Clone)(Clone)");
        EXPECT_TRUE(glm::all(glm::epsilonEqual(clone->transform()->position(), c.world, 1e-4f)));
        EXPECT_EQ(clone->GetComponent<Spinner>()->speed, 7);
        SceneObject* half = clone->transform()->Find("Plate1")->sceneObject();
        EXPECT_EQ(half->name(), "Plate1") << "names below the root are kept";
        EXPECT_FALSE(half->activeSelf());
        EXPECT_FALSE(half->GetComponent<Spinner>()->enabled());
    }

    // A clone takes over the original's own active flag, so this one starts inactive and its Awake
    // is held back.
    original->SetActive(false);
    SceneObject* inactiveClone = Object::Instantiate(*original);
    EXPECT_FALSE(inactiveClone->activeSelf());
    EXPECT_EQ(inactiveClone->GetComponent<Spinner>()->childrenAtAwake, -1) << "no Awake while inactive";
}

TEST_F(TemplateTest, BadPartsAreSkippedAndLogged) {
    std::vector<std::string> lines;
    Kelvo::Log::SetEcho(false);
    // The listener writes to a local vector by reference, so it must be removed before this test
    // returns.
    int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // One template gathers several faults: a position that is no array, an unknown component type,
    // a text where a number belongs and a child that is no object. The rest must still be built.
    auto odd = Template::Parse(R"({"name": "Odd", "position": "here",
        "components": [ {"type": "NoSuchThing"}, {"type": "Spinner", "fields": {"speed": "fast"}} ],
        "children": [ 5, {"name": "Kid"} ]})", "Odd.template");
    ASSERT_NE(odd, nullptr);
    SceneObject* made = Object::Instantiate(*odd);
    // Valid JSON is not enough: the outermost value has to be an object. An array yields null just
    // as unreadable text does.
    EXPECT_EQ(Template::Parse("[1, 2]", "list"), nullptr);
    EXPECT_EQ(Template::Parse("{oops", "broken"), nullptr);
    Kelvo::Log::RemoveListener(listener);
    Kelvo::Log::SetEcho(true);

    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->transform()->Find("Kid"), nullptr);
    ASSERT_NE(made->GetComponent<Spinner>(), nullptr);
    // The Spinner with the bad field is still added and keeps its default speed. In the same way
    // the bad position leaves the object at zero.
    EXPECT_EQ(made->GetComponent<Spinner>()->speed, 90);
    EXPECT_EQ(made->transform()->localPosition(), glm::vec3(0));
    EXPECT_EQ(lines.size(), 6u); // position, unknown type, bad fields, child 5, list, broken
}

TEST_F(TemplateTest, LoadGoesThroughTheSourceOnce) {
    int reads = 0;
    // The source returns the text for a path, or nullopt when there is none. The fixture's own
    // Parse call does not come through here and so is not counted.
    Template::SetSource([&](const std::string& path) -> std::optional<std::string> {
        ++reads;
        if (path == "Templates/Plate.template") return std::string(kPlate);
        return std::nullopt;
    });
    EXPECT_NE(Template::Load("Templates/Plate.template"), nullptr);
    EXPECT_EQ(Template::Load("Templates/Plate.template"), Template::Load("Templates/Plate.template"));
    Kelvo::Log::SetEcho(false);
    EXPECT_EQ(Template::Load("Templates/Missing.template"), nullptr);
    Kelvo::Log::SetEcho(true);
    // Three loads of the plate cost one read and the missing path costs another, which makes 2.
    EXPECT_EQ(reads, 2);
    // The source holds a reference to the local counter, so it is taken out before the counter
    // goes out of scope.
    Template::SetSource(nullptr);
}

} // namespace
