/*
 * Keeps an image in memory and mirrors it to GL when it is bound. Bind goes through Upload if the
 * recorded generation is not live, which covers a new texture, one changed by SetPixels and a
 * recreated context. SetRegion changes the memory copy first and then, if a GL texture exists,
 * just that block of it. The constructor and SetPixels both resize the buffer to width * height *
 * 4, so size and pixels agree.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/gl/GLContext.h"

namespace Kelvo {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    // Short data is filled up with zeros, transparent black, and extra bytes are cut, so an upload
    // does not read past the buffer.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

Texture::~Texture() {
    if (GLContext::IsLive(generation_)) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("[Texture] cannot load " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R,G,B,A
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("[Texture] cannot convert " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < h; ++row) { // files start at the top row
        // Copied row by row, since pitch may be larger than w * 4. With h 4, file row 0 lands in
        // pixel row 3.
        std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(path.stem().string(), w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::White() {
    static const auto white = std::make_shared<Texture>("White", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return white;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (GLContext::IsLive(generation_)) glDeleteTextures(1, &id_);
    id_ = 0;
    // Generation 0 marks the image as not uploaded, so the next Bind sends it at its new size.
    generation_ = 0;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

void Texture::SetRegion(int x, int y, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_ ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("[Texture] " + name_ + ": region outside the image");
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The target offset counts whole image rows: x 2, y 1 in an image 8 wide starts at byte (1 * 8
    // + 2) * 4 = 40.
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4],
                    &rgba[static_cast<std::size_t>(row) * rowBytes], rowBytes);
    if (!GLContext::IsLive(generation_)) return; // the next Bind uploads everything
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void Texture::Bind(int unit) {
    // The unit is chosen first because Upload binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!GLContext::IsLive(generation_)) Upload();
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Set on each Bind, as the public modes may change between draws. GL's default minifying
    // filter needs mipmaps, which Upload does not make.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Upload() {
    // An id from a lost context is simply overwritten; SetPixels has already deleted a live one.
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    generation_ = GLContext::Generation();
}

} // namespace Kelvo
