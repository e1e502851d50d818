#pragma once
// Kelvo::Window — the one SDL window with its OpenGL 3.3 core context.
// Headless runs use SDL's "offscreen" video driver (EGL on Mesa's software GL)
// so the whole render path, read-back included, works without a display.
// A headless window can be resized within a square of its longer side.
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Kelvo {

struct WindowSettings {
    std::string title = "vemt";
    int width = 720;  // portrait phone shape
    int height = 1280;
    bool headless = false;
    bool resizable = true;
    bool vsync = true; // ignored when headless: frames run as fast as they can
};

class Window {
public:
    // Null when SDL or GL cannot be brought up (the reason is logged).
    static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SwapBuffers();

    // Size of the GL drawable in pixels (may differ from the window's size on
    // high-DPI screens).
    int width() const { return width_; }
    int height() const { return height_; }
    bool headless() const { return headless_; }
    SDL_Window* native() const { return window_; }

private:
    Window() = default;
    static int WatchEvent(void* self, SDL_Event* event);
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    int width_ = 0;
    int height_ = 0;
    bool headless_ = false;
};

} // namespace Kelvo
