// Small rules of start-up that need no content: each module is started once
// although both entries start the registry, and the level row a debug jump
// plays.
#include "boot/ProcedureStarGame.h"
#include "boot/GameControls.h"
#include "framework/module/GameFrameEntry.h"
#include "tests/game/level/LevelTestSupport.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Framework::GameFrameEntry;

struct CountingModule : Framework::GameFrameModule {
    static constexpr const char* TypeName = "Framework.BootTestCountingModule";
    const char* ModuleTypeName() const override { return TypeName; }
    // Completes at once, so the module never waits on later updates to be initialised.
    void OnModuleInit(const Framework::EventArgs&) override { CompleteInit(); }
    void OnModuleStart() override { ++starts; }
    void OnModuleUpdate(float, float) override {}
    void OnModuleShutdown() override {}
    int starts = 0;
};
inline const bool kCountingModuleRegistered = GameFrameEntry::RegisterModuleType<CountingModule>();

TEST(RegistryStart, EachModuleStartsOnceInItsLife) {
    GameFrameEntry::ResetForTests();
    // Registered again after the reset, so the test does not rely on the static registration above
    // still being in place.
    GameFrameEntry::RegisterModuleType<CountingModule>();
    auto& module = GameFrameEntry::GetModule<CountingModule>();
    GameFrameEntry::Start(); // the boot scene
    GameFrameEntry::Start(); // the entry component
    EXPECT_EQ(module.starts, 1);
    // The old module's count is read before this point. Afterwards only the newly fetched module
    // is used.
    GameFrameEntry::Shutdown();
    auto& next = GameFrameEntry::GetModule<CountingModule>();
    GameFrameEntry::Start();
    EXPECT_EQ(next.starts, 1) << "a module made after a shutdown is new";
    GameFrameEntry::ResetForTests();
}

TEST(DebugJump, LevelRowByTheLoopRule) {
    struct Case {
        int n, levels, loop, row;
    };
    // With 50 levels, 7 and 50 keep their own row. Above that the remainder counts: 120 leaves 20,
    // 100 leaves 0 and gives row 50, and 51 leaves 1 and gives the loop row 21. With 0 levels, 5
    // stays 5 and 1 becomes 21.
    const Case cases[] = {
        {7, 50, 21, 7},    {50, 50, 21, 50}, {51, 50, 21, 21}, {100, 50, 21, 50},
        {120, 50, 21, 20}, {1, 0, 21, 21},   {5, 0, 21, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " of " + std::to_string(c.levels));
        EXPECT_EQ(Proj_vemt::Procedure::ProcedureStarGame::JumpLevelRow(c.n, c.levels, c.loop), c.row);
    }
}

class DebugJumpTest : public LevelTesting::LevelFixture {};

TEST_F(DebugJumpTest, TheJumpRefusesWhatIsNoLevelOfTheTable) {
    // Both levels start at 5, a value that no refused jump asks for, so any change shows.
    level.SetCurLevel(5);
    level.SetConfigLevel(5);
    for (int n : {0, -1, std::numeric_limits<int>::max(), Proj_vemt::LevelControl::MaxLevel + 1}) {
        SCOPED_TRACE(n);
        Proj_vemt::GameControls::JumpToLevel(n);
        EXPECT_EQ(level.CurLevel(), 5);
        EXPECT_EQ(level.configLevel(), 5);
    }
    // One error for each of the four refused numbers.
    EXPECT_EQ(bundle->ErrorsWith("is no level of the table"), 4);
    // A valid jump must still move both levels, otherwise a jump that refused everything would
    // pass.
    Proj_vemt::GameControls::JumpToLevel(3);
    EXPECT_EQ(level.CurLevel(), 3);
    EXPECT_EQ(level.configLevel(), 3);
}

} // namespace
