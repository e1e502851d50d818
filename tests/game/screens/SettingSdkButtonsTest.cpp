// The settings' SDK buttons as a finger presses them: each opens its page of
// the phone exactly once (share included), and the privacy consent button
// shows only while the phone places the player in the EEA.
#include "tests/game/screens/ScreenRig.h"
#include "tests/game/screens/ScreenSurvey.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/SettingUI.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace {

using Proj_vemt::UI::MainMenu::SettingUI;

class SettingSdkButtonsTest : public ScreenTesting::ScreenRig {
protected:
    // The account manager answers whether sharing and feedback are offered, as in the game.
    void SetUp() override {
        ZelSDK::AppUserManager::RegisterWithSdk();
        ScreenRig::SetUp();
        Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    }
    void TearDown() override {
        ScreenRig::TearDown();
        ZelSDK::ZelSDKManager::SetExternalManager(ZelSDK::ZelSDKManager::ExternalManager::AppUserManager, nullptr);
    }
    // A press and release at the centre of the object, as a finger would.
    void TapOn(const Kelvo::SceneObject& object) {
        const auto corners = object.GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
        const glm::vec2 at = (Kelvo::RectTransform::WorldToScreenPoint(nullptr, corners[0]) +
                              Kelvo::RectTransform::WorldToScreenPoint(nullptr, corners[2])) * 0.5f;
        Kelvo::Input::InjectPointerDown(at);
        Frames(2);
        Kelvo::Input::InjectPointerUp(at);
        Frames(2);
    }
    bool Shown(SettingUI& screen, const char* outlet) {
        Kelvo::SceneObject* object = screen.Get(outlet);
        return object && ScreenTesting::IsShown(*object);
    }
};

class SettingSdkButtonsInEeaTest : public SettingSdkButtonsTest {
protected:
    void SetUp() override {
        platformSettings = {{"inEeaOrUnknown", true}};
        SettingSdkButtonsTest::SetUp();
    }
};

TEST_F(SettingSdkButtonsInEeaTest, EachButtonOpensItsPageOnce) {
    auto screen = Open<SettingUI>();
    ASSERT_TRUE(screen);
    const struct Case {
        const char* outlet;
        std::string page;
    } cases[] = {
        {"btn_share", "share"},
        {"btn_gdpr", "privacy consent"},
        {"btn_feedback", "feedback"},
        {"btn_privacy", "privacy policy"},
        {"btn_agreement", "terms of service"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outlet);
        ASSERT_TRUE(Shown(*screen, c.outlet));
        const int pages = sdk->Count("Platform page: ");
        const int thisPage = sdk->Count("Platform page: " + c.page);
        TapOn(*screen->Get(c.outlet));
        EXPECT_EQ(sdk->Count("Platform page: ") - pages, 1);
        EXPECT_EQ(sdk->Count("Platform page: " + c.page) - thisPage, 1);
    }
    EXPECT_TRUE(IsOpen<SettingUI>());
}

TEST_F(SettingSdkButtonsTest, OutsideTheEeaTheConsentButtonIsHidden) {
    auto screen = Open<SettingUI>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown(*screen, "btn_gdpr"));
    for (const char* outlet : {"btn_share", "btn_feedback", "btn_privacy", "btn_agreement"}) EXPECT_TRUE(Shown(*screen, outlet)) << outlet;
}

} // namespace
