// The UI module and screen base: window sorting, events, one instance per
// class, held set-up, refusals, closing many screens, the loading overlay,
// the root layout's nodes and the portrait clamp.
#include "tests/ui/framework/ProbeScreens.h"
#include "tests/ui/framework/UIRig.h"

#include "data/settings/AppSetting.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/core/CanvasScaler.h"

#include <gtest/gtest.h>

namespace Framework::Testing {
namespace {

using ::Testing::ErrorLines;

class UIModuleTest : public ::testing::Test {
protected:
    // Probe keeps its settings and violations in statics that outlive a test, so each test starts
    // by emptying them.
    void SetUp() override {
        Probe::Next().clear();
        Probe::Violations().clear();
        SetTemplates();
    }
    void SetTemplates() {
        // The prefix UI/Test/ is eight characters long, so substr(8) turns UI/Test/AlphaUI into
        // AlphaUI, the name the template is built with.
        for (const char* path : {"UI/Test/AlphaUI", "UI/Test/BetaUI", "UI/Test/GammaUI", "UI/Test/DeltaUI"})
            rig.loader->Set(path, ScreenTemplate(std::string(path).substr(8)));
    }
    // Tests restart through here rather than on the rig itself, so that the screen templates are
    // set again afterwards.
    void Restart(bool initialise, int rootFrames) {
        rig.Restart(initialise, rootFrames);
        SetTemplates();
    }
    // The message is only built when the check fails, so front() is not called on an empty list.
    void TearDown() override { EXPECT_TRUE(Probe::Violations().empty()) << Probe::Violations().front(); }

    // Gives -1 for a screen without a canvas, which matches none of the expected orders. The
    // screen must already have its object.
    int SortingOf(const std::shared_ptr<BaseUI>& screen) {
        auto* canvas = screen->gameObject->GetComponent<Kelvo::Canvas>();
        return canvas ? canvas->sortingOrder : -1;
    }

