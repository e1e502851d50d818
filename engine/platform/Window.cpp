#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gl/GLContext.h"
#include "engine/platform/XConnectionGuard.h"

namespace Kelvo {

namespace {

void LogSdlError(const char* what) {
    Log::Error(std::string("[Window] ") + what + ": " + SDL_GetError());
}

// The GL driver keeps allocations referenced only from its own globals. When
// SDL's video quit unloads it, leak checkers see them as lost, so every
// library loaded by the time a context exists stays mapped until the process
// ends (which also makes a later window cheap).
void PinLoadedLibraries() {
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (settings.headless) {
        // An explicit choice in the environment wins (tests set it too).
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("video init failed");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8); // UI masks
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> window(new Window());
    window->headless_ = settings.headless;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The offscreen driver sizes its drawing surface once, at creation: a
    // square of the longer side lets a headless window turn or shrink later.
    const int side = std::max(settings.width, settings.height);
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.headless ? side : settings.width,
                                       settings.headless ? side : settings.height, flags);
    if (!window->window_) {
        LogSdlError("window creation failed");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        LogSdlError("OpenGL 3.3 core context creation failed");
        return nullptr; // the destructor closes the window
    }
    if (settings.headless) SDL_SetWindowSize(window->window_, settings.width, settings.height);
    GLContext::MarkCreated();
    if (!settings.headless) XConnectionGuard::Install(window->window_);
    PinLoadedLibraries();
    SDL_GL_SetSwapInterval(settings.vsync && !settings.headless ? 1 : 0);

    Log::Info(std::string("[Window] ") + SDL_GetCurrentVideoDriver() + " driver, GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    window->RefreshSize();
    SDL_AddEventWatch(&Window::WatchEvent, window.get());
    return window;
}

Window::~Window() {
    if (window_) SDL_DelEventWatch(&Window::WatchEvent, this);
    if (XConnectionGuard::broken()) return;
    if (context_) {
        GLContext::MarkDestroyed();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
    // Without a swap interval nothing makes a headless frame wait for the
    // renderer, and the driver queues frame after frame in memory.
    if (headless_) glFinish();
}

// An event watch sees resizes whoever pumps the event queue.
int Window::WatchEvent(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        static_cast<Window*>(self)->RefreshSize();
    }
    return 0;
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::SetSize(width_, height_);
    float dpi = 0;
    // The offscreen driver knows no display density; keep the default then.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}

} // namespace Kelvo
