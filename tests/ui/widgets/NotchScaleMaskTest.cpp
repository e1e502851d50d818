// Notch margin, press scaling and the reverse mask.
#include "data/helpers/ExtensionMethods.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/materials/StencilMaterial.h"
#include "engine/ui/widgets/Button.h"
#include "ui/widgets/AdaptiveBangs.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/ReverseMark.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

// Every test starts and ends on a reset engine, so objects and components one test leaves behind
// do not run in the next. ButtonScaleTest builds on this rig.
class WidgetRig : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        // A fixed step makes the state after a given number of frames independent of the machine:
        // three frames are 0.15 of engine time, which the scale tests below take as enough for a
        // press or release to finish.
        Kelvo::Time::setFixedStep(0.05);
    }
    void TearDown() override {
        Kelvo::Engine::Reset();
        Kelvo::Screen::Reset();
        // These are statics that outlive the test object. Left as they are, a portrait test would
        // change the orientation or the margin that a later test starts with.
        AppSetting::IsPortrait = false;
        AppSetting::BangsPixel = 0;
        AppSetting::IsBangs = false;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
};

using NotchTest = WidgetRig;

// The ratio of the long side to the short one decides the margin: 2340/1080 is about 2.17 and
// gives 85, while 2160/1080 is exactly 2 and gives 0. The design orientation then picks the edge:
// the top in portrait, the left in landscape, and the opposite edge too when the component is
// double-ended.
TEST_F(NotchTest, MarginAndEdgesByScreenAndDesign) {
    struct Case {
        const char* name;
        bool portrait;
        int width, height;
        bool doubleEnded;
        float margin;
        // An inset is positive in offsetMin (left, bottom) and negative in offsetMax (right, top),
        // so 85 at both ends of a portrait screen reads {0, 85} and {0, -85}.
        glm::vec2 offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"tall portrait phone", true, 1080, 2340, false, 85, {0, 0}, {0, -85}},
        {"tall portrait, both ends", true, 1080, 2340, true, 85, {0, 85}, {0, -85}},
        {"exactly 2:1 has no notch", true, 1080, 2160, true, 0, {0, 0}, {0, 0}},
        {"landscape design moves the left edge", false, 2340, 1080, false, 85, {85, 0}, {0, 0}},
        {"landscape, both ends", false, 2340, 1080, true, 85, {85, 0}, {-85, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row has to reset the engine itself. The
        // AppSetting margin is not reset here, so a row's expected value has to come from its own
        // component.
        Kelvo::Engine::Reset();
        // Orientation and screen size must be in place before the frame below runs, because the
        // component derives the margin from them.
        AppSetting::IsPortrait = c.portrait;
        Kelvo::Screen::SetSize(c.width, c.height);
        auto* object = Kelvo::SceneObject::Create("obj_top");
        auto* rect = object->AddComponent<Kelvo::RectTransform>();
        // Stretched anchors with zero offsets fill the parent, so whatever the offsets hold after
        // the frame is exactly what the component added.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        auto* bangs = object->AddComponent<AdaptiveBangs>();
        bangs->IsNeedAdaptiveBangs = true;
        bangs->IsDoubleEnded = c.doubleEnded;
        Frames(1);
        EXPECT_FLOAT_EQ(AppSetting::BangsPixel, c.margin);
        EXPECT_EQ(AppSetting::IsBangs, c.margin != 0);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
    }
}

// IsNeedAdaptiveBangs and IsDoubleEnded keep their defaults here. The component must still publish
// the flag and the ratio for others to read, while its own rect keeps its offsets.
TEST_F(NotchTest, EveryStartedComponentPublishesTheMargin) {
    AppSetting::IsPortrait = true;
    Kelvo::Screen::SetSize(1080, 2340);
    auto* rect = Kelvo::SceneObject::Create("obj_plain")->AddComponent<Kelvo::RectTransform>();
    rect->sceneObject()->AddComponent<AdaptiveBangs>(); // no edge moving
    const glm::vec2 before = rect->offsetMax();
    Frames(1);
    EXPECT_TRUE(AppSetting::IsBangs);
    // The ratio is height over width on this portrait screen, about 2.167, and so above the 2:1
    // for which the table test expects no margin.
    EXPECT_NEAR(AdaptiveBangs::currScreenRote, 2340.0f / 1080.0f, 1e-5f);
    EXPECT_EQ(rect->offsetMax(), before);
}

// The tests call the pointer methods on the component directly, so a press needs no raycast, no
// canvas and, except for the selection test, no EventSystem.
class ButtonScaleTest : public WidgetRig {
protected:
    void SetUp() override {
        WidgetRig::SetUp();
        button = Kelvo::SceneObject::Create("btn_play");
        button->AddComponent<Kelvo::RectTransform>();
        scale = button->AddComponent<ButtonScale>();
        // ButtonScale gets its first frame while the button stands at scale 1. The test of a
        // button hidden at its start therefore has to build its own button.
        Frames(1);
    }
    glm::vec3 Now() const { return button->transform()->localScale(); }
    // Only x and y are compared; a change of z goes unnoticed here.
    static void ExpectScale(glm::vec3 actual, float expected) {
        EXPECT_NEAR(actual.x, expected, 1e-4f);
        EXPECT_NEAR(actual.y, expected, 1e-4f);
    }

    Kelvo::SceneObject* button = nullptr;
    ButtonScale* scale = nullptr;
    Kelvo::PointerEventData data;
};

TEST_F(ButtonScaleTest, PressShrinksAndReleaseRestores) {
    scale->OnPointerDown(data);
    Frames(3);
    ExpectScale(Now(), 0.8f);
    scale->OnPointerUp(data);
    Frames(3);
    ExpectScale(Now(), 1);
}

TEST_F(ButtonScaleTest, ReleaseWhileSelectedReturnsToTheHoverScale) {
    scale->hoverScale = glm::vec3(1.2f);
    auto* events = Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    // The event system gets a frame of its own before it is asked to select anything.
    Frames(1);
    // With the button selected, release ends at hoverScale, 1.2, and not at the plain scale of 1
    // that the test above expects.
    events->SetSelectedSceneObject(button);
    scale->OnPointerDown(data);
    Frames(3);
    scale->OnPointerUp(data);
    Frames(3);
    ExpectScale(Now(), 1.2f);
}

TEST_F(ButtonScaleTest, ReleaseLeavesAButtonItsClickHidHidden) {
    // A prop button hides itself (scale 0) when its last prop is used; the
    // release animation still running must not bring it back.
    scale->OnPointerDown(data);
    Frames(3);
    scale->OnPointerUp(data);
    // No frame runs between the release and the hiding, so the release animation has its whole
    // length left and would end at 1 if it went on writing the scale.
    ExtensionMethods::SetVisible(*button, false);
    Frames(3);
    ExpectScale(Now(), 0);
    // Showing the button again must give the full scale of 1, neither the pressed 0.8 nor the
    // hidden 0.
    ExtensionMethods::SetVisible(*button, true);
    Frames(3);
    ExpectScale(Now(), 1);
}

TEST_F(ButtonScaleTest, ButtonHiddenWhenStartedPressesFromItsShownScale) {
    // A claim button a screen hides by scale and shows a moment later: its
    // press must not shrink it to nothing, or the release misses it.
    auto* late = Kelvo::SceneObject::Create("btn_get");
    late->AddComponent<Kelvo::RectTransform>();
    auto* lateScale = late->AddComponent<ButtonScale>();
    ExtensionMethods::SetVisible(*late, false);
    // The component's first frame sees a scale of 0. If it took that as the scale to press from,
    // the press would aim at 0.8 * 0 = 0; the test expects 0.8, and 1 after the release.
    Frames(1);
    ExtensionMethods::SetVisible(*late, true);
    lateScale->OnPointerDown(data);
    Frames(3);
    ExpectScale(late->transform()->localScale(), 0.8f);
    lateScale->OnPointerUp(data);
    Frames(3);
    ExpectScale(late->transform()->localScale(), 1);
}

TEST_F(ButtonScaleTest, ButtonThatCannotBePressedDoesNotScale) {
    // The Button is added after ButtonScale has had its first frame, so a lookup made only at that
    // start would miss it and the press would scale.
    button->AddComponent<Kelvo::Button>()->interactable = false;
    scale->OnPointerDown(data);
    Frames(3);
    ExpectScale(Now(), 1);
}

// A pulse takes one frame down to 0.8 and one frame back to 1. The second hold arrives at 0.8; if
// it restarted the pulse, the next frame would not be back at 1.
TEST_F(ButtonScaleTest, RepeatingModePulsesOnHoldOnly) {
    scale->IsRepeating = true;
    scale->OnPointerDown(data);
    Frames(3);
    ExpectScale(Now(), 1); // press and release do not scale
    scale->OnHold();
    Frames(1);
    ExpectScale(Now(), 0.8f);
    scale->OnHold(); // ignored: a pulse is running
    Frames(1);
    ExpectScale(Now(), 1);
    // Two idle frames show that the pulse does not repeat by itself, and let it end before the
    // last hold.
    Frames(2);
    ExpectScale(Now(), 1);
    scale->OnHold(); // the pulse has ended: a new one starts
    Frames(1);
    ExpectScale(Now(), 0.8f);
}

// Below one mask the stencil reference is 1. A normal image draws where the stencil equals it,
// inside the mask, and a ReverseMark draws where it differs, outside.
TEST_F(WidgetRig, ReverseMarkDrawsOutsideItsMasks) {
    auto* root = Kelvo::SceneObject::Create("GFUICanvas");
    root->AddComponent<Kelvo::Canvas>();
    auto* plain = Kelvo::SceneObject::Create("img_plain", root->transform())->AddComponent<ReverseMark>();
    EXPECT_FALSE(Kelvo::StencilMaterial::Read(*plain->materialForRendering()).enabled) << "no mask: a plain image";

    auto* maskObject = Kelvo::SceneObject::Create("obj_mask", root->transform());
    maskObject->AddComponent<Kelvo::Image>();
    maskObject->AddComponent<Kelvo::Mask>();
    auto* hole = Kelvo::SceneObject::Create("img_hole", maskObject->transform())->AddComponent<ReverseMark>();
    auto* inside = Kelvo::SceneObject::Create("img_inside", maskObject->transform())->AddComponent<Kelvo::Image>();
    // Both images are children of the same mask, so the difference in the compare function comes
    // from the component and not from the depth.
    const auto reverse = Kelvo::StencilMaterial::Read(*hole->materialForRendering());
    const auto normal = Kelvo::StencilMaterial::Read(*inside->materialForRendering());
    EXPECT_TRUE(reverse.enabled);
    EXPECT_EQ(reverse.compare, Kelvo::CompareFunction::NotEqual);
    EXPECT_EQ(normal.compare, Kelvo::CompareFunction::Equal);
    EXPECT_EQ(reverse.reference, 1);
    // Only the lowest bit is tested, the one belonging to this single mask level.
    EXPECT_EQ(reverse.readMask, 1);
    // With a write mask of 0 the reverse image leaves the stencil as the mask wrote it, so
    // siblings drawn later are still clipped correctly.
    EXPECT_EQ(reverse.writeMask, 0);
}

} // namespace
