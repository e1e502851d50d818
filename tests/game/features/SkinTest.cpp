// Skins: the head and frame records and controls, the countdown of the skin
// screen across pauses, and the sprite names.
#include "tests/game/features/FeatureTestSupport.h"

#include "game/features/HeadSkinControl.h"
#include "game/features/NewSkinUIControl.h"
#include "game/features/SkinCountdown.h"
#include "game/features/SkinPick.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace Proj_vemt;

namespace {

// Clock values in these tests are in milliseconds, while the countdown itself is in whole seconds.
constexpr std::int64_t Second = 1000;
constexpr std::int64_t DayMs = 86400 * Second;

// ---- the countdown model -------------------------------------------------------------

TEST(SkinCountdownTest, TimeAwayIsSubtractedIn64BitWholeSecondsAndNeverAdded) {
    // Time away is cut to whole seconds before it is subtracted, so 20.999 s takes 20 from 60 and
    // leaves 40. The result stops at 0, and a negative span counts as none. 25 days are
    // 2,160,000,000 ms, more than a signed 32-bit value holds; taken from a 90-day count they must
    // leave 65 days, 5,616,000 s.
    struct Case {
        const char* what;
        int seconds;
        std::int64_t awayMs;
        int left;
    };
    const Case cases[] = {
        {"20 s away", 60, 20 * Second, 40},
        {"a fraction is dropped", 60, 20 * Second + 999, 40},
        {"exactly used up", 60, 60 * Second, 0},
        {"more than the count", 60, 61 * Second, 0},
        {"25 days away (past 32-bit ms)", 3 * 86400 * 30, 25 * DayMs, 3 * 86400 * 30 - 25 * 86400},
        {"60 days away", 60, 60 * DayMs, 0},
        {"clock moved back an hour", 60, -3600 * Second, 60},
    };
    // Only the difference between the two instants matters; this is simply a fixed starting point.
    const std::int64_t pausedAt = 1'798'675'197'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SkinCountdown::RemainingAfter(c.seconds, pausedAt, pausedAt + c.awayMs), c.left);
    }
}

// ---- the control -----------------------------------------------------------------------

class NewSkinUIControlTest : public FeatureTesting::FeatureFixture {
protected:
    // The managers are added here, but OnInit is left to each test, because a first start and a
    // restart are part of what is tested.
    void SetUp() override {
        FeatureFixture::SetUp();
        skinUI = &AddManager<NewSkinUIManager>();
        AddManager<HeadSkinManager>();
        AddManager<HeadFrameSkinManager>();
    }
    void TearDown() override {
        // Some tests have already disposed the control themselves, so OnDispose must accept a
        // second call.
        control.OnDispose();
        FeatureFixture::TearDown();
    }
    // The same instance serves each test of the fixture; a timer or listener left on it would
    // carry over into the next.
    NewSkinUIControl& control = NewSkinUIControl::I();
    NewSkinUIManager* skinUI = nullptr;
};

TEST_F(NewSkinUIControlTest, ACountdownPausedAndResumedLosesTheTimeAwayAndGoesOn) {
    control.OnInit();
    EXPECT_EQ(control.CurTimeCount(), 0); // a first start: idle
    EXPECT_EQ(control.timeCountTimerId, -1);
    control.AddTimeCount(60);
    control.AddTimeCount(10); // ignored while one runs
    EXPECT_EQ(control.CurTimeCount(), 60);
    Pause(true);
    // A pause stops the timer and stores the current time; the resume needs that stored time to
    // work out how long the player was away.
    EXPECT_EQ(control.timeCountTimerId, -1);
    EXPECT_EQ(control.LastTimeSpan(), now);
    now += 20 * Second;
    Pause(false);
    // 60 less the 20 seconds away. The timer is started again for the rest, which the next lines
    // check by letting it run.
    EXPECT_EQ(control.CurTimeCount(), 40);
    ASSERT_NE(control.timeCountTimerId, -1);
    Seconds(5);
    // One second of tolerance, because a tick may fall on either side of the five-second mark.
    EXPECT_NEAR(control.CurTimeCount(), 35, 1);
}

