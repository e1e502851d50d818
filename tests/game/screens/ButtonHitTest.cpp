// Every control of every screen can be pressed: with the screen open on a
// phone's 720 x 1280, a wider and a taller screen, a raycast at the centre
// of each shown Button, Toggle or click listener is handled by that control,
// not by something drawn over it.
//
// The game runs as a test build (the phone reports a debug build, as with
// --dev) on a phone that offers sharing and feedback, so the developer-only
// controls and the settings' platform buttons are checked too. The screens that
// need a running game are brought up the game's way: the store joins the SDK
// before it starts and reads the packaged product table, the sign-in feature
// counts its day on a set clock, a level is under way with its HUD, and the
// video buttons read their table, so the ad offers show.
#include "tests/game/screens/ScreenRig.h"
#include "tests/game/screens/ScreenSurvey.h"

#include "boot/GameAccounts.h"
#include "boot/GamePurchases.h"
#include "boot/LaunchClock.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"
#include "resources/config/ConfigRead.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/config/ConfigMgr.h"
#include "game/features/SignInActivityControl.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/level/PropControl.h"
#include "game/features/SignInActivityManager.h"
#include "game/screens/ChooseUI.h"
#include "game/screens/GMUI.h"
#include "game/screens/MainUI.h"
#include "game/screens/PaymentPromptUI.h"
#include "game/screens/SignInActUI.h"
#include "game/screens/StoreDebugUI.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/purchase/IapNewProcedureBase.h"
#include "ui/widgets/EventListener.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Proj_vemt::UI::MainMenu;

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

