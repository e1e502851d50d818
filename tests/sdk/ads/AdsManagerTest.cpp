/*
 * Runs the ad manager on a simulated phone whose overlay parks the finish callback of a video, so
 * the test decides when and how it ends. A video request passes ShowVide, waits a short delay,
 * reaches the platform and lands in videos; Finish answers it, and a frame later the caller's
 * recorder holds the result as text. Interstitials close at once in this overlay, so their tests
 * watch time scale, input and callbacks over the following frames. Time scale and the package flag
 * are shared beyond one test, and tests that change them must take care of that.
 */
#include "tests/sdk/SdkTestHost.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "platform/phone/IPlatformOverlay.h"

#include <gtest/gtest.h>

using namespace ZelSDK;
using SdkTesting::SdkTestHost;

namespace {

// An overlay that holds each video until the test lets the player finish it.
class HeldVideos final : public Platform::IPlatformOverlay {
public:
    // Not owned. The vector belongs to the fixture, so the test can still reach the callbacks
    // after the overlay itself has been handed to the platform.
    std::vector<std::function<void(bool)>>* pending;
    explicit HeldVideos(std::vector<std::function<void(bool)>>* videos) : pending(videos) {}
    void ShowToast(const std::string&) override {}
    void ShowVideo(int, std::function<void(bool)> done) override { pending->push_back(std::move(done)); }
    // Calls closed before returning, so the close report can reach the manager while its show call
    // is still running.
    void ShowInterstitial(const std::string&, std::function<void()> closed) override { closed(); }
    void ShowExitDialog(std::function<void(bool)> answer) override { answer(false); }
    void SetBannerVisible(bool, int) override {}
    void Vibrate(std::int64_t, int) override {}
};

class AdsManagerTest : public ::testing::Test {
protected:
    // The constructor body runs after all members exist, so the address of videos is valid
    // although it is declared below host.
    AdsManagerTest() { host.platform->SetOverlay(std::make_unique<HeldVideos>(&videos)); }
    AdsManager& ads() { return *AdsManager::Instance(); }
    // Makes one string of caller, flag and outcome, so a comparison of answers also checks their
    // order. The flag text is one lower than the enumerator's number: Flag3 asked by "a" and
    // watched gives "a:2:ok".
    AdsManager::VideoCallBack Recorder(const std::string& who) {
        return [this, who](const std::string& flag, bool success) {
            answers.push_back(who + ":" + flag + ":" + (success ? "ok" : "fail"));
        };
    }
    // Ends the oldest open video. The callback is removed from the list before it runs, so a new
    // video started from inside it cannot upset the list. With no open video the assertion leaves
    // this helper only, and the test body goes on.
    void Finish(bool watched) {
        ASSERT_FALSE(videos.empty());
        auto done = videos.front();
        videos.erase(videos.begin());
        done(watched);
    }

    SdkTestHost host;
    std::vector<std::function<void(bool)>> videos;
    std::vector<std::string> answers;
};

TEST_F(AdsManagerTest, AWatchedVideoAnswersItsCallerOnce) {
    std::vector<bool> playEvents;
    Framework::MsgDispatcher::AddEventListener("GF_AdsPlayCallBack", [&](const Framework::EventArgs* args) {
        playEvents.push_back(args->at(0).Get<bool>());
    });
    ads().ShowVide(VideFlag::Flag3, Recorder("a"));
    host.Seconds(0.1);
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 0); // after the 0.2 s delay
    // Makes 0.3 s in total, past the 0.2 s delay, so the request has now reached the overlay.
    host.Seconds(0.2);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(Framework::GlobalData::IsLookVideo);
    Finish(true);
    // The platform's answer needs a frame before it reaches the caller.
    host.Frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"a:2:ok"});
    EXPECT_EQ(playEvents, std::vector<bool>{true});
    EXPECT_FALSE(Framework::GlobalData::IsLookVideo);

    // The same answer again, and an answer of another kind: nobody is rewarded twice.
    ads().afterVideo(R"({"videoFlag":"2","result":"0"})");
    ads().afterVideo(R"({"videoFlag":"0","result":"0"})");
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(playEvents.size(), 1u);
}

TEST_F(AdsManagerTest, ARefusedRequestKeepsTheFirstCallbackAndHearsFalse) {
    ads().ShowVide(VideFlag::Flag1, Recorder("first"));
    host.Seconds(1);
    ads().ShowVide(VideFlag::Flag2, Recorder("second")); // inside the 4 s lock
    // The refused caller hears its failure at once, without a frame in between, and the pending
    // callback of "first" stays in place.
    EXPECT_EQ(answers, std::vector<std::string>{"second:1:fail"});
    Finish(true);
    host.Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"second:1:fail", "first:0:ok"}));
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 1);

    // 1 s before and 3.1 s now exceed the 4 s lock, which runs from the first request. Finishing
    // the video in between did not lift it.
    host.Seconds(3.1); // the lock is over
    ads().ShowVide(VideFlag::Flag2, Recorder("third"));
    host.Seconds(0.3);
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 2);
}

