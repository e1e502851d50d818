/*
 * Runs small object trees through engine frames and compares the exact order of component hooks.
 * Tracer components add entries such as A.Update to the shared trace, and a function stored in
 * actions under such a name runs once inside that hook, after the entry is recorded, so a test can
 * change the tree in the middle of a phase. The DeferredDestroy tests hold ObjectRef handles to
 * see that a destroyed object stays until the end of the frame.
 */
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using namespace SceneTest;
using Kelvo::Object;
using Kelvo::ObjectRef;
using Kelvo::SceneObject;

namespace {

SceneObject* Named(const char* name) { return SceneObject::Find(name); }

// setup runs before the first frame, and expected has three parts split by bars: the hooks of
// setup, of frame 1 and of frame 2.
struct HookCase {
    const char* name;
    std::function<void()> setup;
    const char* expected; // two frames
};

class HookOrder : public SceneFixture {};

TEST_F(HookOrder, FollowsTheEngineOrderWhileTheTreeChanges) {
    const HookCase cases[] = {
        {"plain object", [] { Make("A"); },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate"},
        {"object made during Awake", [] {
             // Set before A is made, because Awake runs inside Make. B is complete before A.Awake
             // returns, so it is enabled ahead of A, though Start then follows tree order.
             actions["A.Awake"] = [] { Make("B"); };
             Make("A");
         },
         "A.Awake B.Awake B.OnEnable A.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update "
         "A.LateUpdate B.LateUpdate | A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate"},
        {"object made during Update starts next frame", [] {
             Make("A");
             // B wakes at once, but its Start and frame hooks, even LateUpdate of this frame, wait
             // for the next one.
             actions["A.Update"] = [] { Make("B"); };
         },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update B.Awake B.OnEnable A.LateUpdate | B.Start "
         "A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate"},
        {"child added during its parent's Update", [] {
             Make("A");
             actions["A.Update"] = [] { Make("C", Named("A")->transform()); };
         },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update C.Awake C.OnEnable A.LateUpdate | C.Start "
         "A.FixedUpdate C.FixedUpdate A.Update C.Update A.LateUpdate C.LateUpdate"},
        {"object destroyed during Update goes at the end of the frame", [] {
             Make("A");
             Make("B");
             // Destroy only marks B, which still gets Update and LateUpdate before its teardown
             // hooks.
             actions["A.Update"] = [] { Object::Destroy(Named("B")); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update "
         "A.LateUpdate B.LateUpdate B.OnDisable B.OnDestroy | A.FixedUpdate A.Update A.LateUpdate"},
        {"object destroyed immediately during Update", [] {
             Make("A");
             Make("B");
             // A updates before B, so B is gone before its own Update is reached.
             actions["A.Update"] = [] { Object::DestroyImmediate(Named("B")); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.OnDisable "
         "B.OnDestroy A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate"},
        {"object destroying itself immediately in its own Update", [] {
             Make("A");
             Make("B");
             // The teardown hooks run inside B.Update, and the frame has to go on after the
             // running component's object is gone.
             actions["B.Update"] = [] { Object::DestroyImmediate(Named("B")); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update "
         "B.OnDisable B.OnDestroy A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate"},
        {"object deactivated during Update", [] {
             Make("A");
             Make("B");
             // OnDisable comes at once and B skips the rest of the frame, but there is no
             // OnDestroy, as B still exists.
             actions["A.Update"] = [] { Named("B")->SetActive(false); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.OnDisable "
         "A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate"},
        {"inactive child wakes only when activated", [] {
             auto* a = Make("A");
             auto* child = SceneObject::Create("C", a->transform());
             // Has to come before AddComponent: on an active object the Tracer would get Awake as
             // soon as it was added.
             child->SetActive(false);
             child->AddComponent<Tracer>();
             actions["A.Update"] = [child] { child->SetActive(true); };
         },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update C.Awake C.OnEnable A.LateUpdate | C.Start "
         "A.FixedUpdate C.FixedUpdate A.Update C.Update A.LateUpdate C.LateUpdate"},
        {"siblings reordered during Update run in their new order from the next phase", [] {
             Make("A");
             Make("B");
             // The running phase keeps the order it began with, so B.Update still follows
             // A.Update; LateUpdate is the first to see B in front.
             actions["A.Update"] = [] { Named("B")->transform()->SetAsFirstSibling(); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update "
         "B.LateUpdate A.LateUpdate | B.FixedUpdate A.FixedUpdate B.Update A.Update B.LateUpdate A.LateUpdate"},
        {"component disabled in one frame and enabled in the next", [] {
             Make("A");
             Make("B");
             actions["A.Update"] = [] {
                 Named("B")->GetComponent<Tracer>()->setEnabled(false);
                 // Installed during Update of frame 1, after that frame's FixedUpdate, so it fires
                 // in frame 2. B is enabled too late for that FixedUpdate but joins Update, and
                 // gets no second Start.
                 actions["A.FixedUpdate"] = [] { Named("B")->GetComponent<Tracer>()->setEnabled(true); };
             };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.OnDisable "
         "A.LateUpdate | A.FixedUpdate B.OnEnable A.Update B.Update A.LateUpdate B.LateUpdate"},
        {"object moved under a later sibling during Update follows it", [] {
             Make("A");
             Make("B");
             Make("C");
             // Parents run before their children, so the order A B C turns into B C A once A hangs
             // under C. Update still finishes in the old order.
             actions["A.Update"] = [] { Named("A")->transform()->SetParent(Named("C")->transform()); };
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake C.OnEnable | A.Start B.Start C.Start A.FixedUpdate "
         "B.FixedUpdate C.FixedUpdate A.Update B.Update C.Update B.LateUpdate C.LateUpdate A.LateUpdate | "
         "B.FixedUpdate C.FixedUpdate A.FixedUpdate B.Update C.Update A.Update B.LateUpdate C.LateUpdate "
         "A.LateUpdate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeats the fixture's setup so that the trace holds the hooks of this case alone.
        SetUp();
        c.setup();
        trace.push_back("|");
        Frames(1);
        trace.push_back("|");
        Frames(1);
        EXPECT_EQ(trace, Words(c.expected));
        TearDown();
    }
}

TEST_F(HookOrder, ApplicationHooksReachEveryComponentAndQuitTearsDown) {
    auto* a = Make("A");
    auto* b = SceneObject::Create("B", a->transform());
    b->SetActive(false);
    b->AddComponent<Tracer>();
    Frames(1);
    // Drops the hooks of creation and of the first frame, leaving the application hooks to be
    // compared.
    trace.clear();
    Kelvo::Engine::SetFocus(false);
    Kelvo::Engine::SetFocus(false); // no change, no call
    Kelvo::Engine::SetPause(true);
    Kelvo::Engine::Shutdown();
    // The inactive child hears the application hooks too, but was never awake.
    EXPECT_EQ(trace, Words("A.Unfocus B.Unfocus A.Pause B.Pause A.Quit B.Quit A.OnDisable A.OnDestroy"));
}

TEST_F(HookOrder, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Kelvo::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Kelvo::Log::SetEcho(false);
    std::vector<std::string> errors;
    int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view message) {
        if (level == Kelvo::LogLevel::Error) errors.emplace_back(message);
    });
    // T is made before A and so updates first; A.Update in the trace then shows that the exception
    // did not cut the phase short.
    SceneObject::Create("T")->AddComponent<Thrower>();
    Make("A");
    Frames(1);
    Kelvo::Log::RemoveListener(listener);
    Kelvo::Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(trace, Words("A.Awake A.OnEnable A.Start A.FixedUpdate A.Update A.LateUpdate"));
}

class DeferredDestroy : public SceneFixture {};

TEST_F(DeferredDestroy, HandlesStayAliveUntilTheEndOfTheFrame) {
    auto* parent = Make("P");
    auto* child = Make("C", parent->transform());
    ObjectRef<SceneObject> parentRef(parent), childRef(child);
    ObjectRef<Tracer> childTracer(child->GetComponent<Tracer>());
    bool aliveInLateUpdate = false;
    actions["P.Update"] = [&] { Object::Destroy(parent); };
    // Runs in the LateUpdate after Destroy, when the handles and the search by name still have to
    // find the objects.
    actions["P.LateUpdate"] = [&] { aliveInLateUpdate = parentRef && childTracer && SceneObject::Find("P"); };
    Frames(1);
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(childTracer);
    EXPECT_EQ(SceneObject::Find("P"), nullptr);
}

TEST_F(DeferredDestroy, DestroyingAComponentKeepsItsObject) {
    auto* object = Make("A");
    ObjectRef<Tracer> tracer(object->GetComponent<Tracer>());
    // Called between frames, so the component stays until the next frame has run.
    Object::Destroy(tracer.get());
    EXPECT_TRUE(tracer);
    Frames(1);
    EXPECT_FALSE(tracer);
    EXPECT_EQ(object->GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(SceneObject::Find("A"), object);
    Object::Destroy(object->transform()); // refused: a Transform goes with its object only
    Frames(1);
    EXPECT_NE(SceneObject::Find("A"), nullptr);
}

TEST_F(DeferredDestroy, DelayedDestroyWaitsForScaledTime) {
    ObjectRef<SceneObject> ref(Make("A"));
    Object::Destroy(ref.get(), 0.05f);
    Frames(2); // 0.04 s
    EXPECT_TRUE(ref);
    Frames(1); // 0.06 s
    EXPECT_FALSE(ref);
}

} // namespace

namespace {

// Makes L from the OnDestroy of its parent, when the teardown has already begun. L wakes normally
// and is then taken along in the same frame, with both teardown hooks and without a Start.
TEST_F(DeferredDestroy, ObjectMadeUnderADyingParentGoesWithItsHooks) {
    auto* parent = Make("P");
    ObjectRef<SceneObject> late;
    actions["P.OnDestroy"] = [&] { late = Make("L", parent->transform()); };
    // Make has already recorded P.Awake and P.OnEnable, which are not part of this check.
    trace.clear();
    Object::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(late);
    EXPECT_EQ(trace, Words("P.Start P.FixedUpdate P.Update P.LateUpdate P.OnDisable P.OnDestroy L.Awake L.OnEnable "
                           "L.OnDisable L.OnDestroy"));
}

} // namespace
