/*
 * Checks the order, ids, removal and lifetime of handlers registered with UpdateManager, by
 * counting calls or by reading a journal that handlers append to. Tests build their own manager,
 * except the last, which goes through the process-wide instance. Removals are only queued by the
 * call that asks for them; a later Update applies them, so tests pump at least one Update before
 * checking that a handler is gone.
 */
#include "framework/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace {

// The journal is borrowed, so several counters can share one and its order is the order of the
// calls.
struct Counter {
    std::vector<std::string>* journal;
    std::string name;
    void Tick() { journal->push_back(name); }
};

TEST(UpdateManager, OrderIdsAndForceFirst) {
    UpdateManager manager;
    std::vector<std::string> journal;
    Counter a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"}, f{&journal, "f"};
    EXPECT_EQ(manager.Add(UpdateManager::Pass::Frame, {&a, &Counter::Tick}), 1);
    EXPECT_EQ(manager.Add(UpdateManager::Pass::Frame, {&b, &Counter::Tick}), 2);
    EXPECT_EQ(manager.Add(UpdateManager::Pass::Frame, {&c, &Counter::Tick}), 3);
    // Registered last yet expected first in the journal, so the pass decides here and not the id.
    manager.Add(UpdateManager::Pass::Force, {&f, &Counter::Tick});
    manager.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"f", "a", "b", "c"}));
}

TEST(UpdateManager, RemovalTakesEffectNextFrame) {
    UpdateManager manager;
    std::vector<std::string> journal;
    Counter b{&journal, "b"};
    // Captured by reference because the first handler is registered before b has an id; it reads
    // the value when Update runs.
    int idB = 0;
    manager.Add(UpdateManager::Pass::Frame, [&] {
        journal.push_back("a");
        manager.QueueRemoveById(idB);
    });
    idB = manager.Add(UpdateManager::Pass::Frame, {&b, &Counter::Tick});
    manager.QueueRemoveById(999); // not registered: nothing
    manager.Update();
    manager.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

    journal.clear();
    // The first handler is still registered, so an empty journal can only come from the pause.
    manager.isPause = true;
    manager.Update();
    EXPECT_TRUE(journal.empty());
}

// Mended: removing by id removed the first registration of the same handler,
// which could be the fixed-step one or an earlier id.
TEST(UpdateManager, RemoveByIdRemovesExactlyThatId) {
    struct Case {
        const char* name;
        UpdateManager::Pass first;
        UpdateManager::Pass second;
        int frameCallsAfter;
        int fixedCallsAfter;
    };
    // In the second case the removed id is the frame one, so Update gives 0 calls and FixedUpdate
    // still gives 1.
    const Case cases[] = {
        {"frame then frame", UpdateManager::Pass::Frame, UpdateManager::Pass::Frame, 1, 0},
        {"fixed then frame", UpdateManager::Pass::Fixed, UpdateManager::Pass::Frame, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateManager manager;
        std::vector<std::string> journal;
        Counter counter{&journal, "x"};
        manager.Add(c.first, {&counter, &Counter::Tick});
        int second = manager.Add(c.second, {&counter, &Counter::Tick});
        manager.QueueRemoveById(second);
        // This Update applies the queued removal; its own calls are cleared so that the next one
        // is counted alone.
        manager.Update();
        journal.clear();
        manager.Update();
        EXPECT_EQ(static_cast<int>(journal.size()), c.frameCallsAfter);
        journal.clear();
        manager.FixedUpdate();
        EXPECT_EQ(static_cast<int>(journal.size()), c.fixedCallsAfter);
    }
}

// Mended: the id search could step past 2147483647 into negative ids.
TEST(UpdateManager, IdsWrapIntoPositiveRange) {
    // The argument acts as the last id used: 2147483645 gives 2147483646, and the following id is
    // 1, so 2147483647 is not handed out.
    UpdateManager top(2147483645);
    EXPECT_EQ(top.Add(UpdateManager::Pass::Frame, [] {}), 2147483646);
    EXPECT_EQ(top.Add(UpdateManager::Pass::Frame, [] {}), 1);
    // With 1 still registered the search skips it.
    UpdateManager skip(2147483645);
    skip.Add(UpdateManager::Pass::Frame, [] {});
    EXPECT_EQ(skip.Add(UpdateManager::Pass::Frame, [] {}), 1);
    EXPECT_EQ(skip.Add(UpdateManager::Pass::Frame, [] {}), 2);
    UpdateManager full(2147483646); // a stored top id still wraps
    EXPECT_EQ(full.Add(UpdateManager::Pass::Frame, [] {}), 1);
}

TEST(UpdateManager, RemoveByHandlerAndDebugRecords) {
    UpdateManager manager;
    std::vector<std::string> journal;
    Counter counter{&journal, "x"};
    int id = manager.Add(UpdateManager::Pass::Frame, {&counter, &Counter::Tick});
    manager.Add(UpdateManager::Pass::Fixed, {&counter, &Counter::Tick});
    manager.AddDebugRecord(id, "tick", "Counter::Tick");
    // A second record for the same id leaves the first in place.
    manager.AddDebugRecord(id, "other", "other");
    EXPECT_EQ(manager.DebugRecord(id)->actionName, "tick");
    manager.QueueRemove({&counter, &Counter::Tick});
    manager.QueueRemove({&counter, &Counter::Tick}); // queued once
    manager.FixedUpdate(); // the fixed pass does not apply removals
    manager.Update();
    manager.FixedUpdate();
    // The one entry is from the first FixedUpdate. Update then drops both registrations of the
    // handler before running its frame pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"x"}));
}

TEST(UpdateManager, StaticFacadeUsesInstance) {
    // Drops handlers that earlier code may have left in the shared instance.
    UpdateManager::DestroyInstance();
    int calls = 0;
    UpdateManager::AddHandle([&] { ++calls; });
    UpdateManager::Instance().Update();
    UpdateManager::DestroyInstance(); // a new, empty manager next time
    UpdateManager::Instance().Update();
    EXPECT_EQ(calls, 1);
    UpdateManager::DestroyInstance();
}

} // namespace
