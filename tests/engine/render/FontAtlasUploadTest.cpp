// The glyph atlas reaches the GPU whole although only the changed block is
// uploaded: after texts in new scripts add glyphs, what GL holds equals the
// atlas's coverage (alpha) and edge nearness (rgb), pixel for pixel.
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/graphics/FontAtlasTexture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SuiteWindow.h"

namespace {

// One small window serves the whole suite, and with it the glyph atlas is shared too, so glyphs
// added by one step are still there in the next. A machine without a GL context or without fonts
// skips the tests instead of failing them.
class FontAtlasUploadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_.Open(64, 64); }
    static void TearDownTestSuite() { window_.Close(); }
    void SetUp() override {
        if (!window_.open()) GTEST_SKIP() << "no headless GL context";
        if (!Kelvo::FontLibrary::Default().HasFonts()) GTEST_SKIP() << "no Noto fonts installed";
    }

    // Lays the text out for its side effect on the shared atlas; the mesh it fills is dropped.
    static void Lay(const std::string& text, const std::string& language) {
        Kelvo::TextGenerationSettings settings;
        settings.fontSize = 28;
        settings.language = language;
        settings.generationExtents = {600, 200};
        Kelvo::TextMeshInfo mesh;
        Kelvo::FontAtlasTexture::Instance().generator().Populate(text, settings, mesh);
    }

    // One channel of what GL holds for the atlas texture, bound as it is drawn.
    static std::vector<std::uint8_t> GpuChannel(int channel) {
        auto& atlas = Kelvo::FontAtlasTexture::Instance();
        const auto& texture = atlas.texture();
        texture->Bind(0);
        std::vector<std::uint8_t> rgba(static_cast<size_t>(texture->width()) * texture->height() * 4);
        // Alignment 1 packs the rows without padding, the layout the width * height * 4 buffer is
        // sized for.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<std::uint8_t> one(rgba.size() / 4);
        // Picks one byte of each four: channel 3, the alpha, comes from bytes 3, 7, 11 and so on.
        for (size_t i = 0; i < one.size(); ++i) one[i] = rgba[i * 4 + static_cast<size_t>(channel)];
        return one;
    }

    static inline Testing::SuiteWindow window_;
};

TEST_F(FontAtlasUploadTest, TheTextureFollowsEveryGlyphAdded) {
    auto& shared = Kelvo::FontAtlasTexture::Instance();
    struct Step {
        const char* text;
        const char* language;
    };
    const Step steps[] = {
        {"Daily reward", "en"}, {"每日奖励", "zh-Hans"}, {"毎日のごほうび", "ja"},
        {"일일 보상", "ko"},     {"مكافأة يومية", "ar"},  {"รางวัลประจำวัน", "th"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        const size_t before = shared.atlas().GlyphCount();
        Lay(step.text, step.language);
        // A text that added no glyph would leave nothing new to upload, and the comparisons below
        // would prove nothing.
        EXPECT_GT(shared.atlas().GlyphCount(), before);
        ASSERT_EQ(GpuChannel(3), shared.atlas().Pixels());
        ASSERT_EQ(GpuChannel(1), shared.atlas().EdgeNearness());
        // Asked after the texture has been fetched, when the changes must count as uploaded.
        EXPECT_FALSE(shared.atlas().IsDirty());
    }
}

TEST_F(FontAtlasUploadTest, ABlockOutsideTheImageIsRefused) {
    Kelvo::Texture texture("t", 4, 4, std::vector<std::uint8_t>(64, 0));
    const std::vector<std::uint8_t> block(16, 9);
    struct Case {
        int x, y, w, h;
        bool written;
    };
    // In the 4x4 image the first block just fits, as 2 + 2 = 4. The second would reach 5, the
    // third starts left of column 0 and the last has no width.
    const Case cases[] = {{2, 2, 2, 2, true}, {3, 3, 2, 2, false}, {-1, 0, 2, 2, false}, {0, 0, 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        std::vector<std::uint8_t> pixels(64, 0);
        // Back to zeros, so that a block written by an earlier case can't show in this one.
        texture.SetPixels(4, 4, pixels);
        texture.SetRegion(c.x, c.y, c.w, c.h, block);
        // A refused block must leave all 64 bytes at zero. For the accepted one the first expected
        // 9 is at byte (2 * 4 + 2) * 4 = 40.
        if (c.written)
            for (int row = c.y; row < c.y + c.h; ++row)
                for (int col = c.x; col < c.x + c.w; ++col)
                    for (int k = 0; k < 4; ++k) pixels[static_cast<size_t>((row * 4 + col) * 4 + k)] = 9;
        EXPECT_EQ(texture.pixels(), pixels);
    }
}

} // namespace
