#include "debugger/DebuggerSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "debugger/windows/EngineMemory.h"
#include "debugger/ReporterWindow.h"
#include "debugger/gui/DebugGui.h"
#include "debugger/gui/ImGuiLayer.h"
#include "debugger/DefaultWindows.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/report/ReportManager.h"

namespace Debugger {
namespace {

using Framework::MsgDispatcher;
constexpr std::size_t kMaxPending = 100;

// The rectangle moved onto the display and, where larger, cut to it.
Kelvo::Rect OnDisplay(const Kelvo::Rect& rect, const ImVec2& display) {
    if (display.x <= 0 || display.y <= 0) return rect;
    const float width = std::min(rect.width, display.x), height = std::min(rect.height, display.y);
    return {std::clamp(rect.x, 0.0f, display.x - width), std::clamp(rect.y, 0.0f, display.y - height), width, height};
}

bool SameRect(const Kelvo::Rect& a, const Kelvo::Rect& b, bool withSize = true) {
    const auto near = [](float p, float q) { return std::abs(p - q) < 0.5f; };
    return near(a.x, b.x) && near(a.y, b.y) && (!withSize || (near(a.width, b.width) && near(a.height, b.height)));
}

} // namespace

Kelvo::Rect DebuggerSystem::DefaultIconRect() {
    // Taken when first asked, as the screen then is.
    static const Kelvo::Rect rect{10, 0.25f * static_cast<float>(Kelvo::Screen::height()), 100, 100};
    return rect;
}

DebuggerSystem::DebuggerSystem() : m_ConsoleWindow(std::make_shared<ReporterWindow>()) {}

DebuggerSystem::~DebuggerSystem() {
    if (I != this) return;
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::AppChangeTestMode,
                                       {this, &DebuggerSystem::OnAppChangeTestMode});
    I = nullptr;
    s_InstanceExists = false;
}

void DebuggerSystem::Initialize() {
    if (m_Initialized) return;
    if (s_InstanceExists) {
        Kelvo::Log::Warning("场景里面有多个日志系统，删除后创建的一个");
        Kelvo::Object::DestroyImmediate(sceneObject());
        return;
    }
    s_InstanceExists = true;
    I = this;
    m_Initialized = true;
    DefaultWindowRect = {0, 0, static_cast<float>(Kelvo::Screen::width()), static_cast<float>(Kelvo::Screen::height())};
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::AppChangeTestMode,
                                    {this, &DebuggerSystem::OnAppChangeTestMode});
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
}

void DebuggerSystem::Start() {
    m_BuildLabel = Framework::AppSetting::appBuildTestApkVer;
    m_DebuggerManager = std::make_unique<DebuggerManager>();
    // In every build, so the game log is always the first tab.
    m_DebuggerManager->RegisterDebuggerWindow("游戏日志", m_ConsoleWindow, {});
    SetDebuggerActive(!Framework::GlobalData::IsReleaseVersion());
}

void DebuggerSystem::ActiveWindow(bool active) {
    if (m_DebuggerManager) m_DebuggerManager->ActiveWindow(active);
}

void DebuggerSystem::IconRect(const Kelvo::Rect& rect) {
    m_IconRect = rect;
    m_LayoutChanged = true;
}

void DebuggerSystem::WindowRect(const Kelvo::Rect& rect) {
    m_WindowRect = rect;
    m_LayoutChanged = true;
}

// ---- activation -------------------------------------------------------------------------

void DebuggerSystem::SetDebuggerActive(bool active) {
    if (active && Framework::GlobalData::IsReleaseVersion()) {
        if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->ShowToast("警告！，正式包开了非正式模式");
        if (auto* report = ZelSDK::ReportManager::Instance()) report->ReportGMToolOpen();
    }
    if (m_DebuggerManager) m_DebuggerManager->ActiveWindow(active);
    m_FpsCounter = FpsCounter(0.5f);
    if (!ActiveWindow()) return;
    Kelvo::Log::Info("[Debugger] on");
    MsgDispatcher::SendMessage(Framework::GlobalEventType::GMWindowShow);
    RegisterDefaultWindows();
    // The overlay's GUI context exists only once the debugger is on.
    if (!m_Layer) m_Layer = std::make_unique<ImGuiLayer>([this] { OnGUI(); });
}