TEST_F(AdsManagerTest, AVideoWithoutAnswerTimesOutAsAFailure) {
    ads().VideoAnswerTimeout = 10;
    ads().ShowVide(VideFlag::Flag1, Recorder("a"));
    host.Seconds(5);
    // At 5 s the 4 s lock is over, so this refusal comes from the unanswered video alone. Six
    // seconds later the clock stands at 11 s, past the timeout of 10, and "a" fails too; hence "b"
    // stands first in the list.
    ads().ShowVide(VideFlag::Flag1, Recorder("b")); // still in flight after the lock
    host.Seconds(6);
    EXPECT_EQ(answers, (std::vector<std::string>{"b:0:fail", "a:0:fail"}));
    EXPECT_FALSE(Framework::GlobalData::IsLookVideo);
    Finish(true); // the platform's late answer reaches nobody
    host.Frames(1);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AdsManagerTest, VersionPackageAndSkippedVideosSucceedWithoutTheAd) {
    Framework::AppSetting::IsVersionPackage = true;
    ads().ShowVide(VideFlag::Flag1, Recorder("a"));
    host.Seconds(0.3);
    // Comes about 0.3 s after the first request and would fall within the 4 s lock of a real
    // video.
    ads().ShowVide(VideFlag::Flag2, Recorder("b")); // the lock is lifted at once
    host.Seconds(0.3);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:0:ok", "b:1:ok"}));
    EXPECT_EQ(host.platform->CallCount("showVideoStatic"), 0);
    // The flag is static and would otherwise make videos succeed without an ad in later tests.
    Framework::AppSetting::IsVersionPackage = false;
}

TEST_F(AdsManagerTest, InterstitialPauseRestoresThePreviousTimeScale) {
    // A value other than 1 shows that the earlier scale is restored and not simply set to normal
    // speed.
    Kelvo::Time::setTimeScale(0.5f);
    auto* events = Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    host.Frames(1);
    ads().ShowInterst(true);
    EXPECT_EQ(host.platform->CallCount("showInterstitialStatic"), 1);
    host.Frames(1);
    EXPECT_EQ(Kelvo::Time::timeScale(), 0.0f);
    EXPECT_EQ(Kelvo::EventSystem::current(), nullptr);
    // Time scale is 0 during this wait and the pause still ends, so its length cannot be measured
    // in scaled time.
    host.Seconds(0.6);
    EXPECT_EQ(Kelvo::Time::timeScale(), 0.5f);
    EXPECT_EQ(Kelvo::EventSystem::current(), events);
    Kelvo::Object::Destroy(events->sceneObject());
}