class ButtonHitTest : public ScreenTesting::ScreenRig, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Past the latest of the screens' late buttons.
    static constexpr double kLateButtonsSeconds = 1.7;

    void SetUp() override {
        // A phone that shows every optional control: the test build's tools, the
        // SDK's buttons with the EEA's privacy consent, the ad-tracking entry
        // and the offer's claim button (tracking allowed).
        platformSettings = {{"debug", true},          {"showShare", true},    {"showFeedback", true},
                            {"inEeaOrUnknown", true}, {"trackingState", 1},   {"onlineParams", {{"IDFA_Game_Vemt", "1"}}}};
        // Before the SDK starts, as at the game's start: the purchase and
        // account managers join the SDK host only then.
        Framework::GamePurchases::Install();
        Framework::GameAccounts::Install();
        // A set morning (--clock): the sign-in day is counted the same every run.
        Framework::LaunchClock::Install(*Framework::LaunchClock::Parse("2026-12-30T10:00"));
        ScreenRig::SetUp();
        // The video buttons' table, read from the configuration as at the game's start.
        Framework::SDK::VideoBtnManager::SetConfigSource(
            [](const std::string& table) { return Framework::ConfigRead::LoadText(table, false, false); });
        Kelvo::Screen::SetSize(GetParam().width, GetParam().height);
        StartSignIn();
        StartStore();
        PlayWithGold(3);
        // The game lays its canvases out for the screen at every drawn frame;
        // the rig draws none, so without this the first screen was laid out
        // for the old size.
        Kelvo::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Proj_vemt::ChallengeModeControl::I().OnDispose();
        Proj_vemt::PropControl::I().OnDispose();
        Framework::SDK::VideoBtnManager::SetConfigSource(nullptr);
        Framework::GamePurchases::Stop();
        Proj_vemt::SignInActivityControl::I().OnDispose();
        Framework::DataManagerPool::Instance().OnRelease();
        Framework::TimeModule::SetLocalClock({});
        Kelvo::Screen::SetSize(ScreenTesting::kWidth, ScreenTesting::kHeight);
        ScreenRig::TearDown();
    }

    // The sign-in record in the data manager pool; the day counted at start.
    static void StartSignIn() {
        Framework::DataManagerPool::Instance().AddModel(std::make_unique<Proj_vemt::SignInActivityManager>(), true);
        Proj_vemt::SignInActivityControl::I().OnInit();
    }
    // The purchase procedure on the packaged product table, and the phone's
    // payment sheet drawn by the game.
    void StartStore() {
        Kelvo::Paths::SetPackagedDataPath(std::string(VEMT_BINARY_DIR) + "/packaged");
        sdk->platform->store().SetPrompt([](const Platform::PaymentRequest& request, std::function<void(bool)> answer) {
            PaymentPromptUI::Ask(request.title, request.currency + " " + request.price, std::move(answer));
        });
        Framework::GamePurchases::Start();
        for (int i = 0; i < 50 && !ProcedureReady(); ++i) Frames(1);
        ASSERT_TRUE(ProcedureReady()) << "the purchase procedure read no product table";
    }
    static bool ProcedureReady() {
        auto* manager = ZelSDK::IapManager::Instance();
        return manager && manager->IapImp && manager->IapImp->IsInited();
    }

    // Opens the screen the way the game does; null when it did not come up.
    std::shared_ptr<Framework::BaseUI> OpenScreen(const std::string& name) {
        using Opening = std::function<void()>;
        const std::map<std::string, Opening> openings = {
            {"SignInActUI", [&] { TapOn<MainUI>("btnSign"); }},
            {"GMUI", [&] { TapOn<MainUI>("btnGM"); }},
            {"ChooseUI", [&] { TapOn<GMUI>("btn1"); }},
            {"StoreDebugUI", [] { Framework::GamePurchases::OpenDebugStore(); }},
            {"PaymentPromptUI", [&] { TapOn<StoreDebugUI>("row_gold"); }},
        };
        const auto opening = openings.find(name);
        if (opening == openings.end()) ui->Open("Proj_vemt.UI.MainMenu", name);
        else opening->second();
        Frames(40);
        auto screen = ui->GetUI(name);
        return screen && screen->gameObject ? screen : nullptr;
    }
    // Opens screen T and taps its control, as a finger would.
    template <class T> void TapOn(const char* control) {
        auto screen = ui->GetUI<T>();
        if (!screen) screen = std::dynamic_pointer_cast<T>(OpenScreen(std::string(T::UIClassName)));
        auto* object = screen ? screen->Get(control) : nullptr;
        ASSERT_TRUE(object && ScreenTesting::IsShown(*object)) << T::UIClassName << " shows no " << control;
        Events();
        HoldPress(CentreOf(*object));
    }
    // A finger's press: down, held 0.3 s while it drifts a few pixels, and up
    // where it drifted to; a button that shrinks under it must still take
    // the release.
    void HoldPress(glm::vec2 at) {
        Kelvo::Input::InjectPointerDown(at);
        Frames(1);
        constexpr int heldFrames = 15;
        const glm::vec2 drift(3, 2);
        for (int frame = 1; frame <= heldFrames; ++frame) {
            Kelvo::Input::InjectPointerMove(at + drift * (float(frame) / heldFrames));
            Frames(1);
        }
        Kelvo::Input::InjectPointerUp(at + drift);
        Frames(2);
    }

    // The object's lower-left and upper-right corners in screen pixels.
    static std::pair<glm::vec2, glm::vec2> ScreenRect(const Kelvo::SceneObject& object) {
        const auto corners = object.GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
        return {Kelvo::RectTransform::WorldToScreenPoint(nullptr, corners[0]),
                Kelvo::RectTransform::WorldToScreenPoint(nullptr, corners[2])};
    }
    static glm::vec2 CentreOf(const Kelvo::SceneObject& object) {
        const auto [low, high] = ScreenRect(object);
        return (low + high) * 0.5f;
    }

    // The shown controls of a screen that a press can work. A click listener
    // counts where something of it takes pointer hits: a row the template
    // draws untouchable (the fail screen's remaining targets, on which no
    // one sets an action) is only shown.
    static std::vector<const Kelvo::SceneObject*> ControlsOf(const Framework::BaseUI& screen) {
        // Each by the object its click goes to.
        std::vector<const Kelvo::SceneObject*> controls;
        auto add = [&](const auto& found) {
            for (const Kelvo::Selectable* control : found)
                if (ScreenTesting::IsShown(*control->sceneObject()) && control->IsInteractable())
                    controls.push_back(control->sceneObject());
        };
        add(screen.gameObject->GetComponentsInChildren<Kelvo::Button>());
        add(screen.gameObject->GetComponentsInChildren<Kelvo::Toggle>());
        for (const Framework::EventListener* listener : screen.gameObject->GetComponentsInChildren<Framework::EventListener>())
            if (listener->onClick && listener->isActiveAndEnabled() && ScreenTesting::IsShown(*listener->sceneObject()) &&
                TakesHits(*listener->sceneObject()))
                controls.push_back(listener->sceneObject());
        return controls;
    }
    static bool TakesHits(const Kelvo::SceneObject& object) {
        for (const Kelvo::Graphic* graphic : object.GetComponentsInChildren<Kelvo::Graphic>())
            if (graphic->raycastTarget && ScreenTesting::IsShown(*graphic->sceneObject())) return true;
        return false;
    }

    // Where a press must reach the control: its centre; for a backdrop that
    // fills the screen behind a panel (tapped to close it), the screen's
    // corners, since the panel sits over its centre.
    static std::vector<glm::vec2> PressPoints(const Kelvo::SceneObject& object) {
        const auto [low, high] = ScreenRect(object);
        const glm::vec2 screen(Kelvo::Screen::width(), Kelvo::Screen::height());
        if (low.x > 1 || low.y > 1 || high.x < screen.x - 1 || high.y < screen.y - 1) return {(low + high) * 0.5f};
        const glm::vec2 inset = screen * 0.03f;
        return {inset, {screen.x - inset.x, inset.y}, {inset.x, screen.y - inset.y}, screen - inset};
    }

    // Controls of the screen that a press does not reach.
    std::vector<std::string> UnreachableControls(const Framework::BaseUI& screen) {
        std::vector<std::string> missed;
        for (const Kelvo::SceneObject* control : ControlsOf(screen)) {
            for (const glm::vec2 at : PressPoints(*control)) {
                Kelvo::PointerEventData pointer;
                pointer.position = at;
                std::vector<Kelvo::RaycastResult> hits;
                Events().RaycastAll(pointer, hits);
                Kelvo::SceneObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
                // The event system's own rule for where a click goes.
                if (Kelvo::ExecuteEvents::GetEventHandler<Kelvo::IPointerClickHandler>(top) != control)
                    missed.push_back(ScreenTesting::PathOf(control) + " at (" + std::to_string(int(at.x)) + ", " +
                                     std::to_string(int(at.y)) + ") is under " + ScreenTesting::PathOf(top));
            }
        }
        return missed;
    }

    // Presses each shown control of the screen, held, each on the screen
    // opened afresh past its late buttons, and reports each that did not take
    // exactly one click. A click that changes what the screen shows next time
    // (sound off swaps in sound on) brings the swapped-in control into turn.
    void CheckHeldPresses(const std::string& name) {
        std::set<std::string> pressed;
        for (;;) {
            // A click may end the screen's offer for good (the ad-tracking reward).
            auto screen = OpenScreen(name);
            if (!screen) {
                if (pressed.empty()) ADD_FAILURE() << name << " did not open";
                break;
            }
            Seconds(kLateButtonsSeconds);
            // A screen that closes by itself (the loading screen) offers nothing to press.
            const Kelvo::SceneObject* control = nullptr;
            if (ui->GetUI(name) == screen && screen->gameObject)
                for (const Kelvo::SceneObject* shown : ControlsOf(*screen))
                    if (!control && !pressed.count(ScreenTesting::PathOf(shown))) control = shown;
            if (!control) break;
            const std::string path = ScreenTesting::PathOf(control);
            pressed.insert(path);
            int clicks = 0;
            std::vector<std::string> others;
            const int hook = Kelvo::EventSystem::clickDelivered().Add([&](Kelvo::SceneObject& clicked) {
                if (&clicked == control) ++clicks;
                else others.push_back(ScreenTesting::PathOf(&clicked));
            });
            Events();
            HoldPress(PressPoints(*control).front());
            Kelvo::EventSystem::clickDelivered().Remove(hook);
            EXPECT_EQ(clicks, 1) << path << ": a held press clicked " << ::testing::PrintToString(others);
            ui->CloseAllNow();
            Frames(2);
        }
        ui->CloseAllNow();
        Frames(2);
    }

    // Opens the screen and reports each control a press does not reach.
    void CheckScreen(const std::string& name) {
        auto screen = OpenScreen(name);
        if (!screen) {
            ADD_FAILURE() << name << " did not open";
            ui->CloseAllNow();
            return;
        }
        // The rig's canvas follows the height: 1280 units tall, as wide as the screen's shape.
        const Kelvo::Rect canvas = canvasObject->GetComponent<Kelvo::RectTransform>()->rect();
        EXPECT_NEAR(canvas.height, ScreenTesting::kHeight, 1);
        EXPECT_NEAR(canvas.width, ScreenTesting::kHeight * GetParam().width / GetParam().height, 1);
        // Once the panel is in, and again past the buttons that come a moment
        // later (give up, close) on the screens still open then.
        std::set<std::string> missed;
        for (const double later : {0.0, kLateButtonsSeconds}) {
            Seconds(later);
            if (ui->GetUI(name) != screen || !screen->gameObject) break;
            for (const std::string& miss : UnreachableControls(*screen)) missed.insert(miss);
        }
        for (const std::string& miss : missed) ADD_FAILURE() << miss;
        ui->CloseAllNow();
        Frames(2);
    }

    // The current event system; a screen that loads a scene takes the old one with it.
    static Kelvo::EventSystem& Events() {
        if (!Kelvo::EventSystem::current())
            Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
        return *Kelvo::EventSystem::current();
    }
};

