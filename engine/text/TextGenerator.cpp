// TextGenerator — sections:
//   helpers     line-break rules, alignment factors, rounding
//   preparing   rich-text parsing and shaping of each paragraph
//   layout      cluster advances, line breaking, line placement, stacking
//   mesh        character and quad entries, boxes, glyph quads, texture coordinates
//   entry points  Populate (with best fit) and the preferred sizes
#include "engine/text/TextGenerator.h"

#include "engine/text/Bidi.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Kelvo {
namespace {

// ---- helpers -------------------------------------------------------------------------------

constexpr float kEpsilon = 0.01f;

// Korean writes spaces between words, so Hangul (syllables and jamo) breaks
// at spaces like Latin; Chinese and Japanese break between any two characters.
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xFFA0 && c <= 0xFFDC);
}

bool IsCjkBreakable(char32_t c) {
    // This test has to come first: the half-width Hangul at 0xFFA0 to 0xFFDC and the jamo from
    // 0x3130 also lie inside the ranges below.
    if (IsHangul(c)) return false;
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．：；？！）」』】〕〉》〙〗ー…‥・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)]}%";
    return kSet.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kSet = U"（「『【〔〈《〘〖([{";
    return kSet.find(c) != std::u32string_view::npos;
}

bool IsThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

// Thai has no spaces between words. Without a dictionary we break where a
// syllable surely starts: before a leading vowel, or after sara a, sara am or
// the repetition mark when a consonant follows.
bool ThaiBreak(char32_t prev, char32_t cur) {
    if (!IsThai(prev) || !IsThai(cur)) return false;
    if (cur >= 0x0E40 && cur <= 0x0E44) return true;
    // Both characters are known to be Thai here, so the upper bound alone is enough to pick out
    // the consonants from 0x0E01 to 0x0E2E.
    return (prev == 0x0E30 || prev == 0x0E33 || prev == 0x0E46) && cur <= 0x0E2E;
}

enum class KanaClass { Kanji, Hiragana, Katakana, Other };

KanaClass KanaClassOf(char32_t c) {
    if (c >= 0x3041 && c <= 0x309F) return KanaClass::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return KanaClass::Katakana;
    // The iteration mark 0x3005 counts as kanji, so a word that repeats a character with it
    // remains one run and is not split.
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005 || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x3FFFF))
        return KanaClass::Kanji;
    return KanaClass::Other;
}

// Japanese writes no spaces, and a line may not split a word: it breaks
// where one run of script gives way to another (a katakana word, a kanji
// compound), never before the kana that a word carries with it (okurigana,
// particles), nor inside a run of one script. Punctuation and Latin letters
// beside Japanese break as Chinese does.
bool JapaneseBreak(char32_t prev, char32_t cur) {
    const KanaClass p = KanaClassOf(prev), c = KanaClassOf(cur);
    if (p == KanaClass::Other || c == KanaClass::Other) return IsCjkBreakable(prev) || IsCjkBreakable(cur);
    // In "私は東京" the one break falls before 東: は is hiragana and stays with 私, the step from は to 東
    // changes script, and 東京 is a single run.
    return p != c && c != KanaClass::Hiragana;
}

// The caller must pass c of at least 1, as the character before it is read. The order of the tests
// matters: white space is settled first, so a space stays on the line it ends, and the punctuation
// rules come before the script rules, so that they also hold within Chinese and Japanese text.
bool CanBreakBefore(const std::vector<char32_t>& text, int c, bool japanese) {
    const char32_t prev = text[static_cast<size_t>(c - 1)];
    const char32_t cur = text[static_cast<size_t>(c)];
    if (IsTextWhiteSpace(cur)) return false;
    if (IsTextWhiteSpace(prev)) return true;
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) return false;
    if (japanese && (KanaClassOf(prev) != KanaClass::Other || KanaClassOf(cur) != KanaClass::Other))
        return JapaneseBreak(prev, cur);
    if (IsCjkBreakable(cur) || IsCjkBreakable(prev)) return true;
    // Other scripts break at spaces only, not after a hyphen: it joins the
    // halves of one word ("Datenschutz-Einstellungen").
    return ThaiBreak(prev, cur);
}

