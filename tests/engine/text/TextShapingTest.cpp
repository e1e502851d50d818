/*
 * Checks how text becomes runs of glyphs, which font each run gets and how right-to-left text is
 * ordered. The fixture parses a string as rich text and shapes its characters into one paragraph,
 * whose runs the font tests inspect. The Arabic layout test goes through a TextGenerator instead,
 * since it compares positions on screen. The Bidi test calls the level and ordering functions
 * directly and needs no fonts, so it still runs where the fixture's tests are skipped.
 */
#include "engine/text/Bidi.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

#include <string>

namespace Kelvo {
namespace {

class TextShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FontLibrary::Default().HasFonts()) GTEST_SKIP() << "no Noto fonts installed";
    }

    ShapedParagraph Shape(const std::string& text, const std::string& language = "") {
        TextGenerationSettings settings;
        settings.language = language;
        // Kept in a member so that the characters passed to the shaper outlive this call. The next
        // call to Shape replaces them.
        rich_ = RichText::Parse(text);
        return shaper_.Shape(rich_.chars, 0, settings);
    }

    TextShaper shaper_{FontLibrary::Default()};
    RichText rich_;
};

TEST_F(TextShapingTest, EachScriptIsDrawnByAFontThatHasIt) {
    struct Case {
        const char* name;
        const char* text;
        const char* language;
        const char* family; // of the first run
        // The paragraph's base level: 0 for left to right, 1 for right to left.
        uint8_t level;
    };
    // The language chooses between fonts that share characters: Chinese text gets the SC font for
    // zh-CN and the TC font for zh-TW. The family is compared for the first run only, while
    // missing glyphs are looked for in every run.
    const Case cases[] = {
        {"latin", "Hello, world", "en", "Noto Sans", 0},
        {"vietnamese", "Tiếng Việt có dấu", "vi", "Noto Sans", 0},
        {"cyrillic", "Привет, мир", "ru", "Noto Sans", 0},
        {"arabic", "مرحبا بالعالم", "ar", "Noto Sans Arabic", 1},
        {"thai", "สวัสดีครับ", "th", "Noto Sans Thai", 0},
        {"chinese falls back to CJK", "你好，世界", "zh-CN", "Noto Sans CJK SC", 0},
        {"traditional chinese", "繁體中文", "zh-TW", "Noto Sans CJK TC", 0},
        {"japanese", "こんにちは世界", "ja", "Noto Sans CJK JP", 0},
        {"korean", "안녕하세요", "ko", "Noto Sans CJK KR", 0},
        {"polish", "Zażółć gęślą jaźń", "pl", "Noto Sans", 0},
        {"any other Noto font as a last resort", "ሰላም", "", "Noto Sans Ethiopic", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapedParagraph p = Shape(c.text, c.language);
        ASSERT_FALSE(p.runs.empty());
        // Stops here if the run has no font, because the next check reaches through font.face.
        ASSERT_TRUE(p.runs.front().font);
        EXPECT_EQ(p.runs.front().font.face->FamilyName(), c.family);
        EXPECT_EQ(p.level, c.level);
        for (const auto& run : p.runs) {
            // Glyph 0 is the missing-glyph entry of a font, so a run given to a font without the
            // character shows up here.
            for (const auto& g : run.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph at " << g.cluster;
        }
    }
}

TEST_F(TextShapingTest, LatinFontFallsBackToCjkForChineseInsideLatinText) {
    const ShapedParagraph p = Shape("Gold 金币 x3");
    ASSERT_GE(p.runs.size(), 2u);
    // Without this flag the test would pass if no run covered the character at all.
    bool sawCjk = false;
    for (const auto& run : p.runs) {
        // A run covers the characters from start up to but not including end.
        for (int c = run.start; c < run.end; ++c) {
            if (p.text[static_cast<size_t>(c)] == U'金') {
                EXPECT_EQ(run.font.face->FamilyName(), "Noto Sans CJK SC");
                sawCjk = true;
            }
        }
        for (const auto& g : run.glyphs) EXPECT_NE(g.glyph, 0u);
    }
    EXPECT_TRUE(sawCjk);
}

TEST_F(TextShapingTest, ArabicIsLaidOutRightToLeft) {
    GlyphAtlas atlas;
    TextGenerator generator(FontLibrary::Default(), atlas);
    TextGenerationSettings settings;
    settings.generationExtents = {600, 100};
    TextMeshInfo mesh;
    generator.Populate("مرحبا", settings, mesh);
    ASSERT_EQ(mesh.characters.size(), 5u);
    // Logical order runs right to left on screen.
    for (size_t i = 1; i < mesh.characters.size(); ++i)
        EXPECT_LT(mesh.characters[i].bottomLeft.x, mesh.characters[i - 1].bottomLeft.x) << i;

    // Inside a left-to-right line the Arabic word is reversed, the Latin words are not.
    generator.Populate("abc مرحبا def", settings, mesh);
    // Indices are in logical order: 0 to 2 are "abc", 4 to 8 the Arabic word, 10 to 12 "def", with
    // spaces at 3 and 9. The lambda holds a reference to mesh, so it reads the second layout.
    const auto x = [&](size_t i) { return mesh.characters[i].bottomLeft.x; };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(2), x(8));  // the Arabic word stands after "abc"
    EXPECT_GT(x(4), x(8));  // and its first letter is its rightmost
    EXPECT_LT(x(8), x(10)); // "def" after it
    EXPECT_LT(x(10), x(11));
}

TEST(Bidi, LevelsAndVisualOrder) {
    struct Case {
        const char* name;
        std::u32string text;
        TextDirection direction;
        std::vector<uint8_t> levels;
    };
    // Even levels run left to right and odd ones right to left. A separator joins a number only
    // when digits stand on both sides: in "1.2.0" the stops take level 2, but in "1. " the stop
    // falls back to the paragraph's 1. A percent sign takes the level of the number it follows.
    const Case cases[] = {
        {"latin", U"ab c", TextDirection::Auto, {0, 0, 0, 0}},
        {"arabic", U"\u0645\u0631 \u062d", TextDirection::Auto, {1, 1, 1, 1}},
        {"digits in arabic stay left to right", U"\u0645 12", TextDirection::Auto, {1, 1, 2, 2}},
        {"arabic word in latin", U"a \u0645\u0631 b", TextDirection::Auto, {0, 0, 1, 1, 0, 0}},
        {"forced right to left", U"ab", TextDirection::RightToLeft, {2, 2}},
        {"marks follow their letter", U"\u0645\u064e", TextDirection::Auto, {1, 1}},
        {"a version in arabic keeps its order", U"\u0645 1.2.0", TextDirection::Auto, {1, 1, 2, 2, 2, 2, 2}},
        {"a decimal in hebrew", U"\u05d0 1.5", TextDirection::Auto, {1, 1, 2, 2, 2}},
        {"a percentage and a sign in hebrew", U"\u05d0 50% 1+2", TextDirection::Auto, {1, 1, 2, 2, 2, 1, 2, 2, 2}},
        {"a full stop after a number is neutral", U"\u0645 1. \u0645", TextDirection::Auto, {1, 1, 2, 1, 1, 1}},
        {"a decimal in latin", U"a 1.5", TextDirection::Auto, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t paragraph = 0;
        EXPECT_EQ(Bidi::ResolveLevels(c.text, c.direction, paragraph), c.levels);
    }
    // The order lists logical indices from left to right. Reversing the stretch at level 2 gives 0
    // 1 2 4 3 5 6; reversing everything at level 1 or above then gives 0 5 3 4 2 1 6.
    const std::vector<uint8_t> levels = {0, 1, 1, 2, 2, 1, 0};
    EXPECT_EQ(Bidi::VisualOrder(levels), (std::vector<int>{0, 5, 3, 4, 2, 1, 6}));
}

} // namespace
} // namespace Kelvo
