// Random sequences of Show, Close, CloseSelf (also of stale instances),
// CloseAll, CloseAllNow, CloseAllExclude, Refresh, SetActive and frames,
// with random load and animation lengths, failing loads, throwing set-ups
// and close actions that open or close other screens. After every step the
// module's invariants must hold; at the end every screen is open or closed.
#include "tests/ui/framework/ProbeScreens.h"
#include "tests/ui/framework/UIRig.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace Framework::Testing {
namespace {

using ::Testing::ErrorLines;

// How often each path was taken over all seeds, so the run is known to reach them.
struct Outcomes {
    // The three closed counters are split by the furthest stage a probe was seen in before
    // Closing; a probe already seen Open counts in none of them. heldBehindOld needs a Closing
    // instance of the same class at the moment Held is first seen.
    int opened = 0, closedLoading = 0, closedHeld = 0, closedOpening = 0, refused = 0, heldBehindOld = 0;
};

// One seed's run. Open hands out probes, probes_ keeps them by serial, and seen_ and eventCounts_
// use the same serial, so that several instances of one class are never mixed up.
class LifecycleRun {
public:
    // Every random choice is drawn from random_, so the seed named in the trace is enough to
    // replay a failing sequence.
    LifecycleRun(unsigned seed, Outcomes& outcomes) : random_(seed), outcomes_(outcomes) {}

    void Run(int steps) {
        rig_.Restart(true, Pick(0, 8));
        for (const char* name : kNames) rig_.loader->Set(Path(name), ScreenTemplate(name));
        for (const char* event : {"OpenUI", "CloseUI"}) {
            const std::string name = event;
            MsgDispatcher::AddEventListener(event, [this, name](const EventArgs* args) {
                auto* probe = dynamic_cast<Probe*>(args->at(0).Get<BaseUI*>());
                ASSERT_NE(probe, nullptr);
                // A probe whose close action has run is on its way out, so an OpenUI for it would
                // tell listeners about a screen that is going away.
                if (name == "OpenUI" && probe->closeActionRuns > 0) Fail("OpenUI after close began", *probe);
                // The key joins event and serial, such as OpenUI7, so a second OpenUI from
                // instance 7 fails while a new instance of the same class may send its own.
                if (++eventCounts_[name + std::to_string(probe->serial)] > 1) Fail(name + " twice", *probe);
            });
        }
        for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
            Step();
            Check();
        }
        // Settle: every load answers and every animation ends.
        for (int i = 0; i < 120; ++i) Frame();
        for (Probe* probe : Live()) {
            const UIState state = probe->State();
            if (state != UIState::Open && state != UIState::Closed) Fail("left neither open nor closed", *probe);
            if (state == UIState::Open && rig_.module->GetUI(probe->ClassName()).get() != probe)
                Fail("open but not closable by class", *probe);
        }
        // Close actions may open further screens; those stay closable by class.
        for (int round = 0; round < 50 && !rig_.module->UIList().empty(); ++round) {
            rig_.module->CloseAll();
            for (int i = 0; i < 120; ++i) Frame();
        }
        EXPECT_TRUE(rig_.module->UIList().empty());
        for (const char* node : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage"})
            if (Kelvo::Transform* t = rig_.module->_GetUINode(node)) {
                EXPECT_EQ(t->childCount(), 0) << node;
            }
        EXPECT_EQ(rig_.loader->unloadWhilePending, 0);
        EXPECT_EQ(rig_.loader->unloadWithoutLoad, 0);
        EXPECT_FALSE(rig_.LoadingShown());
    }

private:
    static constexpr const char* kNames[] = {"AlphaUI", "BetaUI", "GammaUI", "DeltaUI"};
    static std::string Path(const std::string& name) { return "UI/Test/" + name; }

    // Both ends are included, so Pick(0, 3) reaches the last entry of the four-element arrays it
    // indexes.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    const char* AnyName() { return kNames[Pick(0, 3)]; }

    // ADD_FAILURE does not leave the caller, so code after a Fail still runs and must cope with
    // the state it has just reported.
    void Fail(const std::string& what, const Probe& probe) {
        ADD_FAILURE() << what << ": " << probe.ClassName() << " #" << probe.serial;
    }

    // A copy of the pointers, because CloseSelf can run a close action that calls Show and adds to
    // probes_. The pointers stay valid until Check next erases entries.
    std::vector<Probe*> Live() const {
        std::vector<Probe*> live;
        for (auto& [serial, probe] : probes_) live.push_back(probe.get());
        return live;
    }

    void Frame() {
        rig_.Frame();
        Check();
    }