// The result is the share of the spare width that goes to the left of a line: none, half or all of
// it. VerticalFactor does the same for the space above the block.
float HorizontalFactor(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}

float VerticalFactor(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Rounds to the nearest whole screen pixel, expressed in layout units: at scale 2, 10.3 becomes
// 20.6 pixels, then 21, then 10.5 units.
float Snap(float v, float scale) { return scale > 0.0f ? std::round(v * scale) / scale : v; }

} // namespace

// ---- preparing -----------------------------------------------------------------------------

TextGenerator::TextGenerator(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas), shaper_(fonts) {}

// Shaping happens once here, without a final size; LayOut scales the result, so best fit can try
// many sizes on the same Prepared.
TextGenerator::Prepared TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& settings) {
    Prepared prepared;
    prepared.rich = RichText::Parse(text, settings.richText);
    const auto& chars = prepared.rich.chars;
    size_t start = 0;
    // The loop runs one step past the end to close the last paragraph. Empty text therefore gives
    // one empty paragraph, and a final line break gives an empty one after it. The line break
    // itself belongs to no paragraph, so it never reaches a line.
    for (size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i].codepoint == U'\n') {
            prepared.paragraphs.push_back(shaper_.Shape(std::span(chars).subspan(start, i - start),
                                                        static_cast<int>(start), settings));
            start = i + 1;
        }
    }
    return prepared;
}

float TextGenerator::QuadSize(const RichTextQuad& quad, const TextGenerationSettings& settings, float size,
                              float runSize) const {
    // A given size scales with best fit like <size> tags do.
    const float base = settings.fontSize > 0 ? static_cast<float>(settings.fontSize) : size;
    // With fontSize 10 and a trial size of 15, a quad of size 20 becomes 30. Without a size of its
    // own it takes the size of the run it stands in.
    return quad.size > 0.0f ? quad.size * size / base : runSize;
}

// ---- layout ------------------------------------------------------------------------------

TextGenerator::Layout TextGenerator::LayOut(const Prepared& prepared, const TextGenerationSettings& settings,
                                            float size, bool wrap, bool truncate) {
    // A rectangle width of zero or less counts as unlimited, just like wrapping turned off.
    const float maxWidth = wrap && settings.generationExtents.x > 0.0f ? settings.generationExtents.x
                                                                       : std::numeric_limits<float>::infinity();
    const FontSelection base = fonts_.Family(settings.font, false, false);
    const bool japanese = settings.language.rfind("ja", 0) == 0;
    std::vector<Line> lines;
    Layout layout;
    for (size_t p = 0; p < prepared.paragraphs.size(); ++p) {
        const ShapedParagraph& para = prepared.paragraphs[p];
        const Clusters clusters = MeasureClusters(prepared, para, settings, size);
        // BreakLines only ever sets brokeInsideWord to true, so one split word in one paragraph
        // marks the whole layout.
        for (const auto& range : BreakLines(para, clusters, maxWidth, japanese, layout.brokeInsideWord))
            lines.push_back(PlaceLine(prepared, static_cast<int>(p), range, clusters, settings, size, base));
    }
    layout.size = size;
    StackLines(std::move(lines), settings, truncate, layout);
    return layout;
}

