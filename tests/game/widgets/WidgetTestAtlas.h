#pragma once
// A fixture atlas bundle for the widget suites: a 4 x 2 picture cut into
// two 2 x 2 sprites, written under the bundle test's folder.
#include "tests/resources/ResourcesTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <iterator>
#include <string>

namespace WidgetTest {

inline std::string TwoSpritePng(const std::string& path) {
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

// Bundle "uiatlas/<lower name><extension>.ab" holding atlas <name> with the two sprites.
inline ResourcesTest::FixtureBundle AtlasBundle(const std::string& name, const std::string& extension,
                                                const std::string& first, const std::string& second,
                                                const std::string& folder) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string atlas = R"({"texture":")" + name + R"(.png","sprites":[{"name":")" + first +
                              R"(","rect":[0,0,2,2]},{"name":")" + second + R"(","rect":[2,0,2,2]}]})";
    return {"uiatlas/" + lower + extension + ".ab",
            {{name + extension, atlas}, {name + ".png", TwoSpritePng(folder + "/" + lower + ".png")}},
            {}};
}

} // namespace WidgetTest