void DebuggerSystem::OnAppChangeTestMode(const Framework::EventArgs* args) {
    if (!args || args->empty()) return;
    const int* mode = args->front().TryGet<int>();
    const int value = mode ? *mode : 0;
    Kelvo::Log::Info("收到消息改变APP测试模式:" + std::to_string(value));
    if (!ActiveWindow() && value == 1) CheckCanShowDebugger();
}

void DebuggerSystem::CheckCanShowDebugger() {
    // One check at a time: a gesture repeated while the SDK thinks starts none.
    auto* tools = ZelSDK::SDKToolManager::Instance();
    if (m_CheckingGM || !tools) return;
    m_CheckingGM = true;
    tools->IsCanShowGM([self = Kelvo::ObjectRef<DebuggerSystem>(this)](bool allowed) {
        DebuggerSystem* system = self.get();
        if (!system) return;
        system->m_CheckingGM = false;
        if (allowed && !system->ActiveWindow()) system->SetDebuggerActive(true);
    });
}

// ---- windows ----------------------------------------------------------------------------

void DebuggerSystem::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                            const WindowArgs& args) {
    if (ActiveWindow()) {
        m_DebuggerManager->RegisterDebuggerWindow(path, std::move(window), args);
        return;
    }
    for (const PendingDebuggerWindow& pending : m_PendingWindows)
        if (pending.path == path) return;
    m_PendingWindows.push_back({path, std::move(window), args});
}

bool DebuggerSystem::UnregisterDebuggerWindow(const std::string& path) {
    if (ActiveWindow()) return m_DebuggerManager->UnregisterDebuggerWindow(path);
    std::erase_if(m_PendingWindows, [&](const PendingDebuggerWindow& pending) { return pending.path == path; });
    if (m_PendingWindows.size() > kMaxPending) m_PendingWindows.clear();
    return false;
}

IDebuggerWindow* DebuggerSystem::GetDebuggerWindow(const std::string& path) const {
    return ActiveWindow() ? m_DebuggerManager->GetDebuggerWindow(path) : nullptr;
}

bool DebuggerSystem::SelectDebuggerWindow(const std::string& path) {
    return ActiveWindow() && m_DebuggerManager->SelectDebuggerWindow(path);
}

void DebuggerSystem::ResetLayout() {
    IconRect(DefaultIconRect());
    WindowRect(DefaultWindowRect);
    m_WindowScale = DefaultWindowScale;
}

void DebuggerSystem::RegisterDefaultWindows() {
    std::vector<PendingDebuggerWindow> pending;
    pending.swap(m_PendingWindows);
    for (PendingDebuggerWindow& entry : pending) RegisterDebuggerWindow(entry.path, entry.debuggerWindow, entry.args);
    if (m_DefaultWindowsRegistered) return;
    m_DefaultWindowsRegistered = true;
    for (auto& [path, window] : DefaultWindows::Create()) RegisterDebuggerWindow(path, std::move(window));
}

// ---- frame --------------------------------------------------------------------------------

void DebuggerSystem::Update() {
    if (!ActiveWindow()) return;
    const float step = Kelvo::Time::deltaTime(), realStep = Kelvo::Time::unscaledDeltaTime();
    m_FpsCounter.Update(step, realStep);
    m_DebuggerManager->Update(step, realStep);
    LogStatusPeriodically();
}

void DebuggerSystem::OnApplicationQuit() {
    if (m_DebuggerManager) m_DebuggerManager->Shutdown();
}

void DebuggerSystem::LogStatusPeriodically() {
    const double now = Kelvo::Time::unscaledTime();
    if (now <= m_NextStatusLogTime && m_NextStatusLogTime != 0) return;
    m_NextStatusLogTime = now + m_StatusLogInterval;
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.2f", m_FpsCounter.CurrentFps());
    Kelvo::Log::Info(std::string("ZELID: FPS:") + fps + " 游戏内存:" +
                     std::to_string(EngineMemory::TotalAllocatedMemory()) + " /" +
                     std::to_string(EngineMemory::TotalReservedMemory()));
}

// ---- GUI pass -----------------------------------------------------------------------------