// Collects one advance per cluster, stored on the cluster's first character. Its other characters
// keep advance 0 and start 0, which is how BreakLines knows not to cut there.
TextGenerator::Clusters TextGenerator::MeasureClusters(const Prepared& prepared, const ShapedParagraph& para,
                                                       const TextGenerationSettings& settings, float size) const {
    const size_t n = para.text.size();
    Clusters clusters{std::vector<float>(n, 0.0f), std::vector<char>(n, 0)};
    for (const auto& run : para.runs) {
        const float runSize = size * run.sizeFactor;
        if (run.quad >= 0) {
            const RichTextQuad& q = prepared.rich.quads[static_cast<size_t>(run.quad)];
            const float h = QuadSize(q, settings, size, runSize);
            // The width follows from the aspect ratio: height 20 with width 2 and height 1 gives
            // 40. A zero height would divide by zero, so such a quad is made square.
            clusters.advance[static_cast<size_t>(run.start)] = q.height > 0.0f ? h * q.width / q.height : h;
            clusters.start[static_cast<size_t>(run.start)] = 1;
            continue;
        }
        if (!run.font || run.glyphs.empty()) {
            // Characters that have no glyphs take no width but still count as cluster starts, so a
            // line may break between them.
            for (int c = run.start; c < run.end; ++c) clusters.start[static_cast<size_t>(c)] = 1;
            continue;
        }
        const float scale = runSize / static_cast<float>(run.font.face->UnitsPerEm());
        // Faked bold widens each glyph by a 24th of the run size, so 1 unit at size 24. PlaceLine
        // adds the same amount; if the two differed, lines would be broken by widths other than
        // those drawn.
        const float bold = run.font.fakeBold ? runSize / 24.0f : 0.0f;
        for (const auto& g : run.glyphs) {
            // A cluster can have several glyphs, hence the sum.
            clusters.advance[g.cluster] += g.advance * scale + bold;
            clusters.start[g.cluster] = 1;
        }
    }
    return clusters;
}

// Greedy line breaking at break opportunities; a word wider than the line
// breaks between clusters, and brokeInsideWord tells so.
std::vector<std::pair<int, int>> TextGenerator::BreakLines(const ShapedParagraph& para, const Clusters& clusters,
                                                           float maxWidth, bool japanese, bool& brokeInsideWord) {
    const int n = static_cast<int>(para.text.size());
    std::vector<std::pair<int, int>> ranges;
    int s = 0;
    // An empty paragraph still yields one empty line, so blank lines take up height.
    if (n == 0) ranges.emplace_back(0, 0);
    while (s < n) {
        float width = 0.0f, ink = 0.0f;
        int lastBreak = -1;
        int e = n;
        for (int c = s; c < n; ++c) {
            // The break is noted before the character's width is added, so the character that
            // overflows can itself be the start of the next line.
            if (c > s && clusters.start[static_cast<size_t>(c)] && CanBreakBefore(para.text, c, japanese))
                lastBreak = c;
            width += clusters.advance[static_cast<size_t>(c)];
            // ink is the width up to the last visible character, so white space may hang over the
            // edge. With a limit of 50, a word of 50 followed by a space of 5 fits; the next
            // letter overflows and moves to a new line.
            if (!IsTextWhiteSpace(para.text[static_cast<size_t>(c)])) ink = width;
            // The first character of a line is never cut off, however wide it is. Without that
            // condition the range would be empty and the outer loop would not advance.
            if (ink > maxWidth + kEpsilon && c > s && !IsTextWhiteSpace(para.text[static_cast<size_t>(c)])) {
                // The last break opportunity wins. Without one, the cut falls at the overflowing
                // character and then moves back to the start of its cluster.
                int cut = lastBreak > s ? lastBreak : c;
                if (lastBreak <= s) brokeInsideWord = true;
                while (cut > s && !clusters.start[static_cast<size_t>(cut)]) --cut;
                // Moving back reached the line's start, so one cluster alone is wider than the
                // line. It is taken whole, since cutting at s would repeat the same line forever.
                if (cut <= s) {
                    cut = c + 1;
                    while (cut < n && !clusters.start[static_cast<size_t>(cut)]) ++cut;
                }
                e = cut;
                break;
            }
        }
        ranges.emplace_back(s, e);
        // Ranges join without gaps, so together they cover the paragraph, and white space at a
        // break belongs to the line before it.
        s = e;
    }
    return ranges;
}

