#pragma once
// DebugCostomControl — the debugger's "GM" window: game code registers named
// test functions, and a tester types an argument text and presses a
// function's button to run it with that text (as typed: splitting it at
// spaces is the function's business).
//
// The window exists from the first AddFunction (while the debugger system
// exists) until "ExitGame"; a later AddFunction starts a new one. A
// function's identity is its callback, named by its key: registering one key
// twice keeps the first and logs "当前已经注册过 <key>". A callback without a
// key is its own: two of them with one caption give two buttons.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Debugger {

struct DebugCostomControlData {
    std::string functionName;
    std::function<void(const std::string&)> functionCallBack;
    std::string key;
};

class DebugCostomControl : public ScrollableDebuggerWindowBase {
public:
    static constexpr const char* Path = "GM";

    // `key` names the callback (its function); empty: a callback no other equals.
    static void AddFunction(const std::string& functionName, std::function<void(const std::string&)> callback,
                            const std::string& key = {});
    // The function of that key, added or put in place of the one registered:
    // a caller that registers its functions each time it starts (the
    // start-game procedure) keeps one button each.
    static void ReplaceFunction(const std::string& functionName, std::function<void(const std::string&)> callback);
    // The button of that callback gets a new caption; an unknown key does nothing.
    static void SetFunName(const std::string& key, const std::string& newName);

    // ---- state (shared by the one GM window) ------------------------------------------
    static inline bool s_Initialized = false;
    static inline std::string s_InputText = "1";
    static const std::vector<DebugCostomControlData>& Functions() { return s_Functions; }
    // Presses the button at that place in the list, as the window does.
    static bool Run(std::size_t index);

    static void OnExitGame(const Framework::EventArgs* args);

protected:
    void DrawContent() override;

private:
    static void EnsureInitialized();

    static inline std::shared_ptr<DebugCostomControl> s_Instance;
    // The debugger the window was registered with: a new one starts over.
    static inline const void* s_Owner = nullptr;
    static inline std::vector<DebugCostomControlData> s_Functions;
};

} // namespace Debugger
