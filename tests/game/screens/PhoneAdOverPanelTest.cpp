// The native ad the phone draws over a game's panel: the card lies on the
// panel's rectangle, a second show takes it over, and the removal closes it.
#include "tests/game/screens/ScreenRig.h"

#include "engine/ui/graphics/Image.h"
#include "platform/phone/PhoneAdWidgetUI.h"
#include "platform/phone/PhoneOverlay.h"
#include "platform/sim/LogPlatformOverlay.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/InformationFlow.h"

namespace {

using Platform::UI::Phone::PhoneAdWidgetUI;

class PhoneAdOverPanelTest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        loader->Set("UI/Phone/PhoneAdWidgetUI", Parse("Phone/PhoneAdWidgetUI"));
        sdk->platform->SetOverlay(std::make_unique<Platform::UI::Phone::PhoneOverlay>(
            std::make_unique<Platform::LogPlatformOverlay>([] { return true; }, [] { return true; }), [] { return 5.0; }));
        // The rig's canvas is laid out in screen pixels: the panel's world corners are its screen points.
        ZelSDK::InformationFlow::SetCornersSource({});
        // A panel of the first layout, 400 x 300 canvas units, off the centre.
        auto part = [](const char* name, Kelvo::Transform* parent, glm::vec2 size, glm::vec2 at) {
            auto* object = Kelvo::SceneObject::Create(name, parent);
            auto* rect = object->AddComponent<Kelvo::RectTransform>();
            rect->setSizeDelta(size);
            rect->setAnchoredPosition(at);
            object->AddComponent<Kelvo::Image>()->color = {0.9f, 0.5f, 0.2f, 1};
            return object;
        };
        panel = part("AdPanel", ui->UIRoot()->transform(), {400, 300}, {-100, 200});
        part("PictureRect", panel->transform(), {380, 200}, {0, 40});
        part("FooterRect", panel->transform(), {380, 60}, {0, -110});
        Frames(2);
    }
    ZelSDK::AdsManager& ads() { return *ZelSDK::AdsManager::Instance(); }
    Kelvo::RectTransform& panelRect() { return *panel->GetComponent<Kelvo::RectTransform>(); }
    std::shared_ptr<PhoneAdWidgetUI> Widget() { return ui->GetUI<PhoneAdWidgetUI>(); }

    Kelvo::SceneObject* panel = nullptr;
};

TEST_F(PhoneAdOverPanelTest, TheCardCoversThePanelUntilTheAdIsRemoved) {
    const int first = ads().ShowInformationFlow(panelRect());
    ASSERT_GE(first, 0);
    Frames(10);
    auto widget = Widget();
    ASSERT_TRUE(widget && widget->gameObject);
    EXPECT_EQ(widget->handle(), first);
    auto* card = widget->Get<Kelvo::RectTransform>("card");
    ASSERT_NE(card, nullptr);
    const auto want = panelRect().GetWorldCorners();
    const auto got = card->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1.5f);
        EXPECT_NEAR(got[i].y, want[i].y, 1.5f);
    }
    Shot("phone_ad_over_panel");

    // The platform drops the first widget for the second; its late removal leaves the card.
    const int second = ads().ShowInformationFlow(panelRect());
    Frames(5);
    EXPECT_EQ(Widget()->handle(), second);
    sdk->platform->overlay().RemoveAdWidget(first);
    Frames(5);
    ASSERT_TRUE(Widget());
    ads().RemoveInformationFlow(second);
    Frames(10);
    EXPECT_FALSE(Widget());
}

} // namespace
