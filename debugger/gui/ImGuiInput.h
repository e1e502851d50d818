#pragma once
// ImGuiInput — SDL's input events handed to Dear ImGui, and the verdict on
// each: a press that lands on an overlay window belongs to the overlay until
// its release (the game sees none of it), keys and typed text belong to it
// while one of its text fields has the focus; everything else reaches the
// game too. The clipboard is SDL's.
#include <array>

union SDL_Event;

namespace Debugger {

class ImGuiInput {
public:
    // Key map and clipboard of the current ImGui context.
    void Install();
    // Feeds the event to ImGui; true when the game must not see it.
    bool Handle(const SDL_Event& event);
    // Mouse state for the frame about to begin; a press and release within
    // one frame still reads as a click.
    void NewFrame();
    // Pointer positions arrive in pixels and reach ImGui divided by this.
    void SetScale(float scale) { scale_ = scale; }

private:
    std::array<bool, 3> held_{};
    std::array<bool, 3> pressedThisFrame_{};
    bool pressOwned_ = false;
    float scale_ = 1;
};

} // namespace Debugger
