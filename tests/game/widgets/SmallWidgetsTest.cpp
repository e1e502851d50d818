// The cooldown button, the polygon hit image, the parent-fitting size fitter
// and the mesh text caption, each on a small fixture of scene objects.
#include "game/widgets/ButtonCd.h"
#include "game/widgets/ContentSizeFitterToParent.h"
#include "game/widgets/PolygonCollider2D.h"
#include "game/widgets/UIPolygonImage.h"

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

namespace {

using Proj_vemt::ButtonCd;

// The engine is reset on both sides of a test, and the fixed step makes a frame worth 0.05 s
// whatever the real time, so cooldown times can be counted in frames.
class SmallWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.05);
    }
    void TearDown() override { Kelvo::Engine::Reset(); }
    static void Seconds(double seconds) {
        // Adding a half rounds to the nearest frame, 0.2 s to 4 and 0.4 s to 8. Plain truncation
        // could lose a frame when the division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Kelvo::Engine::RunFrame();
    }
};

// A button with a cooldown after it, counting the clicks its listeners see.
struct CooledButton {
    // Members are initialised in the order they are declared, so object must stay first: the two
    // components below are added to it.
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("btn_next");
    Kelvo::Button* button = object->AddComponent<Kelvo::Button>();
    ButtonCd* cd = object->AddComponent<ButtonCd>();
    int clicks = 0;

    CooledButton() {
        object->AddComponent<Kelvo::RectTransform>();
        // The listener keeps the address of this struct, so a CooledButton must not be copied or
        // moved while its button can still be clicked.
        button->onClick.AddListener([this] { ++clicks; });
    }
    // A click as the event system delivers it: to every click handler of the object.
    void Click() {
        Kelvo::PointerEventData data;
        // Both the Button and the ButtonCd handle clicks, so one call reaches the listeners and
        // the cooldown, as a real tap would.
        Kelvo::ExecuteEvents::Execute<Kelvo::IPointerClickHandler>(object,
                                                                   [&](auto& h) { h.OnPointerClick(data); });
    }
};

// The refused click at 0.2 s must not restart the wait: a fresh half second from there would end
// at 0.7 s, and the button would still be off at the 0.6 s check.
TEST_F(SmallWidgetsTest, ACooldownRefusesClicksForHalfASecondAfterAnAcceptedOne) {
    CooledButton b;
    Kelvo::Engine::RunFrame(); // Start
    b.Click();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_FALSE(b.button->interactable);
    Seconds(0.2);
    b.Click(); // refused
    EXPECT_EQ(b.clicks, 1);
    Seconds(0.4); // 0.6 s after the first
    EXPECT_TRUE(b.button->interactable);
    b.Click();
    EXPECT_EQ(b.clicks, 2);
}

TEST_F(SmallWidgetsTest, ACooldownDestroyedMidwayGivesTheButtonBack) {
    CooledButton b;
    Kelvo::Engine::RunFrame();
    b.Click();
    ASSERT_FALSE(b.button->interactable);
    // Nothing is left to count the cooldown down after this, so the component must switch the
    // button on again as it goes. No frame runs before the check.
    Kelvo::Object::DestroyImmediate(b.cd);
    EXPECT_TRUE(b.button->interactable);
    b.Click();
    EXPECT_EQ(b.clicks, 2);
}

TEST_F(SmallWidgetsTest, ACooldownWithoutAButtonDoesNothing) {
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create("plain");
    auto* cd = object->AddComponent<ButtonCd>();
    Kelvo::Engine::RunFrame();
    Kelvo::PointerEventData data;
    // Called directly on the component, because the object has no Button to go with it; the
    // cooldown must not begin.
    cd->OnPointerClick(data);
    EXPECT_FALSE(cd->IsInCd());
}

TEST_F(SmallWidgetsTest, APolygonImageIsHitOnlyInsideItsPolygon) {
    Kelvo::SceneObject* canvasObject = Kelvo::SceneObject::Create("canvas");
    canvasObject->AddComponent<Kelvo::RectTransform>()->SetRootSize({400, 400});
    canvasObject->AddComponent<Kelvo::Canvas>();
    Kelvo::SceneObject* area = Kelvo::SceneObject::Create("hitArea", canvasObject->transform());
    area->AddComponent<Kelvo::RectTransform>()->setSizeDelta({200, 200});
    auto* image = area->AddComponent<Proj_vemt::UIPolygonImage>();
    // Takes a point in the area's own space through world space to the screen, the space the hit
    // test expects. The null stands for no camera.
    auto screen = [&](glm::vec2 local) {
        return Kelvo::RectTransform::WorldToScreenPoint(nullptr, area->transform()->TransformPoint({local, 0}));
    };
    EXPECT_FALSE(image->IsRaycastLocationValid(screen({0, 0}), nullptr)); // no polygon: a miss

    // A U: a square of 200 with a notch cut from the top middle down to y 0.
    auto* polygon = area->AddComponent<Proj_vemt::PolygonCollider2D>();
    // The points run in order around the outline, and the last one joins back to the first.
    polygon->points = {{-100, -100}, {100, -100}, {100, 100}, {40, 100}, {40, 0}, {-40, 0}, {-40, 100}, {-100, 100}};
    struct Case {
        const char* name;
        glm::vec2 local;
        bool hit;
    };
    // The notch point lies inside the 200 square, so a plain rectangle test would call it a hit. A
    // line from (0, 60) to the right crosses the edges at x 40 and x 100, an even number, which
    // puts the point outside.
    const Case cases[] = {
        {"bottom of the U", {0, -50}, true},   {"left arm", {-70, 60}, true},  {"right arm", {70, 60}, true},
        {"inside the notch", {0, 60}, false},  {"outside", {150, 0}, false},   {"beyond the top", {-70, 130}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(image->IsRaycastLocationValid(screen(c.local), nullptr), c.hit);
    }
    EXPECT_TRUE(image->mesh().empty()); // draws nothing
}

TEST_F(SmallWidgetsTest, TheParentTakesThePreferredWidthOfTheFittedCaption) {
    Kelvo::SceneObject* parent = Kelvo::SceneObject::Create("badge");
    auto* parentRect = parent->AddComponent<Kelvo::RectTransform>();
    parentRect->setSizeDelta({10, 40});
    Kelvo::SceneObject* caption = Kelvo::SceneObject::Create("txt", parent->transform());
    caption->AddComponent<Kelvo::RectTransform>();
    auto* text = caption->AddComponent<Kelvo::Text>();
    text->text = "a longer caption";
    text->fontSize = 20;
    text->horizontalOverflow = Kelvo::HorizontalWrapMode::Overflow;
    auto* fitter = caption->AddComponent<Proj_vemt::ContentSizeFitterToParent>();
    fitter->horizontalFit = Kelvo::ContentSizeFitter::FitMode::PreferredSize;
    // The fitter is called directly, so the result does not depend on a layout pass or a frame.
    fitter->SetLayoutHorizontal();
    // Guards the next check: the parent starts 10 wide, so a caption this wide shows that its
    // width was really taken over.
    EXPECT_GT(text->preferredWidth(), 50);
    EXPECT_FLOAT_EQ(parentRect->width(), text->preferredWidth());
    // Only the horizontal fit was set, so the height keeps its starting value.
    EXPECT_FLOAT_EQ(parentRect->height(), 40);
}

} // namespace
