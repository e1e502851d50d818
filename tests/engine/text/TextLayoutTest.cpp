/*
 * Lays out short strings with a TextGenerator and checks the resulting mesh: its lines, vertices,
 * texture coordinates, inline quads, chosen font size and whether the text fitted. The fixture
 * owns an atlas, a generator that draws glyphs into it, and one settings object that both Populate
 * and Width read. A test therefore changes settings_ first and measures or lays out afterwards.
 * Many box sizes and positions come from Width or from measured line heights, so they follow the
 * installed fonts. The last test builds its own small atlas to force it to grow and start again.
 */
#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvo {
namespace {

// gtest builds a new fixture object for each TEST_F, so a test starts with an unused atlas and
// fresh settings. Inside one test, settings_ carries over from case to case, and a loop has to set
// again whatever it varies.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also skips the test body, so the tests below may assume that fonts are
        // present.
        if (!FontLibrary::Default().HasFonts()) GTEST_SKIP() << "no Noto fonts installed";
        // The fixed widths in Wrapping depend on this size: a Chinese character is 20 units wide
        // here, so 61 units hold three (60) but not four (80).
        settings_.fontSize = 20;
        settings_.generationExtents = {400, 200};
    }

    TextMeshInfo Populate(const std::string& text) {
        TextMeshInfo mesh;
        generator_.Populate(text, settings_, mesh);
        return mesh;
    }

    // Measures with settings_ as it stands at the call, so the font size and language must be set
    // before a box is derived from it.
    float Width(const std::string& text) { return generator_.GetPreferredWidth(text, settings_); }

    // The display text of each line.
    std::vector<std::u32string> Lines(const TextMeshInfo& mesh) {
        std::vector<std::u32string> lines;
        for (const auto& line : mesh.lines) {
            std::u32string s;
            // A line is a range into mesh.characters. The line break itself is outside the range,
            // and an empty line has a count of 0, so "a\n\nb" gives "a", "" and "b".
            for (int i = 0; i < line.characterCount; ++i)
                s.push_back(mesh.characters[static_cast<size_t>(line.firstCharacterIndex + i)].character);
            lines.push_back(s);
        }
        return lines;
    }

    GlyphAtlas atlas_;
    // Takes atlas_ in its initialiser. Members are initialised in declaration order, so atlas_ has
    // to stay declared above it.
    TextGenerator generator_{FontLibrary::Default(), atlas_};
    TextGenerationSettings settings_;
};

TEST_F(TextLayoutTest, SixVerticesPerVisibleGlyphAndNoneForWhiteSpace) {
    struct Case {
        const char* text;
        int glyphs;
    };
    // The counts leave out spaces, line breaks and tags: "Hello world" has 11 characters but 10
    // glyphs, hence 60 vertices.
    const Case cases[] = {
        {"Hello world", 10},
        {"<b>Hi</b> <color=#ff0000>there</color>", 7},
        {"a\nb", 2},
        {"   ", 0},
        {"", 0},
        {"สวัสดี", 6}, // marks are glyphs of their own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextMeshInfo mesh = Populate(c.text);
        EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(c.glyphs) * 6);
        // The glyph counts stored on the characters must add up to the same number that the vertex
        // buffer implies.
        int visible = 0;
        for (const auto& ch : mesh.characters) visible += ch.glyphCount;
        EXPECT_EQ(visible, c.glyphs);
    }
}

