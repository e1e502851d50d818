/*
 * Checks how RichText::Parse turns tagged text into a list of styled characters, and how
 * ParseRichTextColor reads a colour. Well-formed tags vanish from the display text and leave their
 * style on the characters between them, while anything malformed stays as literal text. Each quad
 * tag becomes one placeholder character that refers to an entry in quads. Source offsets tie
 * characters and quads back to byte positions in the tagged string.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Kelvo {
namespace {

TEST(RichText, TagsAreTakenOutOnlyWhenWellFormed) {
    struct Case {
        const char* source;
        const char* display;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<B>case</B>", "case"},
        {"<color=#ff0000>red</color>", "red"},
        {"<color=#ff000080>half</color>", "half"},
        {"<color=yellow>name</color>", "name"},
        {"<size=20>big</size>", "big"},
        {"<b><i>both</i></b>", "both"},
        // Left literal: unknown tags, bad values, strays, unclosed and crossed pairs.
        {"<u>under</u>", "<u>under</u>"},
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>"},
        {"<color=#fff>x</color>", "<color=#fff>x</color>"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"a</b>c", "a</b>c"},
        {"<b>open", "<b>open"},
        {"<b><i>x</b></i>", "<b>x</b>"}, // </b> does not close <i>: both <b> and </b> stay
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<b>a<b>", "<b>a<b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(RichText::Parse(c.source).DisplayText(), c.display);
    }
}

TEST(RichText, StylesFollowTheTags) {
    // Five characters remain, a to e at indices 0 to 4. The styles nest: d has its own size and is
    // still bold from the outer tag, while e, after all of those are closed, is italic only.
    const RichText rt = RichText::Parse("a<b>b<color=#00ff00>c<size=30>d</size></color></b><i>e</i>");
    ASSERT_EQ(rt.chars.size(), 5u);
    EXPECT_FALSE(rt.chars[0].bold);
    EXPECT_TRUE(rt.chars[1].bold);
    EXPECT_FALSE(rt.chars[1].color.has_value());
    ASSERT_TRUE(rt.chars[2].color.has_value());
    // Six hex digits carry no alpha, so it is filled in as 255, fully opaque.
    EXPECT_EQ(*rt.chars[2].color, glm::u8vec4(0, 255, 0, 255));
    EXPECT_FLOAT_EQ(rt.chars[3].size, 30.0f);
    EXPECT_TRUE(rt.chars[3].bold);
    EXPECT_TRUE(rt.chars[4].italic);
    EXPECT_FALSE(rt.chars[4].bold);
    EXPECT_FALSE(rt.chars[4].color.has_value());
    // Source offsets point back into the tagged string.
    EXPECT_EQ(rt.chars[1].sourceOffset, 4u);
}

TEST(RichText, QuadTagsBecomeOnePlaceholderEach) {
    const RichText rt = RichText::Parse("ab<quad img=coin size=40 width=1 height=1/>c<quad img=\"gold\" size=56/>");
    EXPECT_EQ(rt.DisplayText(), "ab\uFFFCc\uFFFC");
    ASSERT_EQ(rt.quads.size(), 2u);
    // The value is an index into quads, so the placeholder at position 2 leads to the coin entry.
    EXPECT_EQ(rt.chars[2].quad, 0);
    EXPECT_EQ(rt.quads[0].Attribute("img"), "coin");
    EXPECT_FLOAT_EQ(rt.quads[0].size, 40.0f);
    // A quad's offset is that of its opening bracket, right after the two bytes of "ab".
    EXPECT_EQ(rt.quads[0].sourceOffset, 2u);
    // Quotes around an attribute value are not part of it.
    EXPECT_EQ(rt.quads[1].Attribute("img"), "gold");
    // The second quad names no width, so this is the default.
    EXPECT_FLOAT_EQ(rt.quads[1].width, 1.0f);
    // Malformed quads stay text.
    EXPECT_EQ(RichText::Parse("<quad>").DisplayText(), "<quad>");
    EXPECT_EQ(RichText::Parse("<quad size=x/>").DisplayText(), "<quad size=x/>");
    // A space has to separate the tag name from its first attribute; without it the tag is not a
    // quad.
    EXPECT_EQ(RichText::Parse("<quadimg=a/>").DisplayText(), "<quadimg=a/>");
}

TEST(RichText, PlainModeKeepsTagsAndBrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(RichText::Parse("<b>x</b>", false).DisplayText(), "<b>x</b>");
    // The literal is split after \xff because a hex escape takes in all hex digits that follow,
    // and b is one. The bytes e4 b8 begin a three-byte UTF-8 sequence that the end of the text
    // cuts short.
    const RichText rt = RichText::Parse("a\xff" "b\xe4\xb8");
    ASSERT_EQ(rt.chars.size(), 5u); // one replacement per bad byte
    EXPECT_EQ(rt.chars[1].codepoint, U'\uFFFD');
    EXPECT_EQ(rt.chars[2].codepoint, U'b');
    EXPECT_EQ(rt.chars[3].codepoint, U'\uFFFD');
    // The cut sequence gives two replacements, at bytes 3 and 4, so each still points at its own
    // byte.
    EXPECT_EQ(rt.chars[4].sourceOffset, 4u);
}

TEST(RichText, ColourValues) {
    struct Case {
        const char* value;
        bool ok;
        glm::u8vec4 color;
    };
    const Case cases[] = {
        {"#102030", true, {16, 32, 48, 255}}, {"#10203040", true, {16, 32, 48, 64}}, {"red", true, {255, 0, 0, 255}},
        {"\"white\"", true, {255, 255, 255, 255}}, {"#12345", false, {}}, {"nocolour", false, {}}, {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Hex pairs are read in the order red, green, blue and alpha: #10203040 gives 16, 32, 48
        // and 64. Names may stand in quotes, but five digits or an unknown name give no value.
        const auto parsed = ParseRichTextColor(c.value);
        // A mismatch has to stop the test here, since the comparison below dereferences the
        // result.
        ASSERT_EQ(parsed.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*parsed, c.color);
        }
    }
}

} // namespace
} // namespace Kelvo