    UIRig rig;
};

TEST_F(UIModuleTest, ThreeWindowsSortInShowOrderWithEitherFormula) {
    struct Case {
        bool by300;
        std::vector<int> orders;
    };
    // With the first formula the windows stand 200 apart from 100 up, with the second 3 apart from
    // 10 up. Both passes use the same module, so the first must leave it with no open screens.
    for (const Case& c : {Case{true, {100, 300, 500}}, Case{false, {10, 13, 16}}}) {
        SCOPED_TRACE(c.by300 ? "by 300" : "by 3");
        rig.events.clear();
        rig.module->UIWindowCanvasSortingOrderBy300 = c.by300;
        auto alpha = rig.module->Show<AlphaUI>();
        auto beta = rig.module->Show<BetaUI>();
        auto gamma = rig.module->Show<GammaUI>();
        EXPECT_EQ(rig.module->Show<AlphaUI>({1}), alpha) << "one instance per class";
        rig.Frames(5);
        EXPECT_EQ(SortingOf(alpha), c.orders[0]);
        EXPECT_EQ(SortingOf(beta), c.orders[1]);
        EXPECT_EQ(SortingOf(gamma), c.orders[2]);
        EXPECT_TRUE(alpha->Args().empty()) << "the second Show's arguments are dropped";
        EXPECT_EQ(alpha->gameObject->transform()->parent()->name(), "UIWindow");
        EXPECT_EQ(rig.module->UIList().size(), 3u);
        // Beta is closed on its own first; CloseAll then goes from the newest window to the
        // oldest, which is why Gamma's event comes before Alpha's.
        rig.module->Close<BetaUI>();
        rig.module->CloseAll();
        rig.Frames(5);
        EXPECT_EQ(rig.events, (std::vector<std::string>{"OpenUI:AlphaUI", "OpenUI:BetaUI", "OpenUI:GammaUI",
                                                        "CloseUI:BetaUI", "CloseUI:GammaUI", "CloseUI:AlphaUI"}));
        EXPECT_TRUE(rig.module->UIList().empty());
        // The local pointers keep the screens alive after the module has dropped them, so their
        // final state can still be read.
        for (const auto& screen : std::vector<std::shared_ptr<BaseUI>>{alpha, beta, gamma}) EXPECT_EQ(screen->State(), UIState::Closed);
    }
}

TEST_F(UIModuleTest, HooksRunInOrderAndOutletsBind) {
    auto alpha = std::static_pointer_cast<AlphaUI>(rig.module->Show<AlphaUI>());
    rig.Frames(3);
    // Refresh appears once although the test never calls it, as it is part of opening. OpenLater
    // comes last, once the screen is open.
    EXPECT_EQ(alpha->hooks, (std::vector<std::string>{"InitializeComponent", "Initialize", "InitializeSkin", "SetUp",
                                                      "Refresh", "OpenLater"}));
    ASSERT_NE(alpha->title, nullptr);
    EXPECT_EQ(alpha->title->sceneObject()->name(), "txt_title");
    // The collector has to exist before the failing lookup, as it can only hold lines logged
    // during its lifetime.
    ErrorLines errors;
    EXPECT_EQ(alpha->Get("btn_missing"), nullptr);
    EXPECT_TRUE(errors.Contains("未找到SceneObject对象,请在UIOutlet中设置:btn_missing"));
    rig.module->Close<AlphaUI>();
    rig.Frames(3);
    EXPECT_EQ(alpha->hooks.back(), "Dispose");
    EXPECT_EQ(rig.loader->unloads, (std::vector<std::string>{"UI/Test/AlphaUI"}));
}

TEST_F(UIModuleTest, DuplicateOutletNamesKeepTheFirstAndTheScreenStillOpens) {
    // The added entries repeat txt_title, so that binding meets one name twice, and add a root
    // entry that must give the screen's own object.
    rig.loader->Set("UI/Test/AlphaUI",
                    ScreenTemplate("AlphaUI", R"(, { "Name": "txt_title", "Object": "" }, { "Name": "root", "Object": "" })"));
    ErrorLines errors;
    auto alpha = std::static_pointer_cast<AlphaUI>(rig.module->Show<AlphaUI>());
    rig.Frames(3);
    EXPECT_EQ(alpha->State(), UIState::Open);
    ASSERT_NE(alpha->title, nullptr) << "the first txt_title entry wins";
    EXPECT_EQ(alpha->Get("root"), alpha->gameObject.get());
    EXPECT_TRUE(errors.Contains("重复的名字，只保留第一个:txt_title"));
}

TEST_F(UIModuleTest, TemplateWithoutOutletComponentIsLoggedAndOpens) {
    // This template has a RectTransform and nothing else, so no outlet can bind; the screen has to
    // open all the same.
    rig.loader->Set("UI/Test/AlphaUI", Kelvo::Template::Parse(R"({ "name": "AlphaUI", "components": [ { "type": "RectTransform" } ] })", "AlphaUI"));
    ErrorLines errors;
    auto alpha = rig.module->Show<AlphaUI>();
    rig.Frames(3);
    EXPECT_EQ(alpha->State(), UIState::Open);
    EXPECT_TRUE(errors.Contains("对象未挂载UIOutlet组件"));
}

TEST_F(UIModuleTest, ShowDuringCloseAnimationWaitsForTheOldInstance) {
    Probe::Next()["AlphaUI"].closeAnim = EUIAnim::Customize;
    // The close takes 10 frames. The check after 5 frames falls inside it, and the one after 15
    // falls behind it, when the new instance must have been set up and opened.
    Probe::Next()["AlphaUI"].closeFrames = 10;
    auto first = rig.module->Show<AlphaUI>();
    rig.Frames(3);
    rig.module->Close<AlphaUI>();
    // A closing screen no longer counts as the class's live instance, so this Show makes a new one
    // instead of returning the first.
    auto second = rig.module->Show<AlphaUI>();
    ASSERT_NE(second, first);
    rig.Frames(5);
    EXPECT_EQ(second->State(), UIState::Held) << "no set-up while the old one is on screen";
    EXPECT_EQ(first->State(), UIState::Closing);
    rig.Frames(10);
    EXPECT_EQ(first->State(), UIState::Closed);
    EXPECT_EQ(second->State(), UIState::Open);
    EXPECT_GT(second->WindowIndex(), first->WindowIndex()) << "the new window keeps its own place";
}

TEST_F(UIModuleTest, ClosedDuringOpenAnimationSkipsOpenLaterAndOpenUI) {
    Probe::Next()["AlphaUI"].openAnim = EUIAnim::Customize;
    // Five frames into a 20-frame opening the screen is still Opening. Closing it there must leave
    // CloseUI as the only event, since listeners were never told it had opened.
    Probe::Next()["AlphaUI"].openFrames = 20;
    auto alpha = std::static_pointer_cast<AlphaUI>(rig.module->Show<AlphaUI>());
    rig.Frames(5);
    EXPECT_EQ(alpha->State(), UIState::Opening);
    alpha->CloseSelf();
    rig.Frames(30);
    EXPECT_EQ(alpha->State(), UIState::Closed);
    EXPECT_EQ(std::count(alpha->hooks.begin(), alpha->hooks.end(), "OpenLater"), 0);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"CloseUI:AlphaUI"}));
    EXPECT_EQ(alpha->closeActionRuns, 1);
}

