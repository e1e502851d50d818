/*
 * Exercises state machines made through FsmManager: creation errors, state changes, events, stored
 * data and shutdown. Two probe states write each hook call into the owner's journal, so a test can
 * compare the exact order of init, enter, leave and destroy. Machines are found by owner type and
 * optional name, states by their type name. A machine must be started before it can fire events,
 * and the manager's update advances the time spent in the current state. Errors are compared by
 * message text through MessageOf.
 */
#include "framework/fsm/FsmManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

struct Owner {
    // Forms the machine's full name: a machine called "one" becomes "Framework.Tests.Owner.one",
    // and one without a name is just "Framework.Tests.Owner".
    static constexpr const char* TypeName = "Framework.Tests.Owner";
    std::vector<std::string> journal;
};

// Each character gives a separate type with its own type name, so A and B count as different
// states, while two objects of A count as the same state.
template <char Id>
struct Probe : FsmState<Owner> {
    // The string is a function-local static, so it is built on first use and the pointer from
    // c_str stays valid. TypeName can therefore be set from it during static initialisation.
    static const char* Name() {
        static const std::string name = std::string("Framework.Tests.State") + Id;
        return name.c_str();
    }
    inline static const char* TypeName = Name();
    const char* StateTypeName() const override { return TypeName; }
    // The state's letter goes last, which is why callers end their text with a space: "init "
    // becomes "init A".
    void Log(Fsm<Owner>& fsm, const std::string& what) { fsm.Owner().journal.push_back(what + Id); }
    void OnInit(Fsm<Owner>& fsm) override { Log(fsm, "init "); }
    void OnEnter(Fsm<Owner>& fsm) override {
        Log(fsm, "enter t=" + std::to_string(fsm.CurrentStateTime()) + " current=" + fsm.CurrentStateName() + " ");
    }
    void OnLeave(Fsm<Owner>& fsm, bool shutdown) override {
        // An ordinary leave also records the current state's name, showing that the machine still
        // points at the old state at that moment. A shutdown leave records no name.
        Log(fsm, std::string(shutdown ? "shutdown-leave " : "leave current=") + (shutdown ? "" : fsm.CurrentStateName() + " "));
    }
    void OnDestroy(Fsm<Owner>& fsm) override { Log(fsm, "destroy "); }
    using FsmState::ChangeState;
    using FsmState::SubscribeEvent;
    using FsmState::UnsubscribeEvent;
};
using A = Probe<'A'>;
using B = Probe<'B'>;

class FsmTest : public ::testing::Test {
protected:
    FsmManager manager;
    Owner owner;
};

// Returns the message of a FrameworkException, or a fixed text if nothing was thrown, so a missing
// error shows up as a plain mismatch. Other exception types are not caught here and fail the test.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const FrameworkException& e) {
        return e.what();
    }
    return "no exception";
}

TEST_F(FsmTest, CreationErrors) {
    auto a = std::make_shared<A>();
    // This machine must exist first: the first case collides with its name, and the counts below
    // expect it to be the only one left.
    manager.CreateFsm<Owner>("one", &owner, {a});
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"same name again", [&] { manager.CreateFsm<Owner>("one", &owner, {std::make_shared<B>()}); },
         "Already exist FSM 'Framework.Tests.Owner.one'."},
        {"no owner", [&] { manager.CreateFsm<Owner>("x", nullptr, {a}); }, "FSM owner is invalid."},
        {"no states", [&] { manager.CreateFsm<Owner>("x", &owner, {}); }, "FSM states is invalid."},
        {"absent state", [&] { manager.CreateFsm<Owner>("x", &owner, {nullptr}); }, "FSM states is invalid."},
        {"state twice",
         [&] { manager.CreateFsm<Owner>("x", &owner, {std::make_shared<A>(), std::make_shared<B>(), std::make_shared<A>()}); },
         "FSM 'Framework.Tests.Owner.x' state 'Framework.Tests.StateA' is already exist."},
        {"destroy absent", [&] { manager.DestroyFsm(nullptr); }, "FSM is invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.journal.clear();
        EXPECT_EQ(MessageOf(c.call), c.message);
    }
    // None of the failed creations left a machine behind. The name is part of the key, so looking
    // up the unnamed machine does not find "one".
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_TRUE(manager.HasFsm<Owner>("one"));
    EXPECT_FALSE(manager.HasFsm<Owner>());
    EXPECT_EQ(manager.GetFsm<Owner>("none"), nullptr);
    EXPECT_FALSE(manager.DestroyFsm<Owner>("none"));
}

