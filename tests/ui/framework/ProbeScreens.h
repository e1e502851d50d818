/*
 * Lets a test script a screen in advance and read afterwards what the UI module did with it. The
 * test fills Next() under the class name before the screen is shown; the constructor copies that
 * entry through Configure into the BaseUI fields, and the overridden hooks then log to the
 * instance and to the shared Violations list. Next, Violations and Serial are static and outlive a
 * test, so a test that depends on them must clear or compare them itself.
 */
#pragma once
// Screens for the UI module tests. Each records its hooks and checks, as
// they happen, that no hook comes after Dispose and that Refresh and
// OpenLater never come before set-up. A class's settings for its next
// instance are taken when it is constructed (Probe::Next).
#include "engine/routine/Routine.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Framework::Testing {

class Probe : public BaseUI {
public:
    struct Settings {
        EUINode node = EUINode::UIWindow;
        EUIAnim openAnim = EUIAnim::None;
        EUIAnim closeAnim = EUIAnim::None;
        int openFrames = 0;  // Customize lengths
        int closeFrames = 0;
        bool enableLoading = false;
        bool throwInSetUp = false;
        std::function<void(Probe&)> onSetUp;
        std::function<void()> closeAction;
    };
    // Entries are copied, not consumed: they apply to every later instance of that class until
    // changed or cleared.
    static std::map<std::string, Settings>& Next() {
        static std::map<std::string, Settings> next;
        return next;
    }
    static std::vector<std::string>& Violations() {
        static std::vector<std::string> violations;
        return violations;
    }
    static int& Serial() {
        static int serial = 0;
        return serial;
    }

    std::vector<std::string> hooks;
    int closeActionRuns = 0;
    int serial = 0;
    bool setUpDone = false;
    bool disposed = false;
    Kelvo::Text* title = nullptr;
    Settings settings;

protected:
    void Configure(const char* name) {
        // Looking up an unknown name inserts default settings, so a screen nobody configured opens
        // without animation or loading overlay.
        settings = Next()[name];
        serial = ++Serial();
        UINode = settings.node;
        OpenAnim = settings.openAnim;
        CloseAnim = settings.closeAnim;
        EnableLoading = settings.enableLoading;
        CloseAction = [this] {
            // Counted before the test's own action runs, so that action already sees the new
            // number.
            ++closeActionRuns;
            if (settings.closeAction) settings.closeAction();
        };
    }
    void Hook(const std::string& name, bool needsSetUp = false) {
        // Recorded even when the call breaks a rule, so hooks shows the full order of calls.
        hooks.push_back(name);
        if (disposed) Violations().push_back(std::string(ClassName()) + " " + name + " after Dispose");
        if (needsSetUp && !setUpDone) Violations().push_back(std::string(ClassName()) + " " + name + " before set-up");
    }
    void InitializeComponent() override {
        Hook("InitializeComponent");
        title = Get<Kelvo::Text>("txt_title");
    }
    void Initialize() override { Hook("Initialize"); }
    void InitializeSkin() override { Hook("InitializeSkin"); }
    void SetUp() override {
        Hook("SetUp");
        // Throws before setUpDone is set, so a Refresh or OpenLater after a failed set-up is
        // reported. onSetUp runs after it is set and may call Refresh freely.
        if (settings.throwInSetUp) throw std::runtime_error("probe set-up failure");
        setUpDone = true;
        if (settings.onSetUp) settings.onSetUp(*this);
    }
    void OpenLater() override {
        BaseUI::OpenLater();
        Hook("OpenLater", true);
    }
    void CloseBefore() override {
        BaseUI::CloseBefore();
        Hook("CloseBefore");
    }
    Kelvo::Routine OpenAnimCustomize() override {
        Hook("OpenAnimCustomize");
        // Waits one frame per round; with 0 frames it ends without waiting.
        for (int i = 0; i < settings.openFrames; ++i) co_await Kelvo::WaitFrame();
    }
    Kelvo::Routine CloseAnimCustomize() override {
        Hook("CloseAnimCustomize");
        for (int i = 0; i < settings.closeFrames; ++i) co_await Kelvo::WaitFrame();
    }

public:
    void Refresh() override { Hook("Refresh", true); }
    void Dispose() override {
        BaseUI::Dispose();
        Hook("Dispose");
        // Set after the hook is recorded, so the first Dispose is fine and a second one is
        // reported as "Dispose after Dispose".
        disposed = true;
    }
};

// Defines a probe class and registers it during static initialisation. The inline variable lets
// several test sources include this header and still share one registration. The class name is
// also the key for Next().
#define VEMT_PROBE_SCREEN(Name)                                                                                     \
    class Name : public Probe {                                                                                     \
        VEMT_UI_CLASS("Proj_vemt.UI.Test", Name)                                                                    \
        Name() { Configure(UIClassName); }                                                                          \
    };                                                                                                              \
    inline const bool k##Name##Registered = UIScreenTable::Register<Name>();

VEMT_PROBE_SCREEN(AlphaUI)
VEMT_PROBE_SCREEN(BetaUI)
VEMT_PROBE_SCREEN(GammaUI)
VEMT_PROBE_SCREEN(DeltaUI)

} // namespace Framework::Testing
