/*
 * Gathers the display's modes and the window's state from SDL and the engine's Screen at each draw
 * and prints them in one section. The modes are those of display 0. Resolution, dpi, window flags
 * and brightness have fallback values, so the section can be drawn even when SDL gives no mode or
 * no window is current.
 */
#include "debugger/windows/ScreenInformationWindow.h"

#include <SDL.h>

#include "debugger/windows/InfoFormat.h"
#include "engine/core/Screen.h"

namespace Debugger {
namespace {

using namespace InfoFormat;

std::string Describe(const SDL_DisplayMode& mode) {
    return std::to_string(mode.w) + " x " + std::to_string(mode.h) + " @ " + std::to_string(mode.refresh_rate) + "Hz";
}

// Divides by dpi, so it must not be 0; DrawContent puts 96 in place of a value that is not
// positive. At 96 dpi, 1920 pixels are 20 in or 50.8 cm.
std::string Length(int pixels, float dpi) {
    return std::to_string(pixels) + " px / " + F2(pixels / dpi) + " in / " + F2(pixels * 2.54 / dpi) + " cm";
}

} // namespace

void ScreenInformationWindow::DrawContent() {
    const int width = Kelvo::Screen::width(), height = Kelvo::Screen::height();
    const float dpi = Kelvo::Screen::dpi() > 0 ? Kelvo::Screen::dpi() : 96.0f;
    SDL_DisplayMode current{};
    std::string resolution = std::to_string(width) + " x " + std::to_string(height) + " @ 0Hz";
    std::string supported;
    // The window's own size with 0Hz stays in place when SDL can't tell the current mode.
    if (SDL_GetCurrentDisplayMode(0, &current) == 0) resolution = Describe(current);
    // A negative count, SDL's sign of failure, ends the loop at once and leaves the list empty.
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        supported += (supported.empty() ? "" : "; ") + Describe(mode);
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const Uint32 flags = window ? SDL_GetWindowFlags(window) : 0;
    // SDL's desktop full screen flag contains this bit too, so both kinds of full screen count.
    const bool fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    DrawSection("<b>Screen Information</b>",
                {{"Current Resolution", resolution},
                 {"Screen Width", Length(width, dpi)},
                 {"Screen Height", Length(height, dpi)},
                 {"Screen DPI", F2(dpi)},
                 {"Screen Orientation", width <= height ? "Portrait" : "LandscapeLeft"},
                 {"Is Full Screen", Bool(fullScreen)},
                 {"Full Screen Mode", fullScreen ? "FullScreenWindow" : "Windowed"},
                 {"Sleep Timeout", SleepTimeout(SDL_IsScreenSaverEnabled() ? -2 : -1)},
                 {"Brightness", F2(window ? SDL_GetWindowBrightness(window) : 1.0f)},
                 {"Cursor Visible", Bool(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE)},
                 {"Cursor Lock State", SDL_GetRelativeMouseMode() ? "Locked" : "None"},
                 {"Auto Landscape Left", Bool(false)},
                 {"Auto Landscape Right", Bool(false)},
                 {"Auto Portrait", Bool(true)},
                 {"Auto Portrait Upside Down", Bool(false)},
                 {"Safe Area", Rect(0, 0, width, height)},
                 {"Cutouts", ""},
                 {"Support Resolutions", supported}});
}

} // namespace Debugger
