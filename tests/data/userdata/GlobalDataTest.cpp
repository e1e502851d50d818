/*
 * Checks the player's stored values: their defaults, the keys they are saved under, and the
 * notices sent when the user or the day changes. GlobalData writes through to UserDataPrefs, while
 * SdkFacts supplies outside facts and receives login changes, and MsgDispatcher carries the
 * new-day event. All of these are static, so the fixture resets them around each test.
 */
#include "framework/event/MsgDispatcher.h"
#include "data/settings/AppSetting.h"
#include "data/settings/SdkFacts.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Framework {
namespace {

class GlobalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CleanDataFolder();
        UserDataPrefs::Release();
        UserDataPrefs::OnInit();
        SdkFacts::Current() = SdkFacts{};
        AppSetting::IsVersionPackage = false;
        MsgDispatcher::ClearEvent();
    }
    void TearDown() override {
        // Listeners and facts set by a test refer to locals of its body, so they must be gone
        // before other code can call them.
        MsgDispatcher::ClearEvent();
        SdkFacts::Current() = SdkFacts{};
    }
};

TEST_F(GlobalDataTest, FreshInstallDefaults) {
    EXPECT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    EXPECT_EQ(GlobalData::Vibration(), 0);
    // Unlike the zero defaults below, -1 keeps an install with no record distinct from one that
    // recorded day 0.
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), -1);
    EXPECT_EQ(GlobalData::LoginUserID(), "");
    for (int value : {GlobalData::Day(), GlobalData::IsFirstStart(), GlobalData::IsShowEvaluate(),
                      GlobalData::ShowEvaluateUICount(), GlobalData::NoticeCount(), GlobalData::IDFAIsOpen(),
                      GlobalData::IDFAReceiveAward(), GlobalData::IsSynLocalData(), GlobalData::ClickUserProtocol(),
                      GlobalData::CommonGold()})
        EXPECT_EQ(value, 0);
}

TEST_F(GlobalDataTest, PropertiesUseTheirKeys) {
    struct Case {
        const char* key;
        std::function<void()> set;
        bool isText;
    };
    // These keys name data already saved on devices, so changing one would lose the old value.
    // They do not always match the setter: SetIsFirstStart writes GF_FirstStart.
    const Case cases[] = {
        {"SoundGameVolume", [] { GlobalData::SetSoundGameVolume(0.25f); }, false},
        {"MusicGameVolume", [] { GlobalData::SetMusicGameVolume(0.25f); }, false},
        {"GF_Vibration", [] { GlobalData::SetVibration(1); }, false},
        {"Day", [] { GlobalData::SetDay(4); }, false},
        {"GF_FirstStart", [] { GlobalData::SetIsFirstStart(1); }, false},
        {"GF_LastShowEvaluateUIDay", [] { GlobalData::SetLastShowEvaluateUIDay(2); }, false},
        {"GF_ReceiveAward", [] { GlobalData::SetIDFAReceiveAward(1); }, false},
        {"GF_IDFATouchtime", [] { GlobalData::SetIDFATouchtime("t"); }, true},
        {"GF_NoticeTouchtime", [] { GlobalData::SetNoticeTouchtime("t"); }, true},
        {"GF_DodeZazuMainGame", [] { GlobalData::SetDodeZazuMainGame("g"); }, true},
        {"GF_LoginUserID", [] { GlobalData::SetLoginUserID("u1"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Called again by hand to empty the prefs, so a key found below was written by this row's
        // setter.
        SetUp();
        c.set();
        EXPECT_TRUE(UserDataPrefs::HasKey(c.key));
        if (c.isText) {
            EXPECT_FALSE(UserDataPrefs::GetString(c.key).empty());
        }
    }
}

TEST_F(GlobalDataTest, LoginUserAndSyncFlagShareOneKey) {
    std::vector<std::string> reports;
    SdkFacts::Current().loginUserChanged = [&](const std::string& before, const std::string& after) {
        reports.push_back(before + ">" + after);
    };
    GlobalData::SetLoginUserID("u7");
    // Setting the flag must leave the id alone, and changing the id must leave the flag at 1,
    // since both live in one stored value.
    GlobalData::SetIsSynLocalData(1);
    EXPECT_EQ(GlobalData::LoginUserID(), "u7");
    GlobalData::SetLoginUserID("u7");
    GlobalData::SetLoginUserID("u8");
    EXPECT_EQ(GlobalData::IsSynLocalData(), 1);
    // The first login reports an empty previous id, setting u7 again reports nothing, and the
    // change to u8 reports both ids.
    EXPECT_EQ(reports, (std::vector<std::string>{">u7", "u7>u8"}));
}

TEST_F(GlobalDataTest, DebugSwitchesReadFalseInARelease) {
    GlobalData::SetJumpVideo(true);
    SdkFacts::Current().isDebugVer = [] { return true; };
    // The stored switch counts only when the SDK reports a debug version and the build is no
    // version package. It stays on throughout, so each false below comes from one of those two
    // conditions.
    EXPECT_TRUE(GlobalData::JumpVideo());
    SdkFacts::Current().isDebugVer = [] { return false; };
    EXPECT_FALSE(GlobalData::JumpVideo());
    SdkFacts::Current().isDebugVer = [] { return true; };
    AppSetting::IsVersionPackage = true;
    EXPECT_FALSE(GlobalData::JumpVideo());
    AppSetting::IsVersionPackage = false;
    // SetUp restores IsVersionPackage but does not name this switch, so the test turns it off
    // itself.
    GlobalData::SetJumpVideo(false);
}

TEST_F(GlobalDataTest, CheckNewDay) {
    std::vector<std::vector<int>> sent;
    MsgDispatcher::AddEventListener("GameEnterNewDay", [&](const EventArgs* args) {
        ASSERT_NE(args, nullptr);
        // The event carries the new day first and the previous one second, so going from 3 to 5
        // arrives as {5, 3}.
        sent.push_back({(*args)[0].Get<int>(), (*args)[1].Get<int>()});
    });
    struct Case {
        int storedDay, installDay;
        std::vector<std::vector<int>> expected;
    };
    // Any difference counts as a new day, even a step back from 5 to 0; equal days send nothing.
    const Case cases[] = {{3, 5, {{5, 3}}}, {5, 0, {{0, 5}}}, {0, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedDay) + "->" + std::to_string(c.installDay));
        sent.clear();
        GlobalData::SetDay(c.storedDay);
        // The day is copied into the callback, so it does not depend on the loop's row.
        SdkFacts::Current().installDay = [day = c.installDay] { return day; };
        GlobalData::CheckNewDay();
        GlobalData::CheckNewDay(); // the same day again sends nothing
        EXPECT_EQ(GlobalData::Day(), c.installDay);
        EXPECT_EQ(sent, c.expected);
    }
}

} // namespace
} // namespace Framework
