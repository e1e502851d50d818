#pragma once
// ImGuiLayer — the overlay's Dear ImGui context hooked into the frame loop:
// SDL input goes through ImGuiInput (what the overlay takes never reaches the
// game), and after every camera and the game's UI have drawn, one GUI pass
// runs and is drawn on top, so screenshots show it too.
//
//   ImGuiLayer layer([] { ImGui::Begin("x"); ... ImGui::End(); });
//
// One layer at a time; it unhooks itself when destroyed.
#include "debugger/gui/ImGuiInput.h"
#include "debugger/gui/ImGuiRenderer.h"

#include <imgui.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>


namespace Debugger {

class ImGuiLayer {
public:
    explicit ImGuiLayer(std::function<void()> guiPass);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // The live layer, or none.
    static ImGuiLayer* Current();

    // The GUI transform: the pass lays out on a screen `scale` times
    // smaller and is drawn `scale` times larger (from the next pass on;
    // presses are read in the pass's units at once).
    void SetScale(float scale);
    float Scale() const { return scale_; }

    // ---- what the last pass showed (replays read it) ------------------------------------
    // Texts are noted by the drawing helpers (DebugGui) as they draw.
    static void NoteText(std::string_view text);
    static bool IsTextShown(std::string_view text);

private:
    void RunPass();
    void LoadFonts();

    ImGuiContext* context_ = nullptr;
    ImGuiInput input_;
    ImGuiRenderer renderer_;
    std::function<void()> guiPass_;
    int overlayHook_ = 0;
    float scale_ = 1;
    std::set<std::string> drawing_;
    std::set<std::string> shown_;
    ImVector<ImWchar> glyphRanges_; // the atlas reads them when it is built
};

} // namespace Debugger