TEST_F(UIModuleTest, CloseSelfOfAnOldInstanceLeavesTheNewOneOpen) {
    auto first = rig.module->Show<AlphaUI>();
    rig.Frames(3);
    rig.module->Close<AlphaUI>();
    auto second = rig.module->Show<AlphaUI>();
    rig.Frames(5);
    // The class name now belongs to the second instance, so CloseSelf has to act on its own
    // instance and not close by class.
    first->CloseSelf();
    rig.Frames(3);
    EXPECT_EQ(second->State(), UIState::Open);
    EXPECT_EQ(rig.module->GetUI<AlphaUI>(), second);
}

TEST_F(UIModuleTest, TemplateBeforeTheRootWaitsForIt) {
    // The root takes 12 frames and the template none, so after 6 frames the screen has its
    // template but no node to stand under, and after 16 it is open.
    Restart(true, 12);
    auto alpha = rig.module->Show<AlphaUI>();
    rig.Frames(6);
    EXPECT_EQ(alpha->State(), UIState::Held);
    EXPECT_EQ(rig.module->_GetUINode("UIWindow"), nullptr) << "no stand-in node before the root";
    rig.Frames(10);
    EXPECT_EQ(alpha->State(), UIState::Open);
    EXPECT_EQ(alpha->gameObject->transform()->parent()->name(), "UIWindow");
}

TEST_F(UIModuleTest, GetArgGivesTheEmptyValueForAbsentNullOrWrongType) {
    // Index 1 is null and index 9 is past the end; both give 0 without a log line. Asking for a
    // string at index 0 finds the int 7, which gives an empty string and does log.
    auto alpha = rig.module->Show<AlphaUI>({7, nullptr, std::string("seven")});
    ErrorLines errors;
    EXPECT_EQ(alpha->GetArg<int>(0), 7);
    EXPECT_EQ(alpha->GetArg<int>(1), 0);
    EXPECT_EQ(alpha->GetArg<int>(9), 0);
    // Without an index the argument is found by its type: the string stands at index 2, behind an
    // int and a null.
    EXPECT_EQ(alpha->GetArg<std::string>(), "seven");
    // Has to come before the wrong-type lookup below, which adds the first line to the log.
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(alpha->GetArg<std::string>(0), "");
    EXPECT_TRUE(errors.Contains("AlphaUI]的第0个参数类型不是"));
}

TEST_F(UIModuleTest, RefusedScreensRunTheirCloseActionAndCanBeShownAgain) {
    struct Case {
        const char* name;
        bool failLoad;
        bool throwInSetUp;
        const char* line;
    };
    for (const Case& c : {Case{"failed load", true, false, "界面模板加载失败:UI/Test/AlphaUI"},
                          Case{"set-up throws", false, true, "probe set-up failure"}}) {
        SCOPED_TRACE(c.name);
        // Starts from default settings, so that nothing set in the pass before leaks into this
        // case.
        Probe::Next()["AlphaUI"] = {};
        Probe::Next()["AlphaUI"].enableLoading = true;
        Probe::Next()["AlphaUI"].throwInSetUp = c.throwInSetUp;
        // A load of 3 frames leaves the overlay visible after the first frame and lets the refusal
        // come within the next six.
        rig.loader->SetTiming("UI/Test/AlphaUI", 3, c.failLoad);
        ErrorLines errors;
        auto alpha = std::static_pointer_cast<AlphaUI>(rig.module->Show<AlphaUI>());
        rig.Frame();
        EXPECT_TRUE(rig.LoadingShown());
        rig.Frames(6);
        EXPECT_TRUE(errors.Contains(c.line));
        EXPECT_FALSE(rig.LoadingShown());
        EXPECT_EQ(alpha->State(), UIState::Closed);
        EXPECT_EQ(alpha->closeActionRuns, 1);
        EXPECT_EQ(rig.module->GetUI<AlphaUI>(), nullptr);
        EXPECT_FALSE(alpha->gameObject);

        // The retry gets plain settings and an instant load; it shows that a refused screen does
        // not keep its class name occupied.
        Probe::Next()["AlphaUI"] = {};
        rig.loader->SetTiming("UI/Test/AlphaUI", 0, false);
        auto retry = rig.module->Show<AlphaUI>();
        rig.Frames(3);
        EXPECT_EQ(retry->State(), UIState::Open);
        // Frees the class for the next case, whose Show would otherwise return this open screen.
        rig.module->CloseAllNow();
        rig.Frame();
    }
}

