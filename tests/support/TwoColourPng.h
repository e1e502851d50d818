#pragma once
// A 4 x 2 picture, left half red and right half blue, saved as PNG at the
// path; its bytes. Atlas fixtures cut it into two 2 x 2 sprites.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace Testing {

inline std::string TwoColourPng(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            pixel[0] = x < 2 ? 255 : 0, pixel[1] = 0, pixel[2] = x < 2 ? 0 : 255, pixel[3] = 255;
        }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace Testing