void DebuggerSystem::OnGUI() {
    if (!ActiveWindow()) return;
    // The whole overlay is scaled; this pass lays out at the scale it began
    // with, a new one takes effect in the next.
    m_Layer->SetScale(m_WindowScale);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    if (std::pair{display.x, display.y} != m_PlacedDisplay) m_LayoutChanged = true;
    const bool full = m_ShowFullWindow;
    Kelvo::Rect& rect = full ? m_WindowRect : m_IconRect;
    const ImGuiCond placing = m_LayoutChanged ? ImGuiCond_Always : ImGuiCond_Appearing;
    if (m_LayoutChanged) {
        // A window larger than the scaled screen would put its tabs and the
        // settings out of reach: it is placed on the screen, the layout kept.
        m_PlacedRect = OnDisplay(rect, display);
        m_PlacedDisplay = {display.x, display.y};
    }
    ImGui::SetNextWindowPos(ImVec2(m_PlacedRect.x, m_PlacedRect.y), placing);
    // The icon fits what it shows at every scale: a fixed size would lose
    // its FPS button, the only way into the full window, under a larger
    // caption and label.
    if (full) ImGui::SetNextWindowSize(ImVec2(m_PlacedRect.width, m_PlacedRect.height), placing);
    const std::string title = std::string(full ? "游戏日志系统" : "帧率") + (full ? "###debugger" : "###icon");
    ImGuiLayer::NoteText(full ? "游戏日志系统" : "帧率");
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (!full) flags |= ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_AlwaysAutoResize;
    const bool open = ImGui::Begin(title.c_str(), nullptr, flags);
    // The window as the user left it (dragged by its caption, resized)
    // becomes the rectangle; where it only stands as placed, the rectangle
    // stays as it was set. What the content then sets (settings, a switch
    // between the icon and the full window) places the windows in the next pass.
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    const Kelvo::Rect shown{at.x, at.y, size.x, size.y};
    if (!SameRect(shown, m_PlacedRect, full)) rect = m_PlacedRect = shown;
    if (!full) rect.width = size.x, rect.height = size.y;
    // The icon sizes itself: one that grew past the screen's edge is placed again.
    m_LayoutChanged = !full && !SameRect(OnDisplay(shown, display), shown);
    if (open) full ? DrawFullWindow() : DrawIconWindow();
    ImGui::End();
    if (full != m_ShowFullWindow) m_LayoutChanged = true;
}

void DebuggerSystem::DrawIconWindow() {
    Gui::Label(m_BuildLabel);
    const bool error = m_ConsoleWindow->numOfLogsError > 0;
    char text[96];
    std::snprintf(text, sizeof text, "<color=#%02x%02x%02x%02x><b>FPS: %.2f</b></color>", 255, error ? 0 : 255,
                  error ? 0 : 255, 255, m_FpsCounter.CurrentFps());
    // The label changes with the count; a fixed id keeps a press that spans
    // a new count on the same button, or the release would open nothing.
    std::strncat(text, "###fps", sizeof text - std::strlen(text) - 1);
    if (Gui::Button(text)) m_ShowFullWindow = true;
}

void DebuggerSystem::DrawFullWindow() { DrawWindowGroup(&m_DebuggerManager->DebuggerWindowRoot(), true); }

void DebuggerSystem::DrawWindowGroup(IDebuggerWindowGroup* group, bool root) {
    if (!group) return;
    std::vector<std::string> tabs;
    for (const std::string& name : group->GetDebuggerWindowNames()) tabs.push_back("<b>" + name + "</b>");
    if (root) tabs.push_back("<b>关闭</b>");
    ImGui::PushID(group);
    const int index = Gui::Toolbar(tabs, group->SelectedIndex(), static_cast<float>(m_ElementHeight) * 0.8f);
    ImGui::PopID();
    if (index >= group->DebuggerWindowCount()) {
        m_ShowFullWindow = false;
        return;
    }
    if (!group->SelectedWindow()) return;
    if (index != group->SelectedIndex() || m_ForceEnterSelected) {
        group->SelectedWindow()->OnLeave();
        group->SelectedIndex(index);
        group->SelectedWindow()->OnEnter();
        m_ForceEnterSelected = false;
    }
    IDebuggerWindow* selected = group->SelectedWindow();
    if (auto* child = dynamic_cast<IDebuggerWindowGroup*>(selected)) DrawWindowGroup(child, false);
    selected->OnDraw();
}

} // namespace Debugger
