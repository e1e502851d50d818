#pragma once
// Frames of a unit test checked against a reference picture, the way the
// end-to-end replays check theirs: the frame is saved whole under
// <build>/screens/NAME.png for a look, scaled to 144×256 and compared with
// tests/shots/NAME.png; more than 200 pixels off by more than 12% fail.
// With RENEW_SHOTS set the reference is written instead (look at it before
// committing). A missing reference fails and says how to make one.
#include "engine/render/ScreenCapture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

namespace ShotDetail {
constexpr int kWidth = 144, kHeight = 256;
constexpr int kFuzz = 255 * 12 / 100;
constexpr int kLimit = 200;

// Box-filtered to the reference size; rows bottom up, as the frame's.
inline std::vector<std::uint8_t> Scaled(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> small(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        const int y0 = y * height / kHeight, y1 = std::max(y0 + 1, (y + 1) * height / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            const int x0 = x * width / kWidth, x1 = std::max(x0 + 1, (x + 1) * width / kWidth);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += rgba[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                small[(static_cast<std::size_t>(y) * kWidth + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return small;
}

// The reference's pixels, rows bottom up; empty when it does not load.
inline std::vector<std::uint8_t> Reference(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    std::vector<std::uint8_t> pixels;
    if (rgba->w == kWidth && rgba->h == kHeight) {
        pixels.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
        for (int row = 0; row < kHeight; ++row)
            std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                        kWidth * 4, &pixels[static_cast<std::size_t>(kHeight - 1 - row) * kWidth * 4]);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}
} // namespace ShotDetail

// Reads the frame just drawn (width × height from the bottom-left corner).
inline void ExpectShotLikeReference(const std::string& name, int width, int height) {
    using namespace ShotDetail;
    const std::vector<std::uint8_t> frame = Kelvo::ScreenCapture::ReadPixels(0, 0, width, height);
    const std::filesystem::path whole = std::filesystem::path(VEMT_BINARY_DIR) / "screens" / (name + ".png");
    EXPECT_TRUE(Kelvo::ScreenCapture::WritePNG(whole, width, height, frame));
    const std::vector<std::uint8_t> small = Scaled(width, height, frame);
    const std::filesystem::path reference = std::filesystem::path(VEMT_SOURCE_DIR) / "tests" / "shots" / (name + ".png");
    if (std::getenv("RENEW_SHOTS")) {
        EXPECT_TRUE(Kelvo::ScreenCapture::WritePNG(reference, kWidth, kHeight, small));
        return;
    }
    const std::vector<std::uint8_t> expected = Reference(reference);
    ASSERT_FALSE(expected.empty()) << reference << " is missing or not " << kWidth << "x" << kHeight
                                   << ": RENEW_SHOTS=1 writes it (look at it before committing)";
    int off = 0;
    for (std::size_t i = 0; i < small.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(small[i + c]) - int(expected[i + c])));
        if (worst > kFuzz) ++off;
    }
    EXPECT_LE(off, kLimit) << name << " differs from " << reference << " in " << off << " pixels; the frame is "
                           << whole;
}

} // namespace Testing