TEST_F(NewSkinUIControlTest, ACountUsedUpWhileAwayOrARestartAfterWeeksEndsIdle) {
    control.OnInit();
    control.AddTimeCount(60);
    Pause(true);
    // 30 days are 2,592,000,000 ms, which would read as -1,702,967,296 in a signed 32-bit span;
    // subtracting that would lengthen the count.
    now += 30 * DayMs; // a 32-bit span would wrap and add time
    control.OnDispose();
    // The saved count and pause time are held by the manager, which disposal of the control leaves
    // in place. OnInit applies the same subtraction as a resume and, with nothing left, starts no
    // timer.
    control.OnInit(); // a restart resumes the saved countdown
    EXPECT_EQ(control.CurTimeCount(), 0);
    EXPECT_EQ(control.timeCountTimerId, -1);
}

TEST_F(NewSkinUIControlTest, AClockMovedBackDoesNotAddTime) {
    control.OnInit();
    control.AddTimeCount(60);
    Pause(true);
    // Now lies an hour before the stored pause time, so the span is negative; it is treated as
    // zero and the count stays at 60.
    now -= 3600 * Second;
    Pause(false);
    EXPECT_EQ(control.CurTimeCount(), 60);
}

TEST_F(NewSkinUIControlTest, AfterDisposalAPauseNoLongerReachesTheControl) {
    control.OnInit();
    control.AddTimeCount(60);
    control.OnDispose();
    // A control that still listened would write the time of the pause here.
    const std::int64_t before = skinUI->data.lastExitTimeSpan;
    Pause(true);
    EXPECT_EQ(skinUI->data.lastExitTimeSpan, before);
}

// ---- head and frame controls ----------------------------------------------------------

TEST_F(NewSkinUIControlTest, AFirstStartUsesTheDefaultHeadAndFrameAndOwnsThem) {
    control.OnInit();
    EXPECT_EQ(control.Heads().CurUseSkinId(), 301);
    EXPECT_EQ(control.Frames().CurUseSkinId(), 401);
    EXPECT_EQ(control.Heads().unlockedSkinIds(), std::vector<int>{301});
    EXPECT_EQ(control.Heads().curSkinName(), "head_01");
    EXPECT_EQ(control.Frames().curSkinName(), "head_frame_01");
    // On a first start the default is the one skin owned, so the locked list is the table less one
    // row.
    EXPECT_EQ(control.Heads().lockedSkinIds.size(), control.Heads().skinConfigs.size() - 1);
    EXPECT_EQ(control.Heads().itemW, 110);
    EXPECT_EQ(control.Frames().itemSpaceW(), 150);
}

