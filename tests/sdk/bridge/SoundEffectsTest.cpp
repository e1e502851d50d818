// The phone's sound-effect player through the dispatch rule.
#include "tests/sdk/SdkTestHost.h"

#include "sdk/bridge/SDKSoundEffects.h"

#include <gtest/gtest.h>

using ZelSDK::SDKSoundEffects;
using SdkTesting::SdkTestHost;

namespace {

TEST(SoundEffects, TheSimulatedPhonePlaysNoneAndAnIgnoredSdkIsNotCalled) {
    SdkTestHost host;
    for (bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        Framework::AppSetting::IsIgnoreSDK = ignored;
        host.platform->ClearRecords();
        // Sound id 0: the game plays the sound itself.
        EXPECT_EQ(SDKSoundEffects::PlayEffect("audio/click", false, 1, 0, 0.8f), 0);
        SDKSoundEffects::PreloadEffect("audio/click,audio/win,");
        EXPECT_EQ(host.platform->CallCount("playEffect"), ignored ? 0 : 1);
        EXPECT_EQ(host.platform->CallCount("preloadEffect"), ignored ? 0 : 1);
        // The volume is logged also while the SDK is ignored.
        const int before = host.Count("调用代理层getEffectsVolume: 结果为:[0.000000]");
        EXPECT_EQ(SDKSoundEffects::GetEffectsVolume(), 0.0f);
        EXPECT_EQ(host.Count("调用代理层getEffectsVolume: 结果为:[0.000000]"), before + 1);
    }
    Framework::AppSetting::IsIgnoreSDK = false;
}

} // namespace
