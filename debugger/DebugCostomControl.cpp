/*
 * Keeps a static list of test functions and shows them as buttons in a window registered with the
 * debugger. AddFunction and ReplaceFunction first call EnsureInitialized, which creates the
 * window, listens for the exit event and starts an empty list. Drawing notes which button was
 * pressed and runs it through Run, which passes s_InputText. OnExitGame undoes the setup, so the
 * next registration starts again.
 */
#include "debugger/DebugCostomControl.h"

#include <algorithm>
#include <optional>

#include "framework/event/MsgDispatcher.h"
#include "debugger/DebuggerSystem.h"
#include "debugger/gui/DebugGui.h"
#include "engine/core/Log.h"

namespace Debugger {
namespace {

constexpr const char* kExitGame = "ExitGame";

// Adding and removing the listener both build their handler here, so they name the same function.
Framework::MsgDispatcher::EventHandler ExitHandler() {
    return Framework::MsgDispatcher::EventHandler(&DebugCostomControl::OnExitGame);
}

} // namespace

void DebugCostomControl::AddFunction(const std::string& functionName, std::function<void(const std::string&)> callback,
                                     const std::string& key) {
    // Without a debugger system the registration is dropped, not kept for later.
    if (!DebuggerSystem::I) return;
    EnsureInitialized();
    if (!key.empty() && std::any_of(s_Functions.begin(), s_Functions.end(), [&](const auto& f) { return f.key == key; })) {
        Kelvo::Log::Error("当前已经注册过 " + key);
        return;
    }
    s_Functions.push_back({functionName, std::move(callback), key});
}

// functionName serves as both key and caption. On a match only the callback changes, so a caption
// given by SetFunName survives.
void DebugCostomControl::ReplaceFunction(const std::string& functionName,
                                         std::function<void(const std::string&)> callback) {
    if (!DebuggerSystem::I) return;
    EnsureInitialized();
    for (DebugCostomControlData& function : s_Functions) {
        if (function.key != functionName) continue;
        function.functionCallBack = std::move(callback);
        return;
    }
    s_Functions.push_back({functionName, std::move(callback), functionName});
}

void DebugCostomControl::SetFunName(const std::string& key, const std::string& newName) {
    // Functions without a key all store an empty one, so an empty key here would rename every one
    // of them.
    if (key.empty()) return;
    for (DebugCostomControlData& function : s_Functions)
        if (function.key == key) function.functionName = newName;
}

void DebugCostomControl::EnsureInitialized() {
    // Comparing the owner catches a debugger replaced without an exit event; the old list is then
    // discarded.
    if (s_Initialized && s_Owner == DebuggerSystem::I) return;
    s_Functions.clear();
    s_Owner = DebuggerSystem::I;
    s_Instance = std::make_shared<DebugCostomControl>();
    Framework::MsgDispatcher::AddEventListener(kExitGame, ExitHandler());
    DebuggerSystem::I->RegisterDebuggerWindow(Path, s_Instance, {});
    s_Initialized = true;
}

void DebugCostomControl::OnExitGame(const Framework::EventArgs*) {
    // Makes a repeated exit event harmless, since the first one has already taken everything down.
    if (!s_Initialized) return;
    s_Initialized = false;
    s_Functions.clear();
    Framework::MsgDispatcher::RemoveEventListener(kExitGame, ExitHandler());
    if (DebuggerSystem::I) DebuggerSystem::I->UnregisterDebuggerWindow(Path);
    s_Instance.reset();
}

bool DebugCostomControl::Run(std::size_t index) {
    // An index past the end returns false; a valid one returns true even if its callback is empty.
    if (index >= s_Functions.size()) return false;
    // A copy: the function may register or remove functions.
    const auto callback = s_Functions[index].functionCallBack;
    if (callback) callback(s_InputText);
    return true;
}

void DebugCostomControl::DrawContent() {
    if (!s_Initialized) return;
    Gui::Label("输入对应的数值 多数据用空格分开");
    Gui::TextField("##gm_input", s_InputText);
    Gui::Label("选择测试功能");
    // Pressing may change the list: collect first, run after. Captions may
    // repeat, so the button is known by its place.
    std::optional<std::size_t> pressed;
    for (std::size_t i = 0; i < s_Functions.size(); ++i) {
        Gui::PushId(static_cast<int>(i));
        if (Gui::Button(s_Functions[i].functionName, -1, 60)) pressed = i;
        Gui::PopId();
        Gui::Space(5);
    }
    if (pressed) Run(*pressed);
}

} // namespace Debugger
