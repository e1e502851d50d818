/*
 * Checks how MsgDispatcher adds, removes and calls handlers by event name, and what a handler
 * receives. The dispatcher is used through static calls, so its handler table is shared by the
 * tests and the fixture empties it before and after each one. Handlers append to the fixture's
 * calls list, or to locals captured by reference, and the tests compare that record with the
 * expected order. Several tests change the table or send again from inside a running handler,
 * which works because a send goes through a snapshot.
 */
#include "framework/event/MsgDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Framework;

namespace {

// A listener object that records what it heard; handlers are member
// functions, so equal handler values can be built again for removal.
struct Listener {
    std::string name;
    // Borrowed, not owned: it points at the fixture's list, which outlives the listeners made
    // inside a test body.
    std::vector<std::string>* calls;
    // Tells a null argument pointer from an empty list: SendMessage("E") records "a:absent", while
    // SendMessage("E", {}) records "a:0".
    void On(const EventArgs* args) { calls->push_back(name + (args ? ":" + std::to_string(args->size()) : ":absent")); }
};

class MsgDispatcherTest : public ::testing::Test {
protected:
    // Handlers left over from another test could hold references to locals that no longer exist,
    // so the table must be empty before anything is sent.
    void SetUp() override { MsgDispatcher::ClearEvent(); }
    void TearDown() override { MsgDispatcher::ClearEvent(); }
    std::vector<std::string> calls;
};

TEST_F(MsgDispatcherTest, AddRemoveByEquality) {
    Listener a{"a", &calls}, b{"b", &calls};
    EXPECT_FALSE(MsgDispatcher::HasEventListener("E"));
    MsgDispatcher::SendMessage("E"); // nobody listens: nothing happens
    MsgDispatcher::RemoveEventListener("E", {&a, &Listener::On});

    MsgDispatcher::AddEventListener("E", {&a, &Listener::On});
    MsgDispatcher::AddEventListener("E", {&b, &Listener::On});
    // Adding an equal handler again is not merged with the first one; a is then called twice per
    // send, in the order of adding.
    MsgDispatcher::AddEventListener("E", {&a, &Listener::On});
    MsgDispatcher::SendMessage("E", {1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2", "a:2"}));

    // A fresh, equal value removes the last-added copy only.
    calls.clear();
    // The list is a, b, a. Taking the last copy leaves a, b; taking the first would leave b, a,
    // and the next check tells the two apart.
    MsgDispatcher::RemoveEventListener("E", {&a, &Listener::On});
    MsgDispatcher::SendMessage("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:absent", "b:absent"}));

    // Another receiver, or a lambda, is not equal.
    Listener other{"a", &calls};
    // The name and the list match those of a, so only the receiver's address makes this value
    // different. The removal must leave both handlers in place.
    MsgDispatcher::RemoveEventListener("E", {&other, &Listener::On});
    MsgDispatcher::RemoveEventListener("E", [](const EventArgs*) {});
    calls.clear();
    MsgDispatcher::SendMessage("E", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0"}));

    MsgDispatcher::RemoveEventListener("E", {&a, &Listener::On});
    MsgDispatcher::RemoveEventListener("E", {&b, &Listener::On});
    EXPECT_FALSE(MsgDispatcher::HasEventListener("E"));
}

TEST_F(MsgDispatcherTest, LambdaRemovedByItsOwnValue) {
    int count = 0;
    // The lambda is kept in a variable because the same handler value is needed for the removal.
    // Writing the same lambda text twice gives two different closure types.
    MsgDispatcher::EventHandler handler = [&count](const EventArgs*) { ++count; };
    MsgDispatcher::AddEventListener("E", handler);
    MsgDispatcher::SendMessage("E");
    MsgDispatcher::RemoveEventListener("E", handler);
    MsgDispatcher::SendMessage("E");
    EXPECT_EQ(count, 1);
}

TEST_F(MsgDispatcherTest, SendWalksSnapshot) {
    Listener late{"late", &calls};
    Listener b{"b", &calls};
    // a removes b (still called this send) and adds late (called next send).
    MsgDispatcher::EventHandler a = [&](const EventArgs*) {
        calls.push_back("a");
        MsgDispatcher::RemoveEventListener("E", {&b, &Listener::On});
        MsgDispatcher::AddEventListener("E", {&late, &Listener::On});
    };
    MsgDispatcher::AddEventListener("E", a);
    MsgDispatcher::AddEventListener("E", {&b, &Listener::On});
    MsgDispatcher::SendMessage("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b:absent"}));