// The pause gives input back only when it took it: input that was off before
// the ad, or that the game turned off while it showed, stays off after it.
TEST_F(AdsManagerTest, InterstitialPauseLeavesInputAsTheGameLeftIt) {
    struct Case {
        const char* name;
        bool offBefore;
        bool offMeanwhile;
    };
    const Case cases[] = {
        {"on throughout", false, false},
        {"off before the ad", true, false},
        {"turned off while the ad shows", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Kelvo::SceneObject::Create("EventSystem");
        auto* events = object->AddComponent<Kelvo::EventSystem>();
        // Must happen before the ad, so that the pause finds input already off and has nothing to
        // take.
        object->SetActive(!c.offBefore);
        host.Frames(1);
        ads().ShowInterst(true);
        host.Frames(1);
        // Holds in all three cases: while the ad shows there is no input, whoever turned it off.
        EXPECT_EQ(Kelvo::EventSystem::current(), nullptr);
        // The game turns the object off while the pause is already holding input back. The end of
        // the pause has to respect this and not switch it on again.
        if (c.offMeanwhile) object->SetActive(false);
        host.Seconds(0.6);
        // Input is expected back only if the game left it alone both times. For the third case
        // that is true && false, so no current event system and an inactive object.
        const bool inputOn = !c.offBefore && !c.offMeanwhile;
        EXPECT_EQ(Kelvo::EventSystem::current(), inputOn ? events : nullptr);
        EXPECT_EQ(object->activeSelf(), inputOn);
        Kelvo::Object::Destroy(object);
        // Lets the destruction take effect, so the next case does not start with this event system
        // still present.
        host.Frames(1);
    }
}

TEST_F(AdsManagerTest, InterstitialPauseKeepsATimeScaleTheGameSetMeanwhile) {
    Kelvo::Time::setTimeScale(1.0f);
    ads().ShowInterst(true);
    host.Frames(1);
    ASSERT_EQ(Kelvo::Time::timeScale(), 0.0f);
    // The pause may restore 1 only while its own 0 is still in force. A value the game set in the
    // meantime wins, so 0.25 must survive the end of the pause.
    Kelvo::Time::setTimeScale(0.25f); // the game's own slow motion while the ad shows
    host.Seconds(0.6);
    EXPECT_EQ(Kelvo::Time::timeScale(), 0.25f);
    Kelvo::Time::setTimeScale(1.0f);
}

// The same call sets the scale to 0 within a frame when an ad is ready. If it paused without one,
// the game would stand still for an ad that does not show.
TEST_F(AdsManagerTest, NoReadyInterstitialMeansNoPause) {
    Kelvo::Time::setTimeScale(1.0f);
    host.platform->state().interstitialReady = false;
    ads().ShowInterst(true);
    host.Frames(2);
    EXPECT_EQ(Kelvo::Time::timeScale(), 1.0f);
    host.platform->state().interstitialReady = true;
}

TEST_F(AdsManagerTest, InterstitialGateWaitsForTheFirstShowTime) {
    int gatePassed = 0;
    Framework::MsgDispatcher::AddEventListener("GF_ShowInterst", [&](const Framework::EventArgs*) { ++gatePassed; });
    std::vector<bool> opened;
    int closed = 0;
    ads().AddInterstPlayCallBack([&](bool result) { opened.push_back(result); });
    ads().AddInterstCloseCallBack([&] { ++closed; });
    // A first show time of 1000 keeps the gate shut, which the log records as False and which
    // sends no event; 0 opens it.
    ads().SetFirstInterstTimes(1000);
    ads().ShowInterstNew("level_end", false);
    EXPECT_EQ(gatePassed, 0);
    EXPECT_EQ(host.Count("是否显示插屏[False]"), 1);
    ads().SetFirstInterstTimes(0);
    EXPECT_TRUE(ads().IsCanShowInters()); // asking passes the gate too
    ads().ShowInterstNew("level_end", false);
    host.Frames(1);
    // Two passes: one from the IsCanShowInters question and one from the show call. The refused
    // first attempt adds none.
    EXPECT_EQ(gatePassed, 2);
    EXPECT_EQ(opened, std::vector<bool>{true});
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsManagerTest, RemovedAdsStopTheBannerAndInterstitials) {
    // Drops what start-up has recorded, so the counts below belong to this test.
    host.platform->ClearRecords();
    ads().SetRemoveAds_M();
    // The second call finds ads already removed and must not save the cache again.
    ads().SetRemoveAds_M();
    EXPECT_EQ(host.Count("缓存SDK数据:"), 1); // the cache is saved once
    EXPECT_EQ(ads().GetRemoveAdsState_Override(), 1);
    ads().ShowBanner(1, true);
    // Hiding still goes through to the platform after ads are removed, while showing is stopped
    // before it. A banner already on screen can therefore be taken down.
    ads().HideBanner();
    EXPECT_EQ(host.platform->CallCount("showBannerStatic"), 0);
    EXPECT_EQ(host.platform->CallCount("hideBannerStatic"), 1);
    EXPECT_FALSE(ads().IsCanShowInters());
    ads().SetRestoreAdsStatic_Override();
    EXPECT_EQ(ads().GetRemoveAdsState_Override(), 0);
}

TEST_F(AdsManagerTest, ButtonStatusReachesBoundButtonsOnlyInDesignModeZero) {
    std::vector<std::string> statuses;
    Framework::MsgDispatcher::AddEventListener("VideoButtonStatus", [&](const Framework::EventArgs* args) {
        statuses.push_back(args->at(0).ToString());
    });
    host.platform->SetVideoAvailability(false, "1");
    host.Frames(1);
    EXPECT_EQ(statuses, std::vector<std::string>{"1"});
    EXPECT_FALSE(ZelSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false));

    host.platform->state().designMode = 1;
    // Asked after the phone's state has changed, so the manager knows of mode 1 before the next
    // status arrives.
    ZelSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::DesignMode, true);
    host.platform->SetVideoAvailability(true, "2");
    host.Frames(1);
    // The second status is held back in mode 1, so the list still has the one entry from mode 0.
    EXPECT_EQ(statuses.size(), 1u);
}

} // namespace
