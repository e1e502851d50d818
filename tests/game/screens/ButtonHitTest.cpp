// Every control of every screen can be pressed: with the screen open on a
// phone's 720 x 1280, a wider and a taller screen, a raycast at the centre
// of each shown Button or Toggle is handled by that control, not by
// something drawn over it.
#include "tests/game/screens/ScreenRig.h"
#include "tests/game/screens/ScreenSurvey.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>
#include <vector>

namespace {

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

// The control a press on this object reaches: itself or its nearest ancestor with one.
const Kelvo::Selectable* ControlOf(const Kelvo::SceneObject* object) {
    for (const Kelvo::Transform* at = object ? object->transform() : nullptr; at; at = at->parent())
        if (auto* control = at->sceneObject()->GetComponent<Kelvo::Selectable>()) return control;
    return nullptr;
}

class ButtonHitTest : public ScreenTesting::ScreenRig, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        Kelvo::Screen::SetSize(GetParam().width, GetParam().height);
        PlayWithGold(3);
        // The game lays its canvases out for the screen at every drawn frame;
        // the rig draws none, so without this the first screen was laid out
        // for the old size.
        Kelvo::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Kelvo::Screen::SetSize(ScreenTesting::kWidth, ScreenTesting::kHeight);
        ScreenRig::TearDown();
    }

    // Controls of the screen that a press at their centre does not reach.
    std::vector<std::string> UnreachableControls(const Framework::BaseUI& screen) {
        std::vector<const Kelvo::Selectable*> controls;
        for (auto* button : screen.gameObject->GetComponentsInChildren<Kelvo::Button>()) controls.push_back(button);
        for (auto* toggle : screen.gameObject->GetComponentsInChildren<Kelvo::Toggle>()) controls.push_back(toggle);
        std::vector<std::string> missed;
        for (const Kelvo::Selectable* control : controls) {
            if (!ScreenTesting::IsShown(*control->sceneObject()) || !control->IsInteractable()) continue;
            const auto corners = control->sceneObject()->GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
            const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
            Kelvo::PointerEventData pointer;
            pointer.position = Kelvo::RectTransform::WorldToScreenPoint(nullptr, centre);
            std::vector<Kelvo::RaycastResult> hits;
            Events().RaycastAll(pointer, hits);
            const Kelvo::SceneObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
            if (ControlOf(top) != control)
                missed.push_back(ScreenTesting::PathOf(control->sceneObject()) + " is under " + ScreenTesting::PathOf(top));
        }
        return missed;
    }

    // The current event system; a screen that loads a scene takes the old one with it.
    static Kelvo::EventSystem& Events() {
        if (!Kelvo::EventSystem::current())
            Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
        return *Kelvo::EventSystem::current();
    }
};

TEST_P(ButtonHitTest, EveryShownControlOfEveryScreenIsHitAtItsCentre) {
    for (const std::string& name : ScreenTesting::SurveyedScreens()) {
        SCOPED_TRACE(name);
        auto screen = ui->Open("Proj_vemt.UI.MainMenu", name);
        Frames(40);
        if (!screen || !screen->gameObject) {
            ADD_FAILURE() << name << " did not open";
            continue;
        }
        // The rig's canvas follows the height: 1280 units tall, as wide as the screen's shape.
        const Kelvo::Rect canvas = canvasObject->GetComponent<Kelvo::RectTransform>()->rect();
        EXPECT_NEAR(canvas.height, ScreenTesting::kHeight, 1);
        EXPECT_NEAR(canvas.width, ScreenTesting::kHeight * GetParam().width / GetParam().height, 1);
        for (const std::string& miss : UnreachableControls(*screen)) ADD_FAILURE() << miss;
        ui->CloseAllNow();
        Frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonHitTest,
                         ::testing::Values(ScreenSize{"Phone", 720, 1280}, ScreenSize{"Wide", 1080, 1280},
                                           ScreenSize{"Tall", 720, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