TEST_F(NewSkinUIControlTest, SavedRecordsWithoutASkinOrOwnedListAreCompleted) {
    struct Case {
        const char* what;
        const char* saved;
        int inUse;
        std::vector<int> owned;
    };
    // The table default is added to whatever is owned, after the ids already there: {305} becomes
    // {305, 301}. With no list, the skin in use comes first and the default follows, giving {304,
    // 301}.
    const Case cases[] = {
        {"skin 0 becomes the table default", R"({"curUseSkinId":0,"curUnlockSkinIds":[305]})", 301, {305, 301}},
        {"no owned list owns the skin in use", R"({"curUseSkinId":304})", 304, {304, 301}},
        {"unreadable text starts anew", "{broken", 301, {301}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadSkinManager manager;
        Framework::DataManagerPool::Instance().OnRelease();
        // The order matters: the folder is emptied before the case's text is saved, and the text
        // is saved before OnInit reads it.
        Framework::Testing::CleanDataFolder();
        manager.SaveLocalData(c.saved);
        manager.OnInit();
        HeadSkinControl heads(manager);
        EXPECT_EQ(heads.CurUseSkinId(), c.inUse);
        EXPECT_EQ(heads.unlockedSkinIds(), c.owned);
    }
}

TEST_F(NewSkinUIControlTest, UseSkinTellsEachListenerOnceInOrderAndTheRankRowsSeeTheNewSkin) {
    control.OnInit();
    struct Listener {
        std::vector<std::string>* calls;
        const char* name;
        void Heard() { calls->push_back(name); }
    };
    std::vector<std::string> calls;
    Listener first{&calls, "first"}, second{&calls, "second"};
    HeadSkinControl& heads = control.Heads();
    heads.AddRefreshSkinAction({&first, &Listener::Heard});
    heads.AddRefreshSkinAction({&second, &Listener::Heard});
    // An action equals another when both object and method match, so this third add repeats the
    // first and must not make it heard twice. The second listener has the same method but another
    // object, so it counts separately.
    heads.AddRefreshSkinAction({&first, &Listener::Heard});
    heads.UseSkin(305);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(heads.curSkinName(), "head_05");
    // A newly built action is enough to remove the stored one, since they are compared by value.
    // After that, skin 306 reaches only the second listener.
    heads.RemoveRefreshSkinAction({&first, &Listener::Heard});
    heads.UseSkin(306);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(NewSkinUIControlTest, UnlockAllSkinOwnsEveryRow) {
    control.OnInit();
    HeadFrameSkinControl& frames = control.Frames();
    EXPECT_FALSE(frames.isUnlockAll());
    // Unlocking must update both sides: the owned ids, and the locked list, which has to end up
    // empty.
    frames.UnlockAllSkin();
    EXPECT_TRUE(frames.isUnlockAll());
    EXPECT_TRUE(frames.lockedSkinIds.empty());
}

// A head kind that records what it is asked to grant.
class GrantingHeads : public HeadSkinControl {
public:
    using HeadSkinControl::HeadSkinControl;
    std::vector<int> granted;
    int callbacks = 0;

protected:
    // Records the id and does not call the base, so nothing becomes owned. That separates the
    // drawing of a skin from the granting of it. The callback is counted, not called.
    void UnlockSkin(int id, SpriteCallback callback) override {
        granted.push_back(id);
        if (callback) ++callbacks;
    }
};

TEST_F(NewSkinUIControlTest, RandomUnlockOneSkinTakesEachLockedSkinOnceAndThenNothing) {
    // A control of its own over the manager already in the pool; its locked list is filled by
    // construction, without OnInit.
    GrantingHeads heads(*Framework::DataManagerPool::Instance().GetModel<HeadSkinManager>());
    // Copies, because the draws below take ids out of the control's own list.
    const std::vector<int> locked = heads.lockedSkinIds;
    const std::vector<int> owned = heads.unlockedSkinIds();
    ASSERT_FALSE(locked.empty());
    // Two draws more than there are locked skins, to show that an empty list grants nothing and
    // calls nobody.
    for (std::size_t k = 0; k < locked.size() + 2; ++k) heads.RandomUnlockOneSkin([](std::shared_ptr<Kelvo::Sprite>) {});
    EXPECT_TRUE(heads.lockedSkinIds.empty());
    std::vector<int> granted = heads.granted, expected = locked;
    // The draw order is random, so both lists are sorted before they are compared; a repeated or
    // missing id would still show.
    std::sort(granted.begin(), granted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(granted, expected) << "every locked id once, none twice, none owned";
    EXPECT_EQ(heads.callbacks, static_cast<int>(locked.size())) << "the callback goes along with the id";
    EXPECT_EQ(heads.unlockedSkinIds(), owned) << "a head is granted by its kind, not here";
    EXPECT_EQ(heads.CheckRandomIsCanUnlock({}), NewSkinConst::UnlockResult::Success);
}

// A skin table without the default skins: the row in use falls back to the
// kind's default, then the table's default, then the first row.
TEST(SkinRowTest, ASkinMissingFromTheTableFallsBackInsteadOfReadingNothing) {
    // Builds a row with just the fields set here; the picture index is the last two digits of the
    // id, so 305 gives 5.
    auto row = [](int id, int unlockType, int unlockParam) {
        NewSkinConfig config;
        config.id = id;
        config.skinType = 4;
        config.unlockType = unlockType;
        config.unlockParam = unlockParam;
        config.resIndex = id % 100;
        return config;
    };
    const ConfigMgr::SkinTable withDefault{{301, row(301, 0, 0)}, {305, row(305, 0, 500)}};
    // Has no 301, but 304 opens at level 1 and so counts as the table's default. It is chosen
    // although 303 stands before it, since 303 has a price.
    const ConfigMgr::SkinTable tableDefaultOnly{{303, row(303, 0, 300)}, {304, row(304, 1, 1)}};
    // Neither row is free or open at level 1, so only the last resort is left: the first row, 307.
    const ConfigMgr::SkinTable noDefault{{307, row(307, 0, 300)}, {308, row(308, 0, 900)}};
    struct Case {
        const char* what;
        const ConfigMgr::SkinTable* rows;
        int id;
        int shown;
    };
    const Case cases[] = {
        {"its own row", &withDefault, 305, 305},
        {"the kind's default 301", &withDefault, 399, 301},
        {"the table's free or level-1 skin", &tableDefaultOnly, 301, 304},
        {"the first row", &noDefault, 301, 307},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third argument is the kind's default, tried when the wanted id has no row. For 399
        // in the first table that gives 301.
        const NewSkinConfig* shown = SkinRow(*c.rows, c.id, 301);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->id, c.shown);
    }
    // An empty table has no row to fall back on, so null is a possible result and callers have to
    // check for it.
    EXPECT_EQ(SkinRow({}, 301, 301), nullptr);
}

TEST(NewSkinConstTest, SpriteAndImageNames) {
    using namespace NewSkinConst;
    // Numbers are padded to two digits, as the files are named. For a ball, a second number of -1
    // leaves the suffix off, while 1 adds "_01".
    const std::pair<std::string, std::string> names[] = {
        {GetHeadName(3), "head_03"},
        {GetHeadFrameName(12), "head_frame_12"},
        {GetBallName(2, -1), "ball02"},
        {GetBallName(2, 1), "ball02_01"},
        {GetTapName(4, true), "tap04_01"},
        {GetLevelItemName(5, true), "selectLv_05"},
        {GetSkinIconBgName(7, false), "SkinImgs/skinIconBg07_02.png"},
        {GetCupPlatName(1), "SkinImgs/cupPlat_01.png"},
    };
    for (const auto& [made, expected] : names) EXPECT_EQ(made, expected);
}

TEST(NewSkinControlFactoryTest, OnlyHeadsAndFramesHaveAControl) {
    HeadSkinManager heads;
    HeadFrameSkinManager frames;
    using NewSkinConst::SkinType;
    // A kind without a control gives null, not an error.
    EXPECT_EQ(NewSkinControlFactory<HeadSkinData>::CreateSkinControl(SkinType::ballSkin, heads, frames), nullptr);
    // The data type of the factory and the skin kind asked for must agree: head data with the
    // frame kind gives null, and frame data with the same kind gives a control.
    EXPECT_EQ(NewSkinControlFactory<HeadSkinData>::CreateSkinControl(SkinType::headFramSkin, heads, frames), nullptr);
    EXPECT_NE(NewSkinControlFactory<HeadFrameSkinData>::CreateSkinControl(SkinType::headFramSkin, heads, frames), nullptr);
}


// ---- a tap on a skin of the skin panel --------------------------------------------------

TEST(SkinPickTest, OwnedSkinsAreWornCoinSkinsBoughtAndLevelSkinsOpened) {
    using Outcome = SkinPick::Outcome;
    auto skin = [](int id, NewSkinConst::UnlockType unlock, int param) {
        NewSkinConfig row;
        row.id = id;
        row.skinType = static_cast<int>(NewSkinConst::SkinType::headSkin);
        row.unlockType = static_cast<int>(unlock);
        row.unlockParam = param;
        return row;
    };
    const NewSkinConfig coin = skin(302, NewSkinConst::UnlockType::Coin, 300);
    const NewSkinConfig level = skin(309, NewSkinConst::UnlockType::Level, 10);
    // The rows are held by reference, so coin and level must outlive this table. The price is
    // reported both when the skin is bought and when gold falls short (299 against 300), and is 0
    // otherwise. Ownership is looked at first, so an owned coin skin costs nothing even with 0
    // gold. A level skin ignores gold: 99,999 does not open it at level 9.
    struct Case {
        const char* what;
        const NewSkinConfig& row;
        bool owned;
        std::int64_t gold;
        int playerLevel;
        Outcome outcome;
        int price;
    } cases[] = {
        {"owned: worn, nothing paid", coin, true, 0, 1, Outcome::Use, 0},
        {"exactly the price buys it", coin, false, 300, 1, Outcome::Buy, 300},
        {"one short of the price", coin, false, 299, 1, Outcome::GoldNotEnough, 300},
        {"far more gold than 32 bits", coin, false, 5'000'000'000LL, 1, Outcome::Buy, 300},
        {"the level reached opens it", level, false, 0, 10, Outcome::Unlock, 0},
        {"a level short", level, false, 99'999, 9, Outcome::LevelTooLow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SkinPick pick = SkinPick::Decide(c.row, c.owned, c.gold, c.playerLevel);
        EXPECT_EQ(pick.outcome, c.outcome);
        EXPECT_EQ(pick.price, c.price);
    }
    // The second argument is the id in use and the third says whether the row is owned. Skin 302
    // is selected when it is the one in use; with 301 in use it shows as unlocked if owned and
    // locked if not.
    EXPECT_EQ(SkinPick::StateOf(coin, 302, true), NewSkinConst::SkinItemState::Select);
    EXPECT_EQ(SkinPick::StateOf(coin, 301, true), NewSkinConst::SkinItemState::Unlock);
    EXPECT_EQ(SkinPick::StateOf(coin, 301, false), NewSkinConst::SkinItemState::Lock);
}

} // namespace