// Checks every screen, then the screens again in a state that swaps some
// of their controls for others.
void ForEveryScreen(const std::function<void(const std::string& screen)>& check) {
    for (const std::string& name : ScreenTesting::ScreenTemplates()) {
        SCOPED_TRACE(name);
        check(name);
    }
    const auto useUpTheDaysRuns = [] {
        auto& challenge = Proj_vemt::ChallengeModeControl::I();
        challenge.CheckDay();
        const int limit = Proj_vemt::ConfigMgr::Instance().settingConfig.ChallengeCountLimit;
        for (int run = 0; run < limit; ++run) {
            challenge.ChallengeBegin();
            challenge.ChallengeEnd();
        }
        EXPECT_FALSE(challenge.HasRunsLeft());
    };
    struct Variant {
        const char* screen;
        const char* state;
        std::function<void()> setUp;
    };
    const Variant variants[] = {
        {"ChallengeBeginUI", "no runs left today: the video start", useUpTheDaysRuns},
        {"ChallengeEndUI", "no runs left today: the video start", useUpTheDaysRuns},
        {"GameMainUI", "no props left: the video props",
         [] {
             Proj_vemt::PropControl::I().SetMatchPropNum(0);
             Proj_vemt::PropControl::I().SetResortPropNum(0);
         }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(std::string(variant.screen) + ", " + variant.state);
        variant.setUp();
        check(variant.screen);
    }
}

TEST_P(ButtonHitTest, EveryShownControlOfEveryScreenIsHitAtItsCentre) {
    ForEveryScreen([this](const std::string& screen) { CheckScreen(screen); });
}

// A press held as a person holds it, on the phone's screen: a button hidden
// by scale and shown late must still take its release.
class HeldPressTest : public ButtonHitTest {};

TEST_P(HeldPressTest, EveryShownControlOfEveryScreenClicksOnceWhenHeld) {
    ForEveryScreen([this](const std::string& screen) { CheckHeldPresses(screen); });
}

INSTANTIATE_TEST_SUITE_P(Phone, HeldPressTest, ::testing::Values(ScreenSize{"Phone", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonHitTest,
                         ::testing::Values(ScreenSize{"Phone", 720, 1280}, ScreenSize{"Wide", 1080, 1280},
                                           ScreenSize{"Tall", 720, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
