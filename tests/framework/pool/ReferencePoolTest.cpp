/*
 * Follows objects through the static reference pool and checks its bookkeeping: reuse after
 * clearing, counts per type, the order of the pools and the strict check. The sample types live in
 * a named namespace because the pool reports that name as part of the type. All state is static,
 * so the fixture empties the pools and turns the strict check off around each test.
 */
#include "framework/core/FrameworkException.h"
#include "framework/pool/ReferencePool.h"

#include <gtest/gtest.h>

#include <string>

using namespace Framework;

namespace PoolSamples {

struct Note : IReference {
    std::string text;
    // Called on the way back into the pool; it is what keeps "left over" from reaching the next
    // user.
    void Clear() override { text.clear(); }
};
struct Mark : IReference {
    int value = 0;
    void Clear() override { value = 0; }
};
// Adds nothing but a distinct type, which is enough to get a pool separate from that of Mark.
struct LoudMark : Mark {};

} // namespace PoolSamples

namespace {

using PoolSamples::LoudMark;
using PoolSamples::Mark;
using PoolSamples::Note;

class ReferencePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReferencePool::ClearAll();
        ReferencePool::SetEnableStrictCheck(false);
    }
    // Leaves empty pools and the check switched off for whichever test runs next in the process.
    void TearDown() override { SetUp(); }
    // A missing pool is recorded as a failure and a default record returned, so the calling test
    // runs on to its other checks.
    static ReferencePoolInfo InfoOf(const std::string& name) {
        for (const auto& info : ReferencePool::GetAllReferencePoolInfos())
            if (info.Type.Name == name) return info;
        ADD_FAILURE() << "no pool for " << name;
        return {};
    }
};

TEST_F(ReferencePoolTest, ReleasedObjectsComeBackClearedAndEveryMoveIsCounted) {
    auto note = ReferencePool::Acquire<Note>();
    note->text = "left over";
    Note* address = note.get();
    ReferencePool::Release(std::move(note));
    auto again = ReferencePool::Acquire<Note>();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->text.empty());
    auto second = ReferencePool::Acquire<Note>(); // the pool is empty: a new one
    EXPECT_NE(second.get(), address);

    ReferencePool::Add<Note>(3);
    ReferencePool::Remove<Note>(5); // only three wait
    // Three acquires (the new note, its reuse and the second one) less one release leave 2 in use.
    // Three were added and, of the five asked for, three removed, so none wait.
    const ReferencePoolInfo info = InfoOf("Note");
    EXPECT_EQ(info.Type.FullName, "PoolSamples::Note");
    EXPECT_EQ(info.Type.Assembly, "PoolSamples");
    EXPECT_EQ(info.UnusedReferenceCount, 0);
    EXPECT_EQ(info.UsingReferenceCount, 2);
    EXPECT_EQ(info.AcquireReferenceCount, 3);
    EXPECT_EQ(info.ReleaseReferenceCount, 1);
    EXPECT_EQ(info.AddReferenceCount, 3);
    EXPECT_EQ(info.RemoveReferenceCount, 3);
}

TEST_F(ReferencePoolTest, PoolsAreListedPerTypeInOrderOfFirstUse) {
    auto mark = ReferencePool::Acquire<Mark>();
    // Adding counts as first use just as acquiring does, which puts Note second in the list.
    ReferencePool::Add<Note>(1);
    auto loud = ReferencePool::Acquire<LoudMark>();
    // The reset deletes the Mark held so far and puts the LoudMark behind a pointer to its base.
    // Release must therefore look at the object's real type, not at the pointer's.
    mark.reset(loud.release());
    ReferencePool::Release(std::move(mark)); // goes to the pool of its real type
    EXPECT_EQ(ReferencePool::Count(), 3);
    const auto infos = ReferencePool::GetAllReferencePoolInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Type.Name, "Mark");
    EXPECT_EQ(infos[1].Type.Name, "Note");
    EXPECT_EQ(infos[2].Type.Name, "LoudMark");
    EXPECT_EQ(infos[2].UnusedReferenceCount, 1);
    EXPECT_EQ(infos[2].UsingReferenceCount, 0);
    EXPECT_EQ(infos[0].UsingReferenceCount, 1); // its Mark was lost outside the pool
}

TEST_F(ReferencePoolTest, StrictCheckRefusesObjectsThePoolDidNotHandOut) {
    // Null is refused even while the strict check is off.
    EXPECT_THROW(ReferencePool::Release(nullptr), FrameworkException);
    ReferencePool::Release(std::make_unique<Note>()); // accepted without the check
    EXPECT_EQ(InfoOf("Note").UnusedReferenceCount, 1);

    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_TRUE(ReferencePool::EnableStrictCheck());
    EXPECT_THROW(ReferencePool::Release(std::make_unique<Note>()), FrameworkException);
    // Takes the note accepted earlier, so it now counts as handed out and its return passes the
    // check.
    auto taken = ReferencePool::Acquire<Note>();
    EXPECT_NO_THROW(ReferencePool::Release(std::move(taken)));
    EXPECT_EQ(InfoOf("Note").UnusedReferenceCount, 1);
    // Zero, so the object released without having been acquired did not push the count below that.
    EXPECT_EQ(InfoOf("Note").UsingReferenceCount, 0);
}

} // namespace
