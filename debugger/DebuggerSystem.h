#pragma once
// DebuggerSystem — the in-game debugger's one scene component: decides when
// the overlay exists, draws it (a small movable frame-rate icon, or the full
// window with one toolbar per window group along the selected path), owns the
// window tree and the frame counter, registers the built-in windows and logs
// the frame rate and memory every two minutes.
//
// Active from its start in a test build (GlobalData::IsReleaseVersion
// false: `--dev` on the desktop); in a release build only after the test
// gesture ("AppChangeTestMode" with 1) and a yes from the SDK's IsCanShowGM.
// While inactive nothing is drawn or updated, and registrations wait until
// the next activation. Main thread only.
#include "debugger/DebuggerManager.h"
#include "debugger/FpsCounter.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Debugger {

class ImGuiLayer;
class ReporterWindow;

class DebuggerSystem final : public Kelvo::Component {
public:
    // A registration kept while the debugger is inactive.
    struct PendingDebuggerWindow {
        std::string path;
        std::shared_ptr<IDebuggerWindow> debuggerWindow;
        WindowArgs args;
    };

    static inline DebuggerSystem* I = nullptr;
    static inline bool s_InstanceExists = false;
    static Kelvo::Rect DefaultIconRect();
    static inline Kelvo::Rect DefaultWindowRect{};
    static constexpr float DefaultWindowScale = 1;

    DebuggerSystem();
    ~DebuggerSystem() override;

    // ---- component ----------------------------------------------------------------------
    void Awake() override { Initialize(); }
    void Start() override;
    void Update() override;
    // The windows shut down, so the ones with settings (the game log) keep them.
    void OnApplicationQuit() override;
    void Initialize();

    // ---- state --------------------------------------------------------------------------
    bool ActiveWindow() const { return m_DebuggerManager && m_DebuggerManager->ActiveWindow(); }
    // Only the flag, none of SetDebuggerActive's steps.
    void ActiveWindow(bool active);
    bool ShowFullWindow() const { return m_ShowFullWindow; }
    void ShowFullWindow(bool show) { m_ShowFullWindow = show; }
    const Kelvo::Rect& IconRect() const { return m_IconRect; }
    void IconRect(const Kelvo::Rect& rect);
    const Kelvo::Rect& WindowRect() const { return m_WindowRect; }
    void WindowRect(const Kelvo::Rect& rect);
    float WindowScale() const { return m_WindowScale; }
    void WindowScale(float scale) { m_WindowScale = scale; }
    int ElementHeight() const { return m_ElementHeight; }
    ReporterWindow& ConsoleWindow() { return *m_ConsoleWindow; }
    DebuggerManager* Manager() { return m_DebuggerManager.get(); }

    // ---- windows ------------------------------------------------------------------------
    // Active: the manager's registration (its errors reach the caller).
    // Inactive: kept for the next activation; a second one of a pending path
    // is dropped.
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                const WindowArgs& args = {});
    bool UnregisterDebuggerWindow(const std::string& path);
    IDebuggerWindow* GetDebuggerWindow(const std::string& path) const;
    bool SelectDebuggerWindow(const std::string& path);
    void ResetLayout();

    void SetDebuggerActive(bool active);
    // The test gesture's event.
    void OnAppChangeTestMode(const Framework::EventArgs* args);
    // A routine of the test-mode check is running.
    bool IsCheckingGM() const { return m_CheckingGM; }

private:
    void RegisterDefaultWindows();
    void CheckCanShowDebugger();
    void LogStatusPeriodically();
    void OnGUI();
    void DrawIconWindow();
    void DrawFullWindow();
    void DrawWindowGroup(IDebuggerWindowGroup* group, bool root);

    bool m_Initialized = false;
    std::unique_ptr<DebuggerManager> m_DebuggerManager;
    Kelvo::Rect m_IconRect{};
    Kelvo::Rect m_WindowRect{};
    float m_WindowScale = DefaultWindowScale;
    bool m_ShowFullWindow = false;
    int m_ElementHeight = 50;
    std::shared_ptr<ReporterWindow> m_ConsoleWindow;
    FpsCounter m_FpsCounter{0.5f};
    std::string m_BuildLabel = "0";
    bool m_DefaultWindowsRegistered = false;
    bool m_ForceEnterSelected = true;
    float m_StatusLogInterval = 120;
    double m_NextStatusLogTime = 0;
    std::vector<PendingDebuggerWindow> m_PendingWindows;
    bool m_CheckingGM = false;
    // The rectangles were set by code: the next pass places the windows.
    bool m_LayoutChanged = true;
    // Where the last placing put the window, on a display of this size (in
    // the overlay's scaled units).
    Kelvo::Rect m_PlacedRect{};
    std::pair<float, float> m_PlacedDisplay{};
    std::unique_ptr<ImGuiLayer> m_Layer;
};

} // namespace Debugger