    // Also reached from close actions, so it can run in the middle of a module call such as
    // CloseAll.
    void Show(const std::string& name) {
        Probe::Settings settings;
        settings.node = Chance(70) ? EUINode::UIWindow : EUINode::UIPopup;
        const EUIAnim opens[] = {EUIAnim::None, EUIAnim::FadeIn, EUIAnim::ScaleIn, EUIAnim::Customize};
        const EUIAnim closes[] = {EUIAnim::None, EUIAnim::FadeOut, EUIAnim::ScaleOut, EUIAnim::Customize};
        settings.openAnim = opens[Pick(0, 3)];
        settings.closeAnim = closes[Pick(0, 3)];
        settings.openFrames = Pick(0, 15);
        settings.closeFrames = Pick(0, 15);
        settings.enableLoading = Chance(50);
        settings.throwInSetUp = Chance(5);
        // Draws 1 to 10 show a screen, 11 to 20 close one by name, 21 to 23 close everything, and
        // the other 77 in a hundred leave no close action. The lambdas copy the name because they
        // run long after this call.
        const int action = Pick(1, 100);
        const std::string other = AnyName();
        if (action <= 10) settings.closeAction = [this, other] { Show(other); };
        else if (action <= 20) settings.closeAction = [this, other] { rig_.module->CloseForName(other); };
        else if (action <= 23) settings.closeAction = [this] { rig_.module->CloseAll(); };
        Probe::Next()[name] = settings;
        rig_.loader->SetTiming(Path(name), Pick(0, 8), Chance(8));
        // When the class is already live, Open returns that instance; its serial is in the map by
        // then, so emplace changes nothing and each instance keeps one entry.
        auto screen = std::dynamic_pointer_cast<Probe>(rig_.module->Open("Proj_vemt.UI.Test", name));
        if (screen) probes_.emplace(screen->serial, screen);
    }

    void Step() {
        // Out of 100: 35 show, 15 close by name, 8 CloseSelf, 4 CloseAll, 3 CloseAllNow, 4
        // CloseAllExclude, 5 refresh, 3 change visibility and 23 run frames. Only the last kind
        // moves time on, so several requests often fall into one frame.
        const int roll = Pick(1, 100);
        if (roll <= 35) {
            Show(AnyName());
        } else if (roll <= 50) {
            rig_.module->CloseForName(AnyName());
        } else if (roll <= 58) {
            auto live = Live();
            if (!live.empty()) live[static_cast<std::size_t>(Pick(0, static_cast<int>(live.size()) - 1))]->CloseSelf();
        } else if (roll <= 62) {
            rig_.module->CloseAll();
        } else if (roll <= 65) {
            rig_.module->CloseAllNow();
        } else if (roll <= 69) {
            rig_.module->CloseAllExclude(AnyName());
        } else if (roll <= 74) {
            if (auto screen = rig_.module->GetUI(AnyName())) {
                // Through the module, as game code does.
                const std::string name = screen->ClassName();
                // Refresh takes the class as a template argument, so the random name is mapped to
                // a type by hand. A name added to kNames needs its own branch here, as the final
                // else takes the rest as DeltaUI.
                if (name == "AlphaUI") rig_.module->Refresh<AlphaUI>();
                else if (name == "BetaUI") rig_.module->Refresh<BetaUI>();
                else if (name == "GammaUI") rig_.module->Refresh<GammaUI>();
                else rig_.module->Refresh<DeltaUI>();
            }
        } else if (roll <= 77) {
            if (auto screen = rig_.module->GetUI(AnyName())) screen->SetVisible(Chance(50));
        } else {
            const int frames = Pick(1, 6);
            for (int i = 0; i < frames; ++i) Frame();
        }
    }

