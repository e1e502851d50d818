// The sign-in control in a running game: the day counted at start, at each
// return to focus and at midnight while the game stays open; claims and the
// refresh event.
#include "tests/game/features/FeatureTestSupport.h"

#include "game/features/SignInActivityControl.h"

using namespace Proj_vemt;

namespace {

class SignInActivityControlTest : public FeatureTesting::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        AddManager<SignInActivityManager>();
        Record("RefreshSignInUI");
    }
    void TearDown() override {
        control.OnDispose();
        FeatureFixture::TearDown();
    }
    SignInActivityControl& control = SignInActivityControl::I();
};

TEST_F(SignInActivityControlTest, AGameLeftOpenPastMidnightCountsTheNewDay) {
    control.OnInit();
    EXPECT_EQ(control.SignInDayNum(), 1);
    ASSERT_NE(control.dayTimer.dayTimerId, -1); // started at initialisation, not at the first resume
    Seconds(2);
    EXPECT_EQ(control.SignInDayNum(), 1);
    Seconds(3);
    EXPECT_EQ(control.SignInDayNum(), 2);
    EXPECT_EQ(control.CurReceiveState()[1], SignInActivityData::Claimable);
    EXPECT_GE(Sent("RefreshSignInUI"), 1);
    EXPECT_GT(control.dayTimer.remainingDayTime, 86400 - 5);
}

TEST_F(SignInActivityControlTest, AReturnToFocusOnALaterDayCountsItAndAPauseDoesNot) {
    control.OnInit();
    now += 3LL * 86400 * 1000; // away three days: one more counted day
    Pause(true);
    EXPECT_EQ(control.SignInDayNum(), 1);
    Pause(false);
    EXPECT_EQ(control.SignInDayNum(), 2);
    EXPECT_TRUE(control.GetHasRewardCanReceive());
}

TEST_F(SignInActivityControlTest, AClaimSendsTheRefreshOnceAndASecondClaimNothing) {
    control.OnInit();
    events.clear();
    control.AfterReceiveDayReward(1);
    control.AfterReceiveDayReward(1);
    EXPECT_EQ(Sent("RefreshSignInUI"), 1);
    EXPECT_EQ(control.GetDayReceiveStateByIdx(0), SignInActivityData::Claimed);
    EXPECT_FALSE(control.GetHasRewardCanReceive());
}

TEST_F(SignInActivityControlTest, AfterDisposalAPauseNoLongerReachesTheControl) {
    control.OnInit();
    control.OnDispose();
    now += 86400LL * 1000;
    Pause(false);
    control.OnInit(); // same day as the resume would have seen: counted once here
    EXPECT_EQ(control.SignInDayNum(), 2);
}

} // namespace