TEST_F(UIModuleTest, CloseAllSurvivesCloseActionsThatOpenAndCloseOthers) {
    // Gamma's action closes Beta (not yet reached) and opens Delta.
    Probe::Next()["GammaUI"].closeAction = [this] {
        rig.module->Close<BetaUI>();
        rig.module->Show<DeltaUI>();
    };
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    auto beta = std::static_pointer_cast<Probe>(rig.module->Show<BetaUI>());
    auto gamma = std::static_pointer_cast<Probe>(rig.module->Show<GammaUI>());
    rig.Frames(3);
    // The walk starts with Gamma, the newest. Beta is closed by Gamma's action before the walk
    // gets to it, so the walk must not close it a second time.
    rig.module->CloseAll();
    rig.Frames(5);
    for (const auto& screen : {alpha, beta, gamma}) {
        EXPECT_EQ(screen->State(), UIState::Closed) << screen->ClassName();
        EXPECT_EQ(screen->closeActionRuns, 1) << screen->ClassName();
    }
    // CloseAll does not take in a screen that was shown while it ran, unlike CloseAllNow, which
    // leaves nothing open.
    auto delta = rig.module->GetUI<DeltaUI>();
    ASSERT_NE(delta, nullptr) << "opened during the walk, still closable by class";
    EXPECT_EQ(delta->State(), UIState::Open);
    rig.module->Close<DeltaUI>();
    rig.Frames(3);
    EXPECT_EQ(delta->State(), UIState::Closed);
}

