#pragma once
// Kelvo::Display — the window hooked into the frame loop. Each frame it
// renders every camera and presents; on the last frame of a run (--frames N
// reached, or a quit asked for) it first saves the --screenshot PNG.
#include <memory>

#include "engine/core/LaunchOptions.h"
#include "engine/platform/Window.h"

namespace Kelvo {

class Display {
public:
    // Opens the window, 720x1280 unless --window says (offscreen with --headless), and
    // installs the render hook. Null (logged) when no window can be made.
    static std::unique_ptr<Display> Open(const LaunchOptions& options);
    // Removes the hook and closes the window.
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Window& window() { return *window_; }

private:
    Display(std::unique_ptr<Window> window, LaunchOptions options);
    void RenderFrame();
    bool IsLastFrame() const;

    std::unique_ptr<Window> window_;
    LaunchOptions options_;
};

} // namespace Kelvo
