#include "engine/platform/Display.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"

namespace Kelvo {

std::unique_ptr<Display> Display::Open(const LaunchOptions& options) {
    WindowSettings settings;
    settings.headless = options.headless;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    auto window = Window::Create(settings);
    if (!window) return nullptr;
    std::unique_ptr<Display> display(new Display(std::move(window), options));
    Engine::SetRenderHook([raw = display.get()] { raw->RenderFrame(); });
    return display;
}

Display::Display(std::unique_ptr<Window> window, LaunchOptions options)
    : window_(std::move(window)), options_(std::move(options)) {}

Display::~Display() { Engine::SetRenderHook(nullptr); }

bool Display::IsLastFrame() const {
    return Engine::quitRequested() || (options_.frames >= 0 && Time::frameCount() >= options_.frames);
}

void Display::RenderFrame() {
    if (!options_.screenshotPath.empty() && IsLastFrame()) ScreenCapture::CaptureScreenshot(options_.screenshotPath);
    // Nobody sees a headless replay but through its shots. The frames no shot
    // keeps still run every draw, with nothing rasterized: under a software
    // renderer the fill is most of a frame.
    const bool unseen = options_.headless && !options_.replayPath.empty() && ScreenCapture::pendingPath().empty();
    if (unseen) glEnable(GL_RASTERIZER_DISCARD);
    RenderPipeline::Render();
    if (unseen) glDisable(GL_RASTERIZER_DISCARD);
    window_->SwapBuffers();
}

} // namespace Kelvo
