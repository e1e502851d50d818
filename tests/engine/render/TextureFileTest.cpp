/*
 * Writes and reads PNG files in a temporary folder to check that pixels survive the round trip,
 * and that failures give a null texture from Load or false from WritePNG.
 */
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "tests/support/TempFolder.h"

namespace {

class TextureFileTest : public ::testing::Test {
protected:
    Testing::TempFolder temp_{"kelvo-texture"};
    // Initialised from temp_, so it has to stay declared after it.
    std::filesystem::path dir_ = temp_.path();
};

// Pixels are kept bottom row first in memory and top row first in files; a
// write and a read must undo each other.
TEST_F(TextureFileTest, PngRoundTripKeepsRowsAndAlpha) {
    const std::vector<std::uint8_t> rgba{
        255, 0,   0,   255, /**/ 0,   255, 0,   128, // bottom row
        0,   0,   255, 255, /**/ 255, 255, 255, 0,   // top row
    };
    // The folder nested does not exist yet, so WritePNG has to create it. The texture is later
    // named after the file without its extension.
    const auto path = dir_ / "nested" / "two.png";
    ASSERT_TRUE(Kelvo::ScreenCapture::WritePNG(path, 2, 2, rgba));
    auto texture = Kelvo::Texture::Load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "two");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels(), rgba);
}

TEST_F(TextureFileTest, BadFilesLoadAsNothingWithALogLine) {
    std::ofstream(dir_ / "junk.png") << "not an image";
    struct Case {
        const char* label;
        std::filesystem::path path;
    };
    const Case cases[] = {{"missing", dir_ / "none.png"}, {"not an image", dir_ / "junk.png"}};
    int errors = 0;
    Kelvo::Log::SetEcho(false);
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view) {
        // Adds 1 for an Error and 0 for other levels, so the loop can demand exactly one error per
        // failed load.
        errors += level == Kelvo::LogLevel::Error;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = errors;
        EXPECT_EQ(Kelvo::Texture::Load(c.path), nullptr);
        EXPECT_EQ(errors, before + 1);
    }
    // A 4 x 4 image at four bytes a pixel needs 64 bytes; with 8 the writer has to refuse.
    EXPECT_FALSE(Kelvo::ScreenCapture::WritePNG(dir_ / "short.png", 4, 4, std::vector<std::uint8_t>(8)));
    Kelvo::Log::RemoveListener(listener);
    Kelvo::Log::SetEcho(true);
}

} // namespace