TEST_F(UIModuleTest, EveryWayOfClosingRunsTheCloseActionOnce) {
    using Closer = std::function<void(UIModule&, BaseUI&)>;
    // Each closer gets both the module and the screen, so that CloseSelf fits into the same table
    // as the module's calls.
    struct Case {
        const char* name;
        Closer close;
    };
    const std::vector<Case> cases{
        {"Close", [](UIModule& m, BaseUI&) { m.Close<AlphaUI>(); }},
        {"CloseAll", [](UIModule& m, BaseUI&) { m.CloseAll(); }},
        {"CloseAllNow", [](UIModule& m, BaseUI&) { m.CloseAllNow(); }},
        {"CloseAllExclude", [](UIModule& m, BaseUI&) { m.CloseAllExclude<BetaUI>(); }},
        {"CloseSelf", [](UIModule&, BaseUI& screen) { screen.CloseSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
        rig.Frames(3);
        c.close(*rig.module, *alpha);
        // No frame runs between the two requests, so the second one arrives right behind the
        // first. The exclude case names Beta, which is not open, so Alpha is closed there too.
        c.close(*rig.module, *alpha); // a second request changes nothing
        rig.Frames(3);
        EXPECT_EQ(alpha->closeActionRuns, 1);
        EXPECT_EQ(alpha->State(), UIState::Closed);
    }
}

// A screen on an object the caller made: its own template is neither loaded
// nor unloaded, and an object it cannot use is not left behind.
TEST_F(UIModuleTest, AScreenOnAGivenObjectLoadsAndUnloadsNothing) {
    Kelvo::SceneObject* given = Kelvo::Object::Instantiate(*ScreenTemplate("OtherLook"));
    // Handed over inactive, as a caller may have prepared it; the screen must still open on this
    // very object.
    given->SetActive(false);
    auto alpha = rig.module->ShowOn<AlphaUI>(given);
    rig.Frames(3);
    ASSERT_EQ(alpha->State(), UIState::Open);
    EXPECT_EQ(alpha->gameObject.get(), given);
    EXPECT_NE(alpha->Get("txt_title"), nullptr) << "its outlets bind";
    EXPECT_EQ(std::count(rig.loader->loads.begin(), rig.loader->loads.end(), "UI/Test/AlphaUI"), 0);
    // Open already: the second object is destroyed, the open screen returned.
    Kelvo::ObjectRef<Kelvo::SceneObject> second = Kelvo::Object::Instantiate(*ScreenTemplate("OtherLook"));
    // The reference reads as empty once its object is destroyed. That is checked only after some
    // frames, because destruction need not happen within the call.
    EXPECT_EQ(rig.module->ShowOn<AlphaUI>(second.get()), alpha);
    rig.module->Close<AlphaUI>();
    rig.Frames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(alpha->State(), UIState::Closed);
    // The screen never loaded a template for this object, so an unload on closing would have no
    // load to match.
    EXPECT_TRUE(rig.loader->unloads.empty());
    EXPECT_EQ(rig.loader->unloadWithoutLoad, 0);
}

TEST_F(UIModuleTest, CloseAllNowSendsNoEventsAndUnloadsNothing) {
    rig.module->Show<AlphaUI>();
    rig.module->Show<BetaUI>();
    rig.Frames(3);
    // Drops the two OpenUI events, so the list can only hold what CloseAllNow causes.
    rig.events.clear();
    rig.module->CloseAllNow();
    rig.Frames(3);
    EXPECT_TRUE(rig.events.empty());
    EXPECT_TRUE(rig.loader->unloads.empty());
    EXPECT_TRUE(rig.module->UIList().empty());
}

TEST_F(UIModuleTest, CloseAllNowLeavesNothingOpenWhenACloseOpensAnother) {
    // As a queued tip shows when the one before it closes.
    Probe::Next()["AlphaUI"].closeAction = [this] { rig.module->Show<BetaUI>(); };
    // Closing Alpha shows Beta and closing Beta would show Gamma, so a single pass over the
    // screens open at the start would not be enough.
    Probe::Next()["BetaUI"].closeAction = [this] { rig.module->Show<GammaUI>(); };
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    rig.Frames(3);
    rig.module->CloseAllNow();
    // Checked once before any frame and again after three, so that neither a screen left in the
    // list nor one that turns up late is missed.
    EXPECT_TRUE(rig.module->UIList().empty());
    rig.Frames(3);
    EXPECT_TRUE(rig.module->UIList().empty());
    EXPECT_EQ(rig.module->GetUI<GammaUI>(), nullptr);
    EXPECT_EQ(alpha->closeActionRuns, 1);
}

TEST_F(UIModuleTest, ShutdownRunsEachPendingCloseActionOnceAndNoHookAfterDispose) {
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    auto beta = std::static_pointer_cast<Probe>(rig.module->Show<BetaUI>());
    rig.Frames(3);
    // Nothing was closed beforehand, so shutdown itself has to run both close actions. The frames
    // after it give a late hook the chance to show up.
    rig.module->OnModuleShutdown();
    rig.Frames(3);
    EXPECT_EQ(alpha->closeActionRuns, 1);
    EXPECT_EQ(beta->closeActionRuns, 1);

    // A close action that shuts the module down: the screen it closes and
    // the others get no hook after their Dispose (the fixture checks).
    Restart(true, 1);
    Probe::Next()["AlphaUI"].closeAction = [this] { rig.module->OnModuleShutdown(); };
    auto first = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    auto second = std::static_pointer_cast<Probe>(rig.module->Show<BetaUI>());
    rig.Frames(3);
    // Close runs Alpha's action, which shuts the module down while Alpha is still closing.
    // Shutdown then meets Alpha again and must not run its action a second time.
    rig.module->Close<AlphaUI>();
    rig.Frames(5);
    EXPECT_EQ(first->closeActionRuns, 1);
    EXPECT_EQ(second->closeActionRuns, 1);
    EXPECT_EQ(first->State(), UIState::Closed);
    EXPECT_EQ(second->State(), UIState::Closed);
}

TEST_F(UIModuleTest, HiddenDuringItsOpeningScaleStaysHidden) {
    Probe::Next()["AlphaUI"].openAnim = EUIAnim::ScaleIn;
    auto alpha = rig.module->Show<AlphaUI>();
    // Gives -1 while there is no object yet, so the loop below keeps running frames until the
    // scale lies strictly between 0 and 1, for at most 20 frames.
    const auto scale = [&] { return alpha->gameObject ? alpha->gameObject->transform()->localScale().x : -1.0f; };
    for (int frame = 0; frame < 20 && !(scale() > 0.0f && scale() < 1.0f); ++frame) rig.Frame();
    ASSERT_GT(scale(), 0.0f);
    ASSERT_LT(scale(), 1.0f) << "the opening scale is under way";
    rig.module->SetActive<AlphaUI>(false);
    // Forty frames let the opening animation run out; if it still wrote its scale, the hidden
    // screen would come back into view.
    rig.Frames(40);
    EXPECT_EQ(alpha->gameObject->transform()->localScale(), glm::vec3(0.0f));
    // Showing it again gives full scale at once, with no frame in between and without playing the
    // opening again.
    rig.module->SetActive<AlphaUI>(true);
    EXPECT_EQ(alpha->gameObject->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(UIModuleTest, RefreshOfALoadingScreenWaitsForItsSetUp) {
    rig.loader->SetTiming("UI/Test/AlphaUI", 4, false);
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    rig.module->Refresh<AlphaUI>();
    EXPECT_TRUE(alpha->hooks.empty());
    rig.Frames(8);
    rig.module->Refresh<AlphaUI>();
    // One Refresh comes from the set-up and one from the call after it. The request made during
    // loading adds none, since the set-up refreshes anyway.
    EXPECT_EQ(std::count(alpha->hooks.begin(), alpha->hooks.end(), "Refresh"), 2);
}

TEST_F(UIModuleTest, ClosingWhileLoadingUnloadsOnlyAfterTheLoadAnswers) {
    // The load answers after 10 frames. At frame 6 the screen is closed but its load is still
    // pending, so nothing may be unloaded; by frame 14 the answer is in and the unload must have
    // followed.
    rig.loader->SetTiming("UI/Test/AlphaUI", 10, false);
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    rig.Frames(2);
    rig.module->Close<AlphaUI>();
    rig.Frames(4);
    EXPECT_EQ(alpha->State(), UIState::Closed);
    EXPECT_TRUE(rig.loader->unloads.empty());
    rig.Frames(8);
    EXPECT_EQ(rig.loader->unloads, (std::vector<std::string>{"UI/Test/AlphaUI"}));
    EXPECT_EQ(rig.loader->unloadWhilePending, 0);
    EXPECT_EQ(std::count(alpha->hooks.begin(), alpha->hooks.end(), "SetUp"), 0);
    EXPECT_EQ(rig.module->_GetUINode("UIWindow")->childCount(), 0) << "the late instance is never placed";
}

TEST_F(UIModuleTest, LoadingOverlayFollowsThePendingLoadsThatAskedForIt) {
    Probe::Next()["AlphaUI"].enableLoading = true;
    Probe::Next()["BetaUI"].enableLoading = true;
    rig.loader->SetTiming("UI/Test/AlphaUI", 4, false);
    rig.loader->SetTiming("UI/Test/BetaUI", 10, false);
    // After 9 frames Alpha is done and Beta still needs time. Gamma loads for 20 frames, so the
    // overlay must go away while a load that did not ask for it is still pending.
    rig.loader->SetTiming("UI/Test/GammaUI", 20, false);
    rig.Frame();
    EXPECT_FALSE(rig.LoadingShown());
    rig.module->Show<AlphaUI>();
    rig.module->Show<BetaUI>();
    rig.module->Show<GammaUI>(); // did not ask for the overlay
    rig.Frame();
    EXPECT_TRUE(rig.LoadingShown());
    rig.Frames(8);
    EXPECT_TRUE(rig.LoadingShown()) << "Beta is still loading";
    rig.module->Close<BetaUI>();
    // No frame runs after the Close, so the overlay has to be updated by the call itself.
    EXPECT_FALSE(rig.LoadingShown());
}

TEST_F(UIModuleTest, SortingOrdersAreRenumberedBeforeLeavingTheSixteenBitRange) {
    rig.module->UIWindowCanvasSortingOrderBy300 = true;
    // Leapfrog two windows so the index climbs while only two are open.
    auto keep = rig.module->Show<AlphaUI>();
    rig.Frames(3);
    std::shared_ptr<BaseUI> last;
    // Orders grow by 200 for each window: Alpha has 100, the first pass gives 300, and the last
    // would reach 300 + 199 * 200 = 40100, beyond the signed sixteen-bit limit of 32767.
    for (int i = 0; i < 200; ++i) {
        auto next = (i % 2 == 0) ? std::static_pointer_cast<BaseUI>(rig.module->Show<BetaUI>())
                                 : std::static_pointer_cast<BaseUI>(rig.module->Show<GammaUI>());
        rig.Frames(3);
        // The window from the pass before closes only after the new one is open, so the module is
        // never without a window during the climb.
        if (i % 2 == 0) rig.module->Close<GammaUI>();
        else rig.module->Close<BetaUI>();
        rig.Frames(3);
        last = next;
        rig.module->Close<AlphaUI>(); // only the first pass closes it
    }
    auto windows = rig.module->UIList();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_LE(SortingOf(last), UIModule::MaxSortingOrder);
    auto newer = rig.module->Show<DeltaUI>();
    rig.Frames(3);
    // Renumbering may change the values but not the order, so a newer window still has to stand
    // above the older one.
    EXPECT_GT(SortingOf(newer), SortingOf(last));
    EXPECT_LE(SortingOf(newer), UIModule::MaxSortingOrder);
}

TEST_F(UIModuleTest, OpenByNameUsesTheScreenTable) {
    ErrorLines errors;
    // An unknown name gives null and a log line, so callers of Open have to expect null.
    EXPECT_EQ(rig.module->Open("Proj_vemt.UI.Test", "NoSuchUI"), nullptr);
    EXPECT_TRUE(errors.Contains("未找到界面类:Proj_vemt.UI.Test.NoSuchUI"));
    auto beta = rig.module->Open("Proj_vemt.UI.Test", "BetaUI", {3});
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(rig.module->GetUI<BetaUI>(), beta);
    EXPECT_EQ(beta->GetArg<int>(0), 3);
    // The rule of one instance per class holds for opening by name too: the second call returns
    // the same screen.
    EXPECT_EQ(rig.module->Open("Proj_vemt.UI.Test", "BetaUI"), beta);
}

TEST_F(UIModuleTest, MissingNodeIsLoggedOnceAndFallsBackToTheCanvas) {
    ErrorLines errors;
    // The frame lets the root arrive. Before that, the lookup gives null and not the canvas, so
    // the fallback could not be seen.
    rig.Frame();
    EXPECT_EQ(rig.module->_GetUINode("UINowhere"), rig.canvasObject->transform());
    EXPECT_EQ(rig.module->_GetUINode("UINowhere"), rig.canvasObject->transform());
    EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                            [](const std::string& line) { return line.find("未找到UI节点:UINowhere") != std::string::npos; }),
              1);
    EXPECT_EQ(rig.module->_GetUINode("UIStory")->name(), "UIStory");
}

TEST_F(UIModuleTest, NonWindowScreensGetNoCanvasOrIndex) {
    // Indexes and canvases are there to sort windows; on another node the index stays 0 and no
    // Canvas is added.
    Probe::Next()["AlphaUI"].node = EUINode::UIStory;
    auto alpha = rig.module->Show<AlphaUI>();
    rig.Frames(3);
    EXPECT_EQ(alpha->WindowIndex(), 0);
    EXPECT_EQ(alpha->gameObject->GetComponent<Kelvo::Canvas>(), nullptr);
    EXPECT_EQ(alpha->gameObject->transform()->parent()->name(), "UIStory");
}

TEST_F(UIModuleTest, HiddenBeforeSetUpStandsAtScaleZero) {
    rig.loader->SetTiming("UI/Test/AlphaUI", 3, false);
    auto alpha = rig.module->Show<AlphaUI>();
    // There is no object to hide yet, so the request has to be remembered until the set-up. Hiding
    // works through scale zero, and the object itself stays active.
    rig.module->SetActive<AlphaUI>(false);
    rig.Frames(6);
    EXPECT_EQ(alpha->gameObject->transform()->localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(alpha->gameObject->activeSelf());
}

TEST_F(UIModuleTest, ShutdownDisposesScreensAndStopsTheirRoutines) {
    Probe::Next()["AlphaUI"].openAnim = EUIAnim::Customize;
    Probe::Next()["AlphaUI"].openFrames = 30;
    Probe::Next()["BetaUI"].closeAnim = EUIAnim::Customize;
    Probe::Next()["BetaUI"].closeFrames = 30;
    rig.loader->SetTiming("UI/Test/GammaUI", 5, false);
    auto alpha = std::static_pointer_cast<Probe>(rig.module->Show<AlphaUI>());
    auto beta = std::static_pointer_cast<Probe>(rig.module->Show<BetaUI>());
    auto gamma = std::static_pointer_cast<Probe>(rig.module->Show<GammaUI>());
    // At shutdown each screen is at a different stage: Alpha in its 30-frame opening, Beta in its
    // 30-frame close and Gamma around the end of its 5-frame load.
    rig.Frames(4);
    rig.module->Close<BetaUI>();
    rig.Frame();
    rig.module->OnModuleShutdown();
    // Longer than either 30-frame animation, so a routine left running would reach its end here
    // and show itself, for example through OpenLater.
    rig.Frames(40);
    EXPECT_FALSE(rig.module->IsInitialized);
    EXPECT_TRUE(rig.module->UIList().empty());
    for (const auto& screen : {alpha, beta, gamma}) {
        EXPECT_EQ(screen->State(), UIState::Closed);
        EXPECT_FALSE(screen->gameObject);
    }
    EXPECT_EQ(std::count(alpha->hooks.begin(), alpha->hooks.end(), "OpenLater"), 0);
    EXPECT_EQ(rig.module->canvas(), nullptr);
}

TEST_F(UIModuleTest, PortraitRootKeepsADesignWidthOf720) {
    struct Case {
        float width;
        float inset;
    };
    // The inset is half of what exceeds 720: (1080 - 720) / 2 = 180 on each side, and 0 at exactly
    // 720.
    for (const Case& c : {Case{1080, 180}, Case{720, 0}}) {
        SCOPED_TRACE(c.width);
        // Restarted without initialising, because the portrait flag, the scaler and the canvas
        // size must be in place before Initialize runs.
        Restart(false, 0);
        AppSetting::IsPortrait = true;
        auto* scaler = rig.canvasObject->AddComponent<Kelvo::CanvasScaler>();
        scaler->matchWidthOrHeight = 1;
        rig.canvasObject->GetComponent<Kelvo::RectTransform>()->SetRootSize({c.width, 1920});
        GameFrameEntry::Initialize(*rig.module, {}, {});
        // Put back before the assertion, which leaves the test when it fails and would otherwise
        // keep the static flag on for later tests.
        AppSetting::IsPortrait = false;
        ASSERT_NE(rig.module->UIRoot(), nullptr);
        EXPECT_EQ(rig.module->UIRoot()->offsetMin(), glm::vec2(c.inset, 0));
        EXPECT_EQ(rig.module->UIRoot()->offsetMax(), glm::vec2(-c.inset, 0));
    }
}

// A window resized while the game runs: the clamp follows the canvas.
TEST_F(UIModuleTest, PortraitRootWidthFollowsTheCanvas) {
    Restart(false, 0);
    AppSetting::IsPortrait = true;
    auto* scaler = rig.canvasObject->AddComponent<Kelvo::CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    auto* canvasRect = rig.canvasObject->GetComponent<Kelvo::RectTransform>();
    canvasRect->SetRootSize({720, 1280});
    GameFrameEntry::Initialize(*rig.module, {}, {});
    ASSERT_NE(rig.module->UIRoot(), nullptr);
    struct Step {
        const char* name;
        glm::vec2 canvas;
        float match, inset;
    };
    // Matched by height, the inset is half the excess over 720: (2276 - 720) / 2 = 778 and (1080 -
    // 720) / 2 = 180. Matched by width there is none, even on a canvas 1080 wide.
    const Step steps[] = {
        {"widened to a landscape window", {2276, 1280}, 1, 778},
        {"narrowed to a tall phone, matched by width", {720, 1680}, 0, 0},
        {"wider than the design but matched by width", {1080, 1280}, 0, 0},
        {"a tablet, matched by height", {1080, 1280}, 1, 180},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        scaler->matchWidthOrHeight = step.match;
        // The module was initialised at 720 wide, so the insets have to be worked out again on
        // update and not just once at start.
        canvasRect->SetRootSize(step.canvas);
        rig.module->OnModuleUpdate(0.02f, 0.02f); // the registry pumps it each frame
        EXPECT_EQ(rig.module->UIRoot()->offsetMin(), glm::vec2(step.inset, 0));
        EXPECT_EQ(rig.module->UIRoot()->offsetMax(), glm::vec2(-step.inset, 0));
    }
    AppSetting::IsPortrait = false;
}

TEST_F(UIModuleTest, AwaitEndsWhenTheObjectExistsOrTheScreenIsDisposed) {
    int loadOver = 0;
    MsgDispatcher::AddEventListener("GF_LoadUIOver", [&](const EventArgs*) { ++loadOver; });
    rig.loader->SetTiming("UI/Test/AlphaUI", 4, false);
    // Alpha's load takes 4 frames and Beta's 30, so after 3 frames neither wait has ended and
    // after 8 only Alpha's has.
    rig.loader->SetTiming("UI/Test/BetaUI", 30, false);
    int alphaDone = 0, betaDone = 0;
    rig.module->Show<AlphaUI>()->Await([&] { ++alphaDone; });
    rig.module->Show<BetaUI>()->Await([&] { ++betaDone; });
    rig.Frames(3);
    EXPECT_EQ(alphaDone, 0);
    rig.Frames(5);
    EXPECT_EQ(alphaDone, 1);
    EXPECT_EQ(loadOver, 1);
    rig.module->Close<BetaUI>();
    rig.Frames(5);
    EXPECT_EQ(betaDone, 1) << "a disposed screen ends the wait";
    // Beta never got its object, so its wait ends without a second GF_LoadUIOver.
    EXPECT_EQ(loadOver, 1);
}

// The game opens its loading screen and at once loads the next scene.
TEST_F(UIModuleTest, ASceneLoadWhileTheTemplateWaitsToBeSetUpKeepsTheScreen) {
    rig.Frames(2);
    Kelvo::SceneManager::RegisterSceneBuilder("NextScene", [](Kelvo::Scene&) {});
    ErrorLines errors;
    auto alpha = rig.module->Show<AlphaUI>();
    // One frame brings the template's instance into being but does not yet set it up. The scene
    // change must not destroy it along with the old scene's objects.
    rig.Frame();
    Kelvo::SceneManager::LoadScene("NextScene");
    rig.Frames(4);
    EXPECT_EQ(alpha->State(), UIState::Open);
    EXPECT_FALSE(errors.Contains("界面模板实例已被销毁:UI/Test/AlphaUI"));
}

TEST_F(UIModuleTest, SecondInitOnlyCallsBack) {
    int calls = 0;
    rig.Frame();
    // The module is already initialised, so the callback has to run within this call, and
    // UI/UIRoot must not be loaded a second time.
    GameFrameEntry::Initialize(*rig.module, [&] { ++calls; }, {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::count(rig.loader->loads.begin(), rig.loader->loads.end(), "UI/UIRoot"), 1);
}

} // namespace
} // namespace Framework::Testing
