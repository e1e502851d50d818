/*
 * Writes SDL events into ImGui's IO fields and tells the caller which of them to keep from the
 * game. Handle stores each event as it arrives; NewFrame then publishes the mouse buttons and has
 * to run before ImGui's own NewFrame, which reads them. A left press settles ownership by testing
 * the overlay's windows, and that verdict holds for motion and button events until the left
 * release.
 */
#include "debugger/gui/ImGuiInput.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace Debugger {
namespace {

const char* GetClipboard(void*) {
    // ImGui copies the text before the next call, so one buffer suffices.
    static std::string text;
    char* owned = SDL_GetClipboardText();
    text = owned ? owned : "";
    SDL_free(owned);
    return text.c_str();
}

void SetClipboard(void*, const char* text) { SDL_SetClipboardText(text); }

// A window of the overlay lies under the point.
bool OverOverlay(float x, float y) {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context) return false;
    // Searches the windows directly because WantCaptureMouse is refreshed only in ImGui's NewFrame
    // and would answer for an earlier pointer position. The point is in ImGui units, already
    // divided by the scale.
    for (ImGuiWindow* window : context->Windows) {
        if (window->WasActive && !window->Hidden && window->OuterRectClipped.Contains(ImVec2(x, y))) return true;
    }
    return false;
}

// SDL counts left, middle, right, while ImGui counts left, right, middle, so subtracting one would
// swap two buttons. Other buttons give -1, which Handle leaves to the game.
int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

void ImGuiInput::Install() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformName = "vemt-sdl";
    io.SetClipboardTextFn = SetClipboard;
    io.GetClipboardTextFn = GetClipboard;
    // The map holds SDL scancodes because Handle indexes KeysDown by scancode; the two must stay
    // in step.
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
    io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
    io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
    io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
    io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
    io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
    io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
    io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
}

bool ImGuiInput::Handle(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes out of touches are not fed to ImGui and go on to the game.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        // At scale 1.5, pixel 360 becomes 240 in the pass's units.
        io.MousePos = ImVec2(static_cast<float>(event.motion.x) / scale_, static_cast<float>(event.motion.y) / scale_);
        return pressOwned_;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return false;
        const int index = ButtonIndex(event.button.button);
        if (index < 0) return false;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        io.MousePos = ImVec2(static_cast<float>(event.button.x) / scale_, static_cast<float>(event.button.y) / scale_);
        held_[index] = down;
        if (down) {
            pressedThisFrame_[index] = true;
            // Only the left button decides ownership; presses of the other buttons return the
            // verdict in force.
            if (index == 0) pressOwned_ = OverOverlay(io.MousePos.x, io.MousePos.y);
            return pressOwned_;
        }
        // Read before it is cleared, so the release that ends an owned press is kept from the game
        // as well.
        const bool owned = pressOwned_;
        if (index == 0) pressOwned_ = false;
        return owned;
    }
    case SDL_MOUSEWHEEL:
        // Added up, since several wheel events can arrive before one frame.
        io.MouseWheel += static_cast<float>(event.wheel.y);
        io.MouseWheelH += static_cast<float>(event.wheel.x);
        return OverOverlay(io.MousePos.x, io.MousePos.y);
    case SDL_TEXTINPUT:
        if (!io.WantTextInput) return false;
        io.AddInputCharactersUTF8(event.text.text);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = event.key.keysym.scancode;
        // Recorded whoever owns the key, so ImGui also learns of releases that the game sees.
        if (key >= 0 && key < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[key] = event.type == SDL_KEYDOWN;
        const SDL_Keymod mod = SDL_GetModState();
        io.KeyShift = (mod & KMOD_SHIFT) != 0;
        io.KeyCtrl = (mod & KMOD_CTRL) != 0;
        io.KeyAlt = (mod & KMOD_ALT) != 0;
        return io.WantCaptureKeyboard && io.WantTextInput;
    }
    default: return false;
    }
}

void ImGuiInput::NewFrame() {
    ImGuiIO& io = ImGui::GetIO();
    // If press and release both arrive between two frames, held_ is already false but
    // pressedThisFrame_ is true: the button reads down for this frame and up in the next, which
    // ImGui takes as a click.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        io.MouseDown[i] = held_[i] || pressedThisFrame_[i];
        pressedThisFrame_[i] = false;
    }
}

} // namespace Debugger
