#pragma once
// One headless window, with its GL context, shared by every test of a suite:
// opened in SetUpTestSuite, closed in TearDownTestSuite once the engine has
// let go of everything drawn in it.
#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace Testing {

class SuiteWindow {
public:
    void Open(int width = 0, int height = 0) {
        Kelvo::WindowSettings settings;
        if (width > 0) settings.width = width;
        if (height > 0) settings.height = height;
        settings.headless = true;
        window_ = Kelvo::Window::Create(settings);
    }
    void Close() {
        Kelvo::Engine::Reset();
        window_.reset();
        Kelvo::Screen::Reset();
    }
    bool open() const { return window_ != nullptr; }
    // SDL's id of the window, for events pushed at it; 0 when none is open.
    std::uint32_t id() const { return window_ ? SDL_GetWindowID(window_->native()) : 0; }

private:
    std::unique_ptr<Kelvo::Window> window_;
};

} // namespace Testing
