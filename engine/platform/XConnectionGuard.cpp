#include "engine/platform/XConnectionGuard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/core/Log.h"

namespace Kelvo {

namespace {

std::atomic<bool> failed{false};

int OnProtocolError(::Display* display, XErrorEvent* error) {
    failed = true;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Log::Error(std::string("[Window] X error: ") + text + " (request " + std::to_string(error->request_code) +
               "); closing the game");
    Engine::Quit();
    return 0;
}

// Called first on a lost connection; Xlib's default one prints and exits.
int OnConnectionLost(::Display*) {
    if (!failed.exchange(true)) Log::Error("[Window] the X connection was lost; closing the game");
    Engine::Quit();
    return 0;
}

// Returning from the exit handler leaves Xlib's calls failing quietly
// instead of ending the process.
void OnConnectionExit(::Display*, void*) { Engine::Quit(); }

} // namespace

void XConnectionGuard::Install(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetErrorHandler(&OnProtocolError);
    XSetIOErrorHandler(&OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, &OnConnectionExit, nullptr);
}

bool XConnectionGuard::broken() { return failed; }

} // namespace Kelvo