// The pieces of runs on the line in display order, their glyphs placed along
// the pen, and the line's metrics.
TextGenerator::Line TextGenerator::PlaceLine(const Prepared& prepared, int paragraph, std::pair<int, int> range,
                                             const Clusters& clusters, const TextGenerationSettings& settings,
                                             float size, const FontSelection& base) const {
    const ShapedParagraph& para = prepared.paragraphs[static_cast<size_t>(paragraph)];
    const auto [ls, le] = range;
    Line line;
    line.paragraph = paragraph;
    line.start = ls;
    line.end = le;
    // Trailing white space stays in the line's range but is neither placed nor counted in its
    // width, so right-aligned and centred lines line up by their visible text.
    line.visibleEnd = le;
    while (line.visibleEnd > ls && IsTextWhiteSpace(para.text[static_cast<size_t>(line.visibleEnd - 1)]))
        --line.visibleEnd;

    std::vector<const ShapedRun*> pieces;
    std::vector<uint8_t> levels;
    for (const auto& run : para.runs) {
        // A run that crosses a line break is picked up by both lines. The cluster test in the
        // glyph loop below then keeps this line's part.
        if (run.end > ls && run.start < line.visibleEnd) {
            pieces.push_back(&run);
            levels.push_back(run.level);
        }
    }
    float pen = 0.0f;
    // Reordering is done per line and after breaking, because the display order of mixed
    // directions depends on which runs share a line.
    for (int index : Bidi::VisualOrder(levels)) {
        const ShapedRun& run = *pieces[static_cast<size_t>(index)];
        const float runSize = size * run.sizeFactor;
        if (run.quad >= 0) {
            const RichTextQuad& q = prepared.rich.quads[static_cast<size_t>(run.quad)];
            const float h = QuadSize(q, settings, size, runSize);
            const float advance = clusters.advance[static_cast<size_t>(run.start)];
            // A null glyph marks an inline quad for the mesh steps. It stands on the baseline, so
            // it can raise the line's ascent but leaves the descent alone.
            line.glyphs.push_back({&run, nullptr, run.start, pen, pen, 0.0f, advance, runSize});
            pen += advance;
            line.ascent = std::max(line.ascent, h);
            continue;
        }
        if (!run.font) continue;
        const FontFace& face = *run.font.face;
        const float scale = runSize / static_cast<float>(face.UnitsPerEm());
        const float bold = run.font.fakeBold ? runSize / 24.0f : 0.0f;
        // Line boxes follow the primary font, so a caption keeps its
        // height whichever fallback font draws it.
        const FontFace& metrics = base ? *base.face : face;
        const float metricScale = runSize / static_cast<float>(metrics.UnitsPerEm());
        line.ascent = std::max(line.ascent, metrics.Ascender() * metricScale);
        // Descent is kept as a positive distance below the baseline.
        line.descent = std::max(line.descent, metrics.Descender() * metricScale);
        for (const auto& g : run.glyphs) {
            if (static_cast<int>(g.cluster) < ls || static_cast<int>(g.cluster) >= line.visibleEnd) continue;
            const float adv = g.advance * scale + bold;
            // The glyph offsets shift where this glyph is drawn but not the pen, so the following
            // glyphs are unaffected.
            line.glyphs.push_back({&run, &g, static_cast<int>(g.cluster), pen, pen + g.xOffset * scale,
                                   g.yOffset * scale, adv, runSize});
            pen += adv;
        }
    }
    line.width = pen;
    // A line with nothing visible gets the primary font's height at the layout size, not that of a
    // size tag.
    if (line.ascent <= 0.0f && line.descent <= 0.0f && base) {
        const float scale = size / static_cast<float>(base.face->UnitsPerEm());
        line.ascent = base.face->Ascender() * scale;
        line.descent = base.face->Descender() * scale;
    }
    if (line.ascent <= 0.0f && line.descent <= 0.0f) {
        // Without a primary font the ascent and descent still add up to the size, so the line
        // keeps a height.
        line.ascent = size * 0.8f;
        line.descent = size * 0.2f;
    }
    return line;
}

// Stacks the lines from the top; drops those below the rectangle.
void TextGenerator::StackLines(std::vector<Line> lines, const TextGenerationSettings& settings, bool truncate,
                               Layout& layout) {
    const float maxHeight = settings.generationExtents.y;
    float baseline = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        // Heights are measured downwards from 0 at the block's top, so baselines are negative.
        // With ascent 8, descent 2 and spacing 1, two lines get baselines -8 and -18 and bottoms
        // 10 and 20. The spacing factor does not move the first line. The previous line has
        // already been moved into the layout, so nothing but its plain number descent may be read
        // here.
        if (i == 0) baseline = -line.ascent;
        else baseline -= settings.lineSpacing * (lines[i - 1].descent + line.ascent);
        line.baseline = baseline;
        const float bottom = -baseline + line.descent;
        // The first line that does not fit ends the stacking, so the lines kept are always the
        // leading ones, and dropped lines do not count in the block's width or height.
        if (truncate && maxHeight > 0.0f && bottom > maxHeight + kEpsilon) {
            layout.fits = false;
            break;
        }
        layout.height = bottom;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }
    if (truncate && maxHeight > 0.0f && layout.height > maxHeight + kEpsilon) layout.fits = false;
    // Width is checked whatever the wrap mode, so an unwrapped line that sticks out also reports
    // that the text does not fit.
    if (settings.generationExtents.x > 0.0f && layout.width > settings.generationExtents.x + kEpsilon)
        layout.fits = false;
}