TEST_F(TextLayoutTest, GlyphQuadsAreTexturedAndColoured) {
    const TextMeshInfo mesh = Populate("A<color=#00ff0080>B</color>");
    // Two glyphs of six vertices. This is an ASSERT because the lines below index the buffer up to
    // vertex 6.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    const UIVertex* a = &mesh.vertices[0];
    // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    EXPECT_EQ(a[0].position, a[5].position);
    // The two triangles of a quad share its diagonal: top-left is vertices 0 and 5, bottom-right
    // is 2 and 3.
    EXPECT_EQ(a[2].position, a[3].position);
    EXPECT_GT(a[1].position.x, a[0].position.x);
    // Positions grow upwards while texture rows grow downwards, so the lower corner has the
    // smaller y but the larger v.
    EXPECT_LT(a[2].position.y, a[1].position.y);
    EXPECT_LT(a[0].uv0.x, a[1].uv0.x);
    EXPECT_LT(a[0].uv0.y, a[4].uv0.y); // row 0 of the atlas is its top
    EXPECT_EQ(a[0].color, glm::u8vec4(255, 255, 255, 255));
    // Vertex 6 is the first of "B". The tag's alpha 80 is hexadecimal, so it arrives as 128; "A",
    // outside the tag, stays opaque white.
    EXPECT_EQ(mesh.vertices[6].color, glm::u8vec4(0, 255, 0, 128));
    EXPECT_TRUE(atlas_.IsDirty());
    // Some coverage landed inside A's texture rectangle.
    const int x0 = static_cast<int>(a[0].uv0.x * static_cast<float>(atlas_.Width()));
    // Texture coordinates are fractions of the atlas, and multiplying by its size gives pixels
    // again. Vertices 0 and 2 are opposite corners, enough to bound the rectangle.
    const int y0 = static_cast<int>(a[0].uv0.y * static_cast<float>(atlas_.Height()));
    const int x1 = static_cast<int>(a[2].uv0.x * static_cast<float>(atlas_.Width()));
    const int y1 = static_cast<int>(a[2].uv0.y * static_cast<float>(atlas_.Height()));
    // Counts pixels above 128. An empty rectangle would give 0 even though its coordinates look
    // right.
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += atlas_.Pixels()[static_cast<size_t>(y * atlas_.Width() + x)] > 128;
    EXPECT_GT(ink, 10);

    // The flag has to be cleared here, or the first Populate would still show. "B" was green
    // before and is plain now, so the check also shows that a change of colour does not draw the
    // glyph again.
    atlas_.ClearDirty();
    Populate("AB");
    EXPECT_FALSE(atlas_.IsDirty()); // the glyphs were cached
}