    void Check() {
        // After the first failure the state is already wrong, and further checks would only bury
        // the cause.
        if (::testing::Test::HasFailure()) return;
        if (!Probe::Violations().empty()) {
            ADD_FAILURE() << Probe::Violations().front();
            Probe::Violations().clear();
        }
        std::map<std::string, int> liveByClass;
        std::vector<Probe*> windows;
        bool wantsOverlay = false;
        for (Probe* probe : Live()) {
            const UIState state = probe->State();
            Count(*probe);
            Kelvo::SceneObject* object = probe->gameObject.get();
            // An object already asked to be destroyed no longer counts, so an old instance in its
            // last frame does not clash with its successor.
            const bool onScreen = object && !object->destroyRequested();
            if (onScreen && ++liveByClass[probe->ClassName()] > 1) Fail("two live instances of a class", *probe);
            if (probe->closeActionRuns > 1) Fail("close action ran twice", *probe);
            if (state == UIState::Closed && probe->closeActionRuns != 1) Fail("closed without its close action", *probe);
            // An instance that is closing may already have been replaced under its class name, so
            // only the earlier stages must be reachable through GetUI.
            if (onScreen && state != UIState::Closing && state != UIState::Disposed && state != UIState::Closed &&
                rig_.module->GetUI(probe->ClassName()).get() != probe)
                Fail("on screen but not closable by class", *probe);
            // One waiting screen that asked for the overlay is enough; it has to stay until the
            // last of them leaves Loading and Held.
            if (probe->EnableLoading && (state == UIState::Loading || state == UIState::Held)) wantsOverlay = true;
            if (onScreen && probe->UINode == EUINode::UIWindow && state != UIState::SetUp) windows.push_back(probe);
        }
        if (rig_.module->UIRoot() && rig_.LoadingShown() != wantsOverlay)
            ADD_FAILURE() << "loading overlay " << (wantsOverlay ? "hidden" : "shown") << " wrongly";
        std::sort(windows.begin(), windows.end(), [](Probe* a, Probe* b) { return a->serial < b->serial; });
        // Starting at -1 lets the first window have order 0. Equal orders fail too: 100 then 300
        // passes, 100 then 100 does not.
        int previous = -1;
        for (Probe* window : windows) {
            auto* canvas = window->gameObject->GetComponent<Kelvo::Canvas>();
            if (!canvas) {
                Fail("window without its canvas", *window);
                continue;
            }
            if (canvas->sortingOrder <= previous) Fail("window order not above the windows shown before", *window);
            if (canvas->sortingOrder > UIModule::MaxSortingOrder) Fail("sorting order out of range", *window);
            previous = canvas->sortingOrder;
        }
        // Forget screens the module has let go of once they are closed.
        std::erase_if(probes_, [](const auto& item) { return item.second->State() == UIState::Closed && item.second.use_count() == 1; });
    }

    // Each probe's state changes are counted once per kind of passage.
    void Count(const Probe& probe) {
        auto& seen = seen_[probe.serial];
        const UIState state = probe.State();
        // The state is tested first, so the mark is only inserted on a match, and insert reports
        // true just once for each probe.
        if (state == UIState::Held && seen.insert("held").second) {
            const bool behindOld = std::any_of(probes_.begin(), probes_.end(), [&](const auto& item) {
                return item.second.get() != &probe && item.second->ClassName() == std::string(probe.ClassName()) &&
                       item.second->State() == UIState::Closing;
            });
            if (behindOld) ++outcomes_.heldBehindOld;
        }
        if (state == UIState::Open && seen.insert("open").second) ++outcomes_.opened;
        if (state == UIState::Loading || state == UIState::Held || state == UIState::Opening) seen.insert(StateName(state));
        // A probe seen Loading, then Held, then Closing has no opening mark and so counts as
        // closedHeld.
        if (state == UIState::Closing && seen.insert("closing").second) {
            if (seen.contains("open")) return;
            if (seen.contains("opening")) ++outcomes_.closedOpening;
            else if (seen.contains("held")) ++outcomes_.closedHeld;
            else ++outcomes_.closedLoading;
        }
        // An empty hooks list means the probe was closed before any hook ran, so its set-up never
        // got the chance to throw.
        if (state == UIState::Closed && probe.settings.throwInSetUp && !probe.hooks.empty() && seen.insert("refused").second)
            ++outcomes_.refused;
    }
    static const char* StateName(UIState state) {
        return state == UIState::Loading ? "loading" : state == UIState::Held ? "held" : "opening";
    }

    std::mt19937 random_;
    Outcomes& outcomes_;
    std::map<int, std::set<std::string>> seen_;
    UIRig rig_;
    // Declared after rig_ and therefore destroyed before it, so the run gives up its shares of the
    // screens while the rig still stands.
    std::map<int, std::shared_ptr<Probe>> probes_;
    std::map<std::string, int> eventCounts_;
};

TEST(UILifecycleRandomTest, InvariantsHoldOnRandomSequences) {
    Outcomes outcomes;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Both are static and would carry settings and violations over from the seed before.
        Probe::Next().clear();
        Probe::Violations().clear();
        ErrorLines quiet; // refusals are logged on purpose
        LifecycleRun(seed, outcomes).Run(400);
        if (::testing::Test::HasFailure()) return;
    }
    // Without these a change to the percentages could stop a path from ever being taken while the
    // test still passed.
    EXPECT_GT(outcomes.opened, 0);
    EXPECT_GT(outcomes.closedLoading, 0);
    EXPECT_GT(outcomes.closedHeld, 0);
    EXPECT_GT(outcomes.closedOpening, 0);
    EXPECT_GT(outcomes.refused, 0);
    EXPECT_GT(outcomes.heldBehindOld, 0);
}

} // namespace
} // namespace Framework::Testing