// ---- mesh --------------------------------------------------------------------------------

bool TextGenerator::Emit(const Prepared& prepared, const Layout& layout, const TextGenerationSettings& settings,
                         TextMeshInfo& out) {
    // Places the layout around the pivot, which is the origin of the output. For a 200 by 100
    // rectangle with pivot 0.5, left is -100 and top is 50; a block 40 high in the middle then
    // starts at 50 - 60 * 0.5 = 20.
    Frame frame;
    frame.scaleFactor = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    frame.extents = settings.generationExtents;
    frame.left = -settings.pivot.x * frame.extents.x;
    const float top = (1.0f - settings.pivot.y) * frame.extents.y;
    frame.blockTop = top - (frame.extents.y - layout.height) * VerticalFactor(settings.alignment);
    frame.hFactor = HorizontalFactor(settings.alignment);

    StartMesh(prepared, settings, out);
    // The pending list and the bounds flag belong to this one call, so a second Emit starts over.
    MeshState mesh{out, {}};
    for (size_t li = 0; li < layout.lines.size(); ++li) EmitLine(prepared, layout, li, settings, frame, mesh);
    const bool complete = SetTextureCoordinates(mesh.pending, out);
    out.fontSizeUsed = static_cast<int>(std::lround(layout.size));
    out.preferredWidth = layout.width;
    out.preferredHeight = layout.height;
    out.fits = layout.fits;
    out.atlasGeneration = atlas_.Generation();
    return complete;
}

void TextGenerator::MeshState::Grow(glm::vec2 a, glm::vec2 b) {
    // The first box replaces the bounds instead of joining them, otherwise their initial value
    // would be counted as part of the text.
    if (!boundsSet) {
        out.boundsMin = a, out.boundsMax = b, boundsSet = true;
        return;
    }
    out.boundsMin = glm::min(out.boundsMin, a);
    out.boundsMax = glm::max(out.boundsMax, b);
}

// One entry per character and per inline quad, before any line is placed.
void TextGenerator::StartMesh(const Prepared& prepared, const TextGenerationSettings& settings, TextMeshInfo& out) {
    const auto& chars = prepared.rich.chars;
    const glm::u8vec4 textColor(ToByte(settings.color.r), ToByte(settings.color.g), ToByte(settings.color.b),
                                ToByte(settings.color.a));
    // Populate may call Emit twice with the same output, so what the first pass appended has to go
    // before lines are added again.
    out.vertices.clear();
    out.characters.assign(chars.size(), {});
    out.lines.clear();
    out.quads.clear();
    for (size_t i = 0; i < chars.size(); ++i) {
        TextCharacterInfo& info = out.characters[i];
        info.character = chars[i].codepoint;
        info.index = static_cast<int>(i);
        info.sourceIndex = chars[i].sourceOffset;
        info.color = chars[i].color.value_or(textColor);
        info.quadIndex = chars[i].quad;
    }
    for (const auto& quad : prepared.rich.quads) out.quads.push_back({quad});
    for (size_t i = 0; i < chars.size(); ++i) {
        // Links each quad back to its character; the other direction was copied as quadIndex
        // above.
        if (chars[i].quad >= 0) out.quads[static_cast<size_t>(chars[i].quad)].characterIndex = static_cast<int>(i);
    }
}

