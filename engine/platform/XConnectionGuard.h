#pragma once
// Kelvo::XConnectionGuard — keeps a broken X connection from ending the
// process behind the game's back. Xlib's own handlers call exit() on a
// protocol error (the window destroyed under us) and on a lost connection
// (the X server gone, the client killed); exit() skips the quit-time save and
// runs the static destructors with the game still alive. With the guard, both
// log one line and end the frame loop like a window close, so the game saves
// and tears down in order.
struct SDL_Window;

namespace Kelvo {

class XConnectionGuard {
public:
    // Installs the handlers when the window runs on SDL's X11 driver; a
    // no-op on every other driver (offscreen, Wayland).
    static void Install(SDL_Window* window);
    // True once X reported an error or lost the connection. The window and
    // SDL's video are then left for the process exit to close: tearing them
    // down meets more errors, and SDL's last step hands those to Xlib's own
    // handler, which calls exit().
    static bool broken();
};

} // namespace Kelvo