TEST_F(TextLayoutTest, Wrapping) {
    // The widest of the three words, so that a box one unit wider holds any one of them whichever
    // letters the font makes widest.
    const float word = std::max({Width("aaa"), Width("bbb"), Width("ccc")});
    const float thaiWord = Width("สวัสดี");
    const float twoWords = Width("aaa bbb");
    struct Case {
        const char* name;
        const char* text;
        float width;
        HorizontalWrapMode mode;
        std::vector<std::u32string> lines;
    };
    // A trailing space stays on the line it ends and does not count against the width: "aaa " is
    // expected in a box only one unit wider than the widest word. In the full stop case three
    // characters would fit, but "。" would then start the next line, so the break moves back one
    // character and gives "你好", "世。你", "好".
    const Case cases[] = {
        {"fits on one line", "aaa bbb ccc", 1000, HorizontalWrapMode::Wrap, {U"aaa bbb ccc"}},
        {"breaks after a space", "aaa bbb ccc", twoWords + 1, HorizontalWrapMode::Wrap, {U"aaa bbb ", U"ccc"}},
        {"one word per line", "aaa bbb ccc", word + 1, HorizontalWrapMode::Wrap, {U"aaa ", U"bbb ", U"ccc"}},
        {"a long word breaks inside", "aaaaaa", Width("aaa") + 1, HorizontalWrapMode::Wrap, {U"aaa", U"aaa"}},
        {"overflow never wraps", "aaa bbb ccc", word + 1, HorizontalWrapMode::Overflow, {U"aaa bbb ccc"}},
        {"line breaks stay", "aaa\nbbb", 1000, HorizontalWrapMode::Wrap, {U"aaa", U"bbb"}},
        {"empty lines count", "a\n\nb", 1000, HorizontalWrapMode::Wrap, {U"a", U"", U"b"}},
        {"chinese breaks between characters", "你好世界你好", 61, HorizontalWrapMode::Wrap, {U"你好世", U"界你好"}},
        {"no line starts with a full stop", "你好世。你好", 61, HorizontalWrapMode::Wrap, {U"你好", U"世。你", U"好"}},
        {"thai breaks before a leading vowel", "สวัสดีเพื่อน", thaiWord + 1, HorizontalWrapMode::Wrap,
         {U"สวัสดี", U"เพื่อน"}},
        {"japanese breaks between kana", "ごほうびです", Width("ごほう") + 1, HorizontalWrapMode::Wrap,
         {U"ごほう", U"びです"}},
        // Korean separates words with spaces and breaks only there.
        {"korean breaks at a space", "일일 보상 받기", Width("일일 보상") + 1, HorizontalWrapMode::Wrap,
         {U"일일 보상 ", U"받기"}},
        {"a korean word moves whole to the next line", "일일 보상받기", Width("일일 보상받") + 1,
         HorizontalWrapMode::Wrap, {U"일일 ", U"보상받기"}},
        {"a korean word wider than the line breaks inside", "보상보상", Width("보상") + 1, HorizontalWrapMode::Wrap,
         {U"보상", U"보상"}},
        {"korean beside han breaks at the han", "보상賞品", Width("보상賞") + 1, HorizontalWrapMode::Wrap,
         {U"보상賞", U"品"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The height of 1000 keeps vertical truncation from dropping lines, so only the width
        // decides the result.
        settings_.generationExtents = {c.width, 1000};
        settings_.horizontalOverflow = c.mode;
        EXPECT_EQ(Lines(Populate(c.text)), c.lines);
    }
}

// Japanese breaks between phrases: where one script gives way to another,
// never inside a katakana word or a kanji compound, never before the kana a
// word carries; punctuation and Latin letters beside it break as in Chinese.
TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrases) {
    // The language turns on phrase breaking: Wrapping leaves it unset and there expects "ごほうびです"
    // to break between kana. It is set before the loop because Width reads it as well.
    settings_.language = "ja";
    struct Case {
        const char* name;
        const char* text;
        const char* fits; // the widest start of the text that must fit the line
        std::vector<std::u32string> lines;
    };
    // In each case the box holds one or more characters past the wanted break, except in the last
    // one. "ランダムな名" fits, yet the line must end at "な" so that "名前" stays whole. In the last case
    // the word has no inner phrase break, and the line simply takes what fits.
    const Case cases[] = {
        {"a name stays with its kana", "ランダムな名前", "ランダムな名", {U"ランダムな", U"名前"}},
        {"a katakana word before a kanji compound", "プライバシー設定", "プライバシー設", {U"プライバシー", U"設定"}},
        {"kana after kanji stay with it", "同じ食べ物", "同じ食", {U"同じ", U"食べ物"}},
        {"after a comma", "はい、いいえ", "はい、い", {U"はい、", U"いいえ"}},
        {"a long vowel never starts a line", "ゲーム設定", "ゲーム設", {U"ゲーム", U"設定"}},
        {"a word wider than the line still breaks", "プライバシーポリシー", "プライバシー", {U"プライバシー", U"ポリシー"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.generationExtents = {Width(c.fits) + 1, 1000};
        EXPECT_EQ(Lines(Populate(c.text)), c.lines);
    }
}

// Best fit shrinks a caption rather than split a word over two lines; a
// word that fits nowhere in the range is split at the smallest size.
TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWord) {
    settings_.resizeTextForBestFit = true;
    // The smallest size matters as much as the largest: a word is split only when it is still too
    // wide at 10.
    settings_.resizeTextMinSize = 10;
    settings_.resizeTextMaxSize = 26;
    struct Case {
        const char* name;
        const char* language;
        const char* text;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"a german compound", "de", "Datenschutzerklärung", {U"Datenschutzerklärung"}},
        {"a hyphen joins one word", "de", "Datenschutz-Einstellungen", {U"Datenschutz-Einstellungen"}},
        {"two german words break between them", "de", "Datenschutz Erklärung", {U"Datenschutz ", U"Erklärung"}},
        {"a japanese katakana word", "ja", "プライバシーポリシー", {U"プライバシーポリシー"}},
        {"a japanese phrase breaks after its kana", "ja", "ランダムな名前を付ける", {U"ランダムな", U"名前を付ける"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.language = c.language;
        // Set before Width is called, so the box is 0.6 of the text's width at 26. One line then
        // needs a size of about 0.6 * 26 = 15.6 or less, well inside the range 10 to 26. A text
        // with a good break can use two lines instead.
        settings_.fontSize = 26;
        // Two lines high at the largest size, and too narrow for the text on one line.
        settings_.generationExtents = {Width(c.text) * 0.6f, 26 * 2.8f};
        const TextMeshInfo mesh = Populate(c.text);
        EXPECT_EQ(Lines(mesh), c.lines);
        EXPECT_TRUE(mesh.fits);
    }
    settings_.language = "de";
    settings_.fontSize = 26;
    // A fifth of the width at 26 would need a size near 5, below the minimum of 10. The word
    // therefore ends at size 10 and on more than one line.
    settings_.generationExtents = {Width("Datenschutzerklärung") * 0.2f, 200};
    const TextMeshInfo split = Populate("Datenschutzerklärung");
    EXPECT_EQ(split.fontSizeUsed, 10);
    EXPECT_GT(split.lines.size(), 1u);
}

TEST_F(TextLayoutTest, NineAlignments) {
    const float w = Width("Hi");
    settings_.generationExtents = {200, 100};
    // A centred pivot on a 200 by 100 box puts its edges at x = -100 and 100, y = -50 and 50,
    // which are the numbers in the table.
    settings_.pivot = {0.5f, 0.5f};
    struct Case {
        TextAnchor anchor;
        float left;
        // 50 is used as it is. The values 0.5 and -50 are markers for middle and bottom, because
        // the real top depends on a line height known only after layout.
        float top; // of the block, for one line of height h
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -100, 50},          {TextAnchor::UpperCenter, -w / 2, 50},
        {TextAnchor::UpperRight, 100 - w, 50},      {TextAnchor::MiddleLeft, -100, 0.5f},
        {TextAnchor::MiddleCenter, -w / 2, 0.5f},   {TextAnchor::MiddleRight, 100 - w, 0.5f},
        {TextAnchor::LowerLeft, -100, -50},         {TextAnchor::LowerCenter, -w / 2, -50},
        {TextAnchor::LowerRight, 100 - w, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        settings_.alignment = c.anchor;
        const TextMeshInfo mesh = Populate("Hi");
        ASSERT_EQ(mesh.lines.size(), 1u);
        const auto& line = mesh.lines[0];
        const float h = line.ascender - line.descender;
        // Turns the marker into a position: a centred block of height h has its top at h / 2, one
        // resting on the bottom edge at -50 + h. For h = 24 these are 12 and -26.
        const float top = c.top == 0.5f ? h / 2 : c.top == -50 ? -50 + h : 50;
        EXPECT_NEAR(line.x, c.left, 1.0f);
        EXPECT_NEAR(line.ascender, top, 1.0f);
    }
    // The pivot moves the rectangle: pivot (0, 1) puts its top-left corner at the origin.
    settings_.pivot = {0.0f, 1.0f};
    settings_.alignment = TextAnchor::UpperLeft;
    const TextMeshInfo mesh = Populate("Hi");
    // With the pivot at the top-left corner the box spans x from 0 to 200 and y from 0 down to
    // -100, so an upper-left line starts at the origin.
    EXPECT_NEAR(mesh.lines[0].x, 0.0f, 0.5f);
    EXPECT_NEAR(mesh.lines[0].ascender, 0.0f, 1.0f);
}

TEST_F(TextLayoutTest, LineSpacingAndTruncation) {
    settings_.generationExtents = {400, 1000};
    const TextMeshInfo single = Populate("a\nb");
    settings_.lineSpacing = 2.0f;
    const TextMeshInfo doubled = Populate("a\nb");
    // y grows upwards, so the first baseline is the higher one and the difference is positive.
    const float step1 = single.lines[0].baseline - single.lines[1].baseline;
    const float step2 = doubled.lines[0].baseline - doubled.lines[1].baseline;
    EXPECT_NEAR(step2, 2 * step1, 1.0f);

    // Room for one and a half lines: the second is dropped with its glyphs.
    settings_.lineSpacing = 1.0f;
    // Ascender and descender are positions in the box, not offsets from the baseline; their
    // difference is the height of the line.
    const float lineHeight = single.lines[0].ascender - single.lines[0].descender;
    settings_.generationExtents = {400, lineHeight * 1.5f};
    const TextMeshInfo cut = Populate("a\nb");
    EXPECT_EQ(cut.lines.size(), 1u);
    EXPECT_EQ(cut.vertices.size(), 6u);
    EXPECT_FALSE(cut.fits);
    // Character 2 is "b", after "a" and the line break. A dropped character stays in the list, so
    // indices into the text remain valid, and -1 marks it as having no line and no vertices.
    EXPECT_EQ(cut.characters[2].lineNumber, -1);
    EXPECT_EQ(cut.characters[2].vertexIndex, -1);
    // The box is still one and a half lines high; Overflow alone brings the second line back.
    settings_.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Populate("a\nb").lines.size(), 2u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    settings_.generationExtents = {150, 60};
    settings_.resizeTextForBestFit = true;
    settings_.resizeTextMinSize = 8;
    settings_.resizeTextMaxSize = 80;
    const TextMeshInfo fitted = Populate("Best fit caption text");
    const int size = fitted.fontSizeUsed;
    EXPECT_TRUE(fitted.fits);
    // The size must lie strictly inside the range. A result at the upper limit would prove nothing
    // when size + 1 is tried below.
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 80);

    // Lays the same text out at fixed sizes in the same box. The chosen size must fit and the next
    // one must not, which shows that best fit did not stop too early.
    settings_.resizeTextForBestFit = false;
    settings_.fontSize = size;
    EXPECT_TRUE(Populate("Best fit caption text").fits);
    settings_.fontSize = size + 1;
    EXPECT_FALSE(Populate("Best fit caption text").fits);

    // Nothing fits: the minimum size, reported as not fitting.
    settings_.resizeTextForBestFit = true;
    settings_.generationExtents = {20, 5};
    const TextMeshInfo tiny = Populate("Too long for the box");
    // The minimum is still used when it does not fit, so a caller has to look at fits to learn
    // that the text is too big.
    EXPECT_EQ(tiny.fontSizeUsed, 8);
    EXPECT_FALSE(tiny.fits);
}

TEST_F(TextLayoutTest, InlineQuadIsOneGlyphOfItsSize) {
    const TextMeshInfo mesh = Populate("ab<quad img=coin size=40 width=1 height=1/>c");
    ASSERT_EQ(mesh.quads.size(), 1u);
    const auto& quad = mesh.quads[0];
    EXPECT_EQ(quad.tag.Attribute("img"), "coin");
    // The whole tag counts as one character: "a" is 0, "b" is 1 and the quad is 2.
    EXPECT_EQ(quad.characterIndex, 2);
    EXPECT_EQ(quad.vertexIndex, 12); // the third glyph
    // The size comes from the tag, not from the font size of 20: 40 times a width of 1 gives 40.
    EXPECT_NEAR(quad.topRight.x - quad.bottomLeft.x, 40.0f, 0.01f);
    EXPECT_NEAR(quad.topRight.y - quad.bottomLeft.y, 40.0f, 0.01f);
    EXPECT_EQ(mesh.vertices.size(), 24u);
    // "c" starts after the quad's advance.
    EXPECT_GE(mesh.characters[3].bottomLeft.x, quad.topRight.x - 0.01f);

    // Tags and white space make no glyph: the quad is glyph 1.
    const TextMeshInfo tagged = Populate("<color=#ff0000>x</color> <quad img=a size=20 width=1 height=1/>");
    // "x" fills vertices 0 to 5 and the space adds none, so the quad starts at 6.
    EXPECT_EQ(tagged.quads[0].vertexIndex, 6);
}

TEST_F(TextLayoutTest, AtlasGrowthAndClearingKeepTextureCoordinatesValid) {
    // A private atlas, small enough that the alphabet below cannot fit at its starting size.
    GlyphAtlas small(64, 64, 256);
    TextGenerator generator(FontLibrary::Default(), small);
    TextGenerationSettings settings;
    settings.fontSize = 24;
    // Ample room in both directions, so no glyph is dropped by truncation and the vertex count
    // below can be exact.
    settings.generationExtents = {4000, 4000};
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Growing the atlas changes the fraction that a given pixel stands for. Coordinates are
    // checked after the whole text is laid out, when glyphs placed early could still carry values
    // from a smaller atlas.
    auto texCoordsValid = [](const TextMeshInfo& mesh) {
        for (const auto& v : mesh.vertices) {
            if (v.uv0.x < 0 || v.uv0.x > 1 || v.uv0.y < 0 || v.uv0.y > 1) return false;
        }
        return true;
    };
    const std::string latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    TextMeshInfo first;
    generator.Populate(latin, settings, first);
    EXPECT_GT(small.Width() * small.Height(), 64 * 64); // grew
    // The mesh carries the generation of the atlas its coordinates belong to, and it must be
    // current when Populate returns.
    EXPECT_EQ(first.atlasGeneration, small.Generation());
    EXPECT_EQ(first.vertices.size(), latin.size() * 6);
    EXPECT_TRUE(texCoordsValid(first));

    // Big glyphs do not fit beside the first text: the atlas starts again, and
    // the first mesh is marked stale by the generation.
    settings.fontSize = 60;
    TextMeshInfo second;
    generator.Populate("WXYZ0123", settings, second);
    EXPECT_EQ(second.atlasGeneration, small.Generation());
    // This mismatch is how a holder of the first mesh can tell that its coordinates no longer
    // match the atlas and that it must be populated again.
    EXPECT_NE(first.atlasGeneration, small.Generation());
    EXPECT_TRUE(texCoordsValid(second));
}

} // namespace
} // namespace Kelvo