TEST_F(FsmTest, PartialCreationInitialisesEarlierStates) {
    // States are initialised one by one as they are taken in, so A and B have had OnInit when the
    // second A is refused. No destroy call follows for them, and the manager keeps no machine.
    EXPECT_ANY_THROW(manager.CreateFsm<Owner>(&owner, {std::make_shared<A>(), std::make_shared<B>(), std::make_shared<A>()}));
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"init A", "init B"}));
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmTest, LifecycleTimesAndChanges) {
    auto a = std::make_shared<A>();
    auto b = std::make_shared<B>();
    auto& fsm = manager.CreateFsm<Owner>(&owner, {a, b});
    EXPECT_EQ(fsm.FullName(), "Framework.Tests.Owner");
    // Before Start there is no current state to receive an event. The failed start by name just
    // below also changes nothing, as Start<A> still works afterwards.
    EXPECT_EQ(MessageOf([&] { fsm.FireEvent(nullptr, 1); }), "Current state is invalid.");
    EXPECT_EQ(MessageOf([&] { fsm.Start("Framework.Tests.Nope"); }),
              "FSM 'Framework.Tests.Owner' can not start state 'Framework.Tests.Nope' which is not exist.");
    fsm.Start<A>();
    EXPECT_EQ(MessageOf([&] { fsm.Start<A>(); }), "FSM is running, can not start again.");
    // Three updates of 0.5 add up to 1.5 in the current state.
    for (int i = 0; i < 3; ++i) manager.OnModuleUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 1.5f);
    a->ChangeState<A>(&fsm); // to itself: leave, enter, time reset
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0);
    a->ChangeState<B>(&fsm);
    // The target is looked up before the current state is left: the journal below has no leave
    // entry for B. The change goes through a although B is current, as the machine is given by the
    // argument.
    EXPECT_EQ(MessageOf([&] { a->ChangeState(&fsm, "Framework.Tests.Nope"); }),
              "FSM 'Framework.Tests.Owner' can not change state to 'Framework.Tests.Nope' which is not exist.");
    EXPECT_EQ(MessageOf([&] { a->ChangeState<B>(nullptr); }), "FSM is invalid.");
    owner.journal.erase(owner.journal.begin(), owner.journal.begin() + 2); // the inits
    // Both the state name and the time are switched before OnEnter runs, so an enter entry shows
    // the new state at time zero. The leave entry shows the old state.
    EXPECT_EQ(owner.journal, (std::vector<std::string>{
                                 "enter t=0.000000 current=Framework.Tests.StateA A",
                                 "leave current=Framework.Tests.StateA A",
                                 "enter t=0.000000 current=Framework.Tests.StateA A",
                                 "leave current=Framework.Tests.StateA A",
                                 "enter t=0.000000 current=Framework.Tests.StateB B",
                             }));
    owner.journal.clear();
    EXPECT_TRUE(manager.DestroyFsm<Owner>());
    // Only the current state B gets a leave call, flagged as shutdown. After that, each of the two
    // states is destroyed, including A, which is not active.
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"shutdown-leave B", "destroy A", "destroy B"}));
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmTest, EventsAndData) {
    auto a = std::make_shared<A>();
    auto& fsm = manager.CreateFsm<Owner>(&owner, {a});
    fsm.Start<A>();
    int heard = 0;
    // Kept in a variable so that the same value can be passed for unsubscribing.
    FsmEventHandler<Owner> handler = [&](Fsm<Owner>&, const void*, const AnyValue& data) { heard += data.Get<int>(); };
    a->SubscribeEvent(7, handler);
    fsm.FireEvent(this, 7, 2);
    fsm.FireEvent(this, 8, 100); // never subscribed
    a->UnsubscribeEvent(7, handler);
    fsm.FireEvent(this, 7, 2);
    // Only the first event counts. Event 8 would have made the sum 102, and a handler still
    // subscribed at the end would have made it 4.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(MessageOf([&] { a->SubscribeEvent(1, nullptr); }), "Event handler is invalid.");

    fsm.SetData<int>("lives", 3);
    EXPECT_TRUE(fsm.HasData("lives"));
    EXPECT_EQ(fsm.GetData<int>("lives")->Value, 3);
    // A missing entry gives null, whereas an entry of another type throws, so callers must handle
    // the two differently.
    EXPECT_EQ(fsm.GetData<int>("none"), nullptr);
    EXPECT_THROW(fsm.GetData<std::string>("lives"), std::bad_cast);
    EXPECT_EQ(MessageOf([&] { fsm.HasData(""); }), "Data name is invalid.");
    EXPECT_TRUE(fsm.RemoveData("lives"));
    EXPECT_FALSE(fsm.RemoveData("lives"));
}

TEST_F(FsmTest, DestroyedMachineStaysDestroyed) {
    auto& fsm = manager.CreateFsm<Owner>(&owner, {std::make_shared<A>()});
    // The machine is shut down directly, not through the manager, and the reference is still used
    // afterwards. Its states are gone, so even A is reported as not existing.
    fsm.Shutdown();
    EXPECT_EQ(MessageOf([&] { fsm.Start<A>(); }),
              "FSM 'Framework.Tests.Owner' can not start state 'Framework.Tests.StateA' which is not exist.");
    manager.OnModuleUpdate(1, 1); // skipped, no failure
    EXPECT_EQ(fsm.FsmStateCount(), 0);
}

} // namespace