void TextGenerator::EmitLine(const Prepared& prepared, const Layout& layout, size_t li,
                             const TextGenerationSettings& settings, const Frame& frame, MeshState& mesh) {
    TextMeshInfo& out = mesh.out;
    const Line& line = layout.lines[li];
    const ShapedParagraph& para = prepared.paragraphs[static_cast<size_t>(line.paragraph)];
    // With a width of 200 and a centred line of 120, the line starts 40 from the left edge. A line
    // wider than the rectangle makes the spare width negative, so centred text sticks out equally
    // on both sides. Start and baseline are snapped to whole screen pixels.
    const float x0 = Snap(frame.left + (frame.extents.x - line.width) * frame.hFactor, frame.scaleFactor);
    const float baseline = Snap(frame.blockTop + line.baseline, frame.scaleFactor);

    TextLineInfo info;
    // Line ranges count from the paragraph's start; adding firstChar turns them into indices into
    // the whole text.
    info.firstCharacterIndex = para.firstChar + line.start;
    info.characterCount = line.end - line.start;
    info.baseline = baseline;
    info.ascender = baseline + line.ascent;
    info.descender = baseline - line.descent;
    info.width = line.width;
    info.x = x0;
    out.lines.push_back(info);
    mesh.Grow({x0, info.descender}, {x0 + line.width, info.ascender});

    BoxCharacters(line, para.firstChar, static_cast<int>(li), info, out);

    // Quads go out in character order, whatever the display order.
    std::vector<size_t> order(line.glyphs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting by cluster keeps the vertices of one character together, so vertexIndex and
    // glyphCount describe one unbroken stretch even in right-to-left text. The stable sort
    // preserves glyph order within a cluster.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return line.glyphs[a].cluster < line.glyphs[b].cluster; });
    for (size_t oi : order) {
        const PlacedGlyph& g = line.glyphs[oi];
        TextCharacterInfo& ch = out.characters[static_cast<size_t>(para.firstChar + g.cluster)];
        // White space and control characters get a box but no vertices, so their vertexIndex is
        // left as it was.
        if (IsTextWhiteSpace(ch.character) || ch.character < 0x20) continue;
        const Quad q = PlaceQuad(prepared, layout, g, x0, baseline, settings, frame.scaleFactor);

        const size_t v = out.vertices.size();
        if (ch.vertexIndex < 0) ch.vertexIndex = static_cast<int>(v);
        ++ch.glyphCount;
        ch.isVisible = true;
        if (!g.glyph) {
            TextQuadInfo& quad = out.quads[static_cast<size_t>(g.run->quad)];
            quad.vertexIndex = static_cast<int>(v);
            // y points up, so y1 is the bottom edge and y0 the top.
            quad.bottomLeft = {q.x0, q.y1};
            quad.topRight = {q.x1, q.y0};
        }
        const glm::vec3 tl(q.x0, q.y0, 0.0f), tr(q.x1, q.y0, 0.0f), br(q.x1, q.y1, 0.0f), bl(q.x0, q.y1, 0.0f);
        // Two triangles share the diagonal from top left to bottom right. SetTextureCoordinates
        // fills its six entries in this same order, so the two must change together.
        for (const glm::vec3& p : {tl, tr, br, br, bl, tl}) {
            UIVertex vertex;
            vertex.position = p;
            vertex.color = ch.color;
            out.vertices.push_back(vertex);
        }
        // Remembered by position, not by pointer, since out.vertices may still reallocate as it
        // grows.
        if (q.hasTexture) mesh.pending.push_back({v, q.key});
        mesh.Grow({q.x0, q.y1}, {q.x1, q.y0});
    }
}

// Every character of the line gets its line, baseline and advance box.
void TextGenerator::BoxCharacters(const Line& line, int firstChar, int lineNumber, const TextLineInfo& info,
                                  TextMeshInfo& out) {
    const float x0 = info.x;
    for (int c = line.start; c < line.end; ++c) {
        TextCharacterInfo& ch = out.characters[static_cast<size_t>(firstChar + c)];
        ch.lineNumber = lineNumber;
        ch.baseline = info.baseline;
        // Every character first gets an empty box at the line's end; the glyph pass below
        // overwrites it for visible characters.
        ch.bottomLeft = {x0 + line.width, info.descender}; // trailing white space: at the line's end
        ch.topRight = {x0 + line.width, info.ascender};
    }
    std::vector<char> boxed(static_cast<size_t>(line.end - line.start), 0);
    for (const auto& g : line.glyphs) {
        // Advance boxes of every glyph of a cluster, for the characters in it.
        TextCharacterInfo& ch = out.characters[static_cast<size_t>(firstChar + g.cluster)];
        // The box spans the advance and the full line height, not the glyph's ink, so neighbouring
        // boxes meet.
        const glm::vec2 a{x0 + g.pen, info.descender};
        const glm::vec2 b{x0 + g.pen + g.advance, info.ascender};
        const size_t k = static_cast<size_t>(g.cluster - line.start);
        // The first glyph of a cluster replaces the placeholder box and later ones widen it.
        // Merging from the start would stretch the box to the end of the line.
        if (!boxed[k]) {
            ch.bottomLeft = a, ch.topRight = b, boxed[k] = 1;
        } else {
            ch.bottomLeft = glm::min(ch.bottomLeft, a);
            ch.topRight = glm::max(ch.topRight, b);
        }
    }
    // Characters inside a cluster share its box.
    for (int c = line.start + 1; c < line.visibleEnd; ++c) {
        const size_t k = static_cast<size_t>(c - line.start);
        // Going from left to right in text order, prev already has its final box, so one box
        // passes along a whole cluster: if "ffi" is a single glyph, the second f and the i copy
        // the first f's box. Stopping at visibleEnd leaves trailing white space at the line's end.
        if (boxed[k]) continue;
        TextCharacterInfo& ch = out.characters[static_cast<size_t>(firstChar + c)];
        const TextCharacterInfo& prev = out.characters[static_cast<size_t>(firstChar + c - 1)];
        ch.bottomLeft = prev.bottomLeft;
        ch.topRight = prev.topRight;
    }
}

// The glyph's rectangle (an inline quad's, or the rasterised glyph's, packed
// into the atlas on first use).
TextGenerator::Quad TextGenerator::PlaceQuad(const Prepared& prepared, const Layout& layout, const PlacedGlyph& g,
                                             float x0, float baseline, const TextGenerationSettings& settings,
                                             float scaleFactor) {
    Quad q;
    if (!g.glyph) {
        const RichTextQuad& rq = prepared.rich.quads[static_cast<size_t>(g.run->quad)];
        // This must be the same height MeasureClusters used, or the quad would lose its aspect
        // ratio against the advance.
        const float h = QuadSize(rq, settings, layout.size, g.size);
        q.x0 = x0 + g.x;
        q.x1 = q.x0 + g.advance;
        q.y1 = baseline;
        q.y0 = baseline + h;
        return q;
    }
    const FontSelection& font = g.run->font;
    q.key.face = font.face->Id();
    q.key.glyph = g.glyph->glyph;
    // Glyphs are rasterised at screen resolution: size 14 at scale 2 gives 28 pixels. Rounding
    // lets nearly equal sizes share an atlas entry, and the minimum of 1 avoids an empty size.
    q.key.pixelSize = std::max(1, static_cast<int>(std::lround(g.size * scaleFactor)));
    // The faked styles are part of the key, because the same glyph looks different in each: bold
    // and italic together give 3.
    q.key.flags = static_cast<uint8_t>((font.fakeBold ? 1 : 0) | (font.fakeItalic ? 2 : 0));
    const AtlasGlyph* placed = atlas_.Find(q.key);
    if (!placed) {
        GlyphBitmap bitmap;
        font.face->Rasterize(q.key.glyph, q.key.pixelSize, font.fakeBold, font.fakeItalic, bitmap);
        placed = atlas_.Add(q.key, bitmap);
    }
    const AtlasGlyph fallback;
    // If Add returned nothing, the fallback entry supplies the metrics and hasTexture ends up
    // false, so no texture lookup is queued.
    const AtlasGlyph& ag = placed ? *placed : fallback;
    // Atlas metrics are in pixels, so they are divided back into layout units: a left bearing of 3
    // pixels at scale 2 is 1.5 units.
    q.x0 = x0 + g.x + static_cast<float>(ag.left) / scaleFactor;
    q.y0 = baseline + g.y + static_cast<float>(ag.top) / scaleFactor;
    q.x1 = q.x0 + static_cast<float>(ag.width) / scaleFactor;
    q.y1 = q.y0 - static_cast<float>(ag.height) / scaleFactor;
    q.hasTexture = placed && ag.width > 0;
    return q;
}

// Texture coordinates last: packing may have grown the atlas meanwhile.
// False when a glyph was cleared to make room (the earlier glyphs are gone).
bool TextGenerator::SetTextureCoordinates(const std::vector<PendingQuad>& pending, TextMeshInfo& out) const {
    const float aw = static_cast<float>(atlas_.Width());
    const float ah = static_cast<float>(atlas_.Height());
    bool complete = true;
    for (const auto& p : pending) {
        const AtlasGlyph* ag = atlas_.Find(p.key);
        if (!ag) {
            // The remaining quads still get their coordinates, so even a failed second attempt
            // leaves the surviving glyphs drawable.
            complete = false;
            continue;
        }
        // Pixel positions become fractions of the atlas: x 64 and width 32 in an atlas 512 wide
        // give 0.125 and 0.1875.
        const float u0 = static_cast<float>(ag->x) / aw, v0 = static_cast<float>(ag->y) / ah;
        const float u1 = static_cast<float>(ag->x + ag->width) / aw, v1 = static_cast<float>(ag->y + ag->height) / ah;
        const glm::vec4 uvs[6] = {{u0, v0, 0, 0}, {u1, v0, 0, 0}, {u1, v1, 0, 0}, {u1, v1, 0, 0}, {u0, v1, 0, 0},
                                  {u0, v0, 0, 0}};
        for (size_t k = 0; k < 6; ++k) out.vertices[p.vertex + k].uv0 = uvs[k];
    }
    return complete;
}

// ---- entry points ------------------------------------------------------------------------

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings, TextMeshInfo& out) {
    out.Clear();
    const Prepared prepared = Prepare(text, settings);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;

    float size = static_cast<float>(std::max(1, settings.fontSize));
    if (settings.resizeTextForBestFit) {
        // Largest whole size that fits; the minimum when none does.
        int lo = std::max(1, settings.resizeTextMinSize);
        int hi = std::max(lo, settings.resizeTextMaxSize);
        // Saved before the search moves lo, so the minimum size remains the answer when no trial
        // succeeds.
        int best = lo;
        // The binary search relies on smaller sizes fitting whenever a larger one does. From 10 to
        // 40 it first tries 25, then 33 or 17, and needs at most five trials. Trials lay out with
        // truncation on, so height counts even when the text may overflow, and they leave the
        // atlas untouched.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // A size that only fits by splitting a word is too large.
            const Layout trial = LayOut(prepared, settings, static_cast<float>(mid), wrap, true);
            if (trial.fits && !trial.brokeInsideWord) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    const Layout layout = LayOut(prepared, settings, size, wrap, truncate);
    // The atlas may be cleared while packing this text; then once more into the
    // emptied atlas. Failing again, the text alone needs more than the largest atlas.
    if (!Emit(prepared, layout, settings, out) && !Emit(prepared, layout, settings, out))
        Log::Warning("Text: the glyph atlas cannot hold all glyphs of one text");
    if (settings.resizeTextForBestFit) {
        // The drawn layout may have been made without the height check, so the fit is measured
        // again at the chosen size with that check on.
        const Layout check = LayOut(prepared, settings, size, wrap, true);
        out.fits = check.fits;
    }
    // The result tells whether the text fits, not whether the atlas could hold its glyphs.
    return out.fits;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    const Prepared prepared = Prepare(text, settings);
    // Wrapping is off, so this is the width of the widest paragraph on a single line. Best fit is
    // ignored and fontSize is used.
    return LayOut(prepared, settings, static_cast<float>(std::max(1, settings.fontSize)), false, false).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    const Prepared prepared = Prepare(text, settings);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // The height depends on the rectangle's width when wrapping is on, so generationExtents.x has
    // to be set beforehand. Truncation is off, so lines below the rectangle count too.
    return LayOut(prepared, settings, static_cast<float>(std::max(1, settings.fontSize)), wrap, false).height;
}

} // namespace Kelvo
