// The facades on the simulated platform: what reaches the SDK.
#include "tests/sdk/SdkTestHost.h"

#include "data/userdata/GlobalData.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"

#include <gtest/gtest.h>

namespace {

using SdkTesting::SdkTestHost;

// A level state with only the level open to change. Writes of the prompt time are dropped, so it
// reads 0 throughout.
class FixedLevel final : public Proj_vemt::IAdLevelState {
public:
    int CurLevel() const override { return level; }
    int TodayPassLevel() const override { return 0; }
    std::int64_t EvaluateTime() const override { return 0; }
    void SetEvaluateTime(std::int64_t) override {}
    int level = 1;
};

TEST(FacadesOnThePlatform, BannerWaitsForItsLevelAndHidingAlwaysReachesTheSdk) {
    SdkTestHost host;
    auto state = std::make_shared<FixedLevel>();
    auto& ads = Proj_vemt::AdControl::Instance();
    ads.SetLevelState(state);
    // The first number, 3, is the banner level: level 2 is just below it and level 3 just reaches
    // it.
    ads.SetSettingsSource([] { return Proj_vemt::AdLevelSettings{3, 4, 5, 10}; });

    state->level = 2;
    ads.ShowBanner();
    EXPECT_EQ(host.platform->CallCount("showBannerStatic"), 0);
    ads.HideBanner();
    // Hiding is not held back by the level: the call goes through at level 2, though no banner was
    // shown.
    EXPECT_EQ(host.platform->CallCount("hideBannerStatic"), 1);
    state->level = 3;
    ads.ShowBanner();
    EXPECT_EQ(host.platform->CallCount("showBannerStatic"), 1);

    // The facade is a single instance shared with other tests, so the state and settings are taken
    // out again.
    ads.SetLevelState(nullptr);
    ads.SetSettingsSource({});
}

TEST(FacadesOnThePlatform, OnlyTheButtonSoundVibrates) {
    SdkTestHost host;
    // With vibration switched on, a count of 0 for the music comes from the choice of sound and
    // not from the setting.
    Framework::GlobalData::SetVibration(1);
    auto& audio = Proj_vemt::AudioCtrl::Instance();
    audio.PLayClip(Proj_vemt::AudioDefine::bgMusic);
    EXPECT_EQ(host.platform->CallCount("vibrateStatic"), 0);
    audio.PLayClip(Proj_vemt::AudioDefine::btnSound);
    EXPECT_EQ(host.platform->CallCount("vibrateStatic"), 1);
}

} // namespace
