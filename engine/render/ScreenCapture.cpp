/*
 * Holds at most one requested path until the cameras have drawn, then reads the framebuffer back,
 * makes it opaque and writes it as a PNG. CaptureScreenshot only records the path; FinishFrame
 * takes it and passes the pixels from ReadPixels to WritePNG. The pixels stay bottom row first
 * until WritePNG turns them over while filling the surface.
 */
#include "engine/render/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"

namespace Kelvo {

namespace {
std::filesystem::path pending;
} // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) { pending = path; }

const std::filesystem::path& ScreenCapture::pendingPath() { return pending; }

void ScreenCapture::FinishFrame(int width, int height) {
    if (pending.empty()) return;
    const std::filesystem::path path = std::move(pending);
    // A moved-from path has an unspecified value, so it is emptied explicitly; otherwise the next
    // frame could save again.
    pending.clear();
    std::vector<std::uint8_t> rgba = ReadPixels(0, 0, width, height);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255; // blended sprites leave alpha below 1
    if (WritePNG(path, width, height, rgba))
        Log::Info("[ScreenCapture] saved " + path.string());
}

std::vector<std::uint8_t> ScreenCapture::ReadPixels(int x, int y, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

bool ScreenCapture::WritePNG(const std::filesystem::path& path, int width, int height,
                             const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("[ScreenCapture] no pixels to save to " + path.string());
        return false;
    }
    std::error_code error;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed save below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error(std::string("[ScreenCapture] ") + SDL_GetError());
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) { // PNG rows run top down
        // Surface rows may be padded, so the target steps by pitch and the source by rowBytes.
        // With height 3, row 0 takes source row 2.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    &rgba[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes);
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("[ScreenCapture] cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace Kelvo