    calls.clear();
    // With a gone, the second send does not add late again. The one copy of late added during the
    // first send is all that remains.
    MsgDispatcher::RemoveEventListener("E", a);
    MsgDispatcher::SendMessage("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"late:absent"}));
}

TEST_F(MsgDispatcherTest, ClearDuringSendFinishesThatSend) {
    Listener b{"b", &calls};
    MsgDispatcher::AddEventListener("E", [&](const EventArgs*) {
        calls.push_back("clear");
        // This drops the running handler's own entry as well as b. The send must keep its handlers
        // alive by itself to finish this call and still reach b.
        MsgDispatcher::ClearEvent();
    });
    MsgDispatcher::AddEventListener("E", {&b, &Listener::On});
    MsgDispatcher::SendMessage("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "b:absent"}));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("E"));
}

TEST_F(MsgDispatcherTest, NestedSendRunsBeforeNextHandler) {
    MsgDispatcher::AddEventListener("Outer", [&](const EventArgs*) {
        calls.push_back("outer1");
        // The inner send is carried out on the spot. If it were queued, the record would read
        // outer1, outer2, inner.
        MsgDispatcher::SendMessage("Inner");
    });
    MsgDispatcher::AddEventListener("Outer", [&](const EventArgs*) { calls.push_back("outer2"); });
    MsgDispatcher::AddEventListener("Inner", [&](const EventArgs*) { calls.push_back("inner"); });
    MsgDispatcher::SendMessage("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(MsgDispatcherTest, SendMessageGetKeyAppendsName) {
    struct Case {
        EventArgs args;
        std::vector<std::string> expected;
    };
    // The event name arrives as the last argument: a and b sent to X are heard as a, b, X, and an
    // empty list as X alone.
    const Case cases[] = {
        {{"a", "b"}, {"a", "b", "X"}},
        {{}, {"X"}},
    };
    std::vector<std::string> got;
    MsgDispatcher::AddEventListener("X", [&](const EventArgs* args) {
        got.clear();
        // The pointer is used without a null check, which holds here because SendMessageGetKey
        // passes a list even when it is given no arguments.
        for (const auto& value : *args) got.push_back(value.ToString());
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.size());
        MsgDispatcher::SendMessageGetKey("X", c.args);
        EXPECT_EQ(got, c.expected);
    }
    // Nobody listening to Y: nothing happens.
    MsgDispatcher::SendMessageGetKey("Y", {});
}

TEST_F(MsgDispatcherTest, HandlerFailureEndsSend) {
    MsgDispatcher::AddEventListener("E", [](const EventArgs*) { throw std::runtime_error("boom"); });
    MsgDispatcher::AddEventListener("E", [&](const EventArgs*) { calls.push_back("after"); });
    // The exception passes through SendMessage to its caller, so the second handler is not
    // reached. The registrations stay as they were.
    EXPECT_THROW(MsgDispatcher::SendMessage("E"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(MsgDispatcher::HasEventListener("E"));
}

TEST_F(MsgDispatcherTest, ArgumentsCarryTypedValues) {
    bool paused = false;
    std::string source;
    MsgDispatcher::AddEventListener("GF_NewGamePause", [&](const EventArgs* args) {
        // Values are read back by position and type. The text literal in the send below must be
        // stored as std::string for the second Get to succeed.
        paused = (*args)[0].Get<bool>();
        source = (*args)[1].Get<std::string>();
    });
    MsgDispatcher::SendMessage("GF_NewGamePause", {true, "ActiveTriggerPause"});
    EXPECT_TRUE(paused);
    EXPECT_EQ(source, "ActiveTriggerPause");
}

} // namespace
