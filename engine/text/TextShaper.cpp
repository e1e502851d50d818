/*
 * Cuts a paragraph into runs that HarfBuzz can shape one at a time and collects the resulting
 * glyphs. Shape first settles a bidi level and a script for each character, then walks the
 * characters once, picking a face and starting a new run at each change. ShapeRun fills in the
 * glyphs afterwards, when the run boundaries are final. All calls share the one HarfBuzz buffer
 * that the shaper owns, so a shaper can work on only one paragraph at a time.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/Bidi.h"

#include <hb.h>

namespace Kelvo {
namespace {

bool IsNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

} // namespace

bool IsTextWhiteSpace(char32_t c) {
    // U+200B is a format character in Unicode, not a space separator, so the category test below
    // would miss it.
    if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x200B) return true;
    if (c < 0x80) return false;
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c) ==
           HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

TextShaper::TextShaper(FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

ShapedParagraph TextShaper::Shape(std::span<const RichChar> chars, int firstChar,
                                  const TextGenerationSettings& settings) {
    ShapedParagraph paragraph;
    paragraph.firstChar = firstChar;
    const int n = static_cast<int>(chars.size());
    paragraph.text.reserve(chars.size());
    for (const auto& c : chars) paragraph.text.push_back(c.codepoint);
    if (n == 0) return paragraph;

    const std::vector<uint8_t> levels = Bidi::ResolveLevels(paragraph.text, settings.direction, paragraph.level);

    // Scripts: neutral characters join the script around them.
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    // Two passes: the first gives a neutral character the script before it, the second gives
    // leading neutrals the script after them. In "12 אב" the digits and the space are still Common
    // after the first pass and become Hebrew in the second. A paragraph of neutrals alone, such as
    // "123", ends up as Latin.
    std::vector<hb_script_t> scripts(chars.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    for (int i = 0; i < n; ++i) {
        const hb_script_t s = hb_unicode_script(ufuncs, paragraph.text[static_cast<size_t>(i)]);
        scripts[static_cast<size_t>(i)] = IsNeutralScript(s) ? last : s;
        if (!IsNeutralScript(s)) last = s;
    }
    hb_script_t next = HB_SCRIPT_LATIN;
    for (int i = n - 1; i >= 0; --i) {
        if (IsNeutralScript(scripts[static_cast<size_t>(i)])) scripts[static_cast<size_t>(i)] = next;
        else next = scripts[static_cast<size_t>(i)];
    }

    const CjkVariant cjk = CjkVariantForLanguage(settings.language);
    const bool baseBold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
    const bool baseItalic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
    const float baseSize = settings.fontSize > 0 ? static_cast<float>(settings.fontSize) : 1.0f;

    // Cut the paragraph wherever level, script, face, style or size change.
    FontSelection previous;
    for (int i = 0; i < n; ++i) {
        const RichChar& rc = chars[static_cast<size_t>(i)];
        const char32_t cp = rc.codepoint;
        const bool bold = baseBold || rc.bold;
        const bool italic = baseItalic || rc.italic;
        const uint32_t script = scripts[static_cast<size_t>(i)];
        FontSelection font;
        const hb_script_t own = hb_unicode_script(ufuncs, cp);
        // Tests the character's own script, because the resolved one in scripts is no longer
        // neutral by now.
        if (rc.quad < 0 && previous && IsNeutralScript(own) && previous.face->HasGlyph(cp)) {
            font = previous; // spaces, digits and marks stay with the text around them
        } else if (rc.quad < 0) {
            // A tab is looked up as a space because it is also shaped as one below.
            font = fonts_.FaceFor(cp == U'\t' ? U' ' : cp, script, settings.font, cjk, bold, italic);
        }
        // A character of size 30 in a text of size 20 gets 1.5; without a size of its own it gets
        // 1.
        const float sizeFactor = rc.size > 0.0f ? rc.size / baseSize : 1.0f;
        const uint8_t level = levels[static_cast<size_t>(i)];

        ShapedRun* run = paragraph.runs.empty() ? nullptr : &paragraph.runs.back();
        // A quad never merges, not even with another quad, so its run holds exactly one character.
        const bool same = run && run->quad < 0 && rc.quad < 0 && run->level == level && run->script == script &&
                          run->font == font && run->sizeFactor == sizeFactor;
        if (!same) {
            ShapedRun fresh;
            fresh.start = i;
            fresh.level = level;
            fresh.script = script;
            fresh.font = font;
            fresh.sizeFactor = sizeFactor;
            fresh.quad = rc.quad;
            paragraph.runs.push_back(fresh);
            run = &paragraph.runs.back();
        }
        run->end = i + 1;
        // A quad has no face, so the text after it can still continue with the face used before
        // it.
        if (font) previous = font;
    }
    // The whole paragraph goes in as context, so Arabic letters join across runs.
    std::vector<uint32_t> text(paragraph.text.begin(), paragraph.text.end());
    // Replaces one for one and only in this copy, so indices still match paragraph.text, which
    // keeps the real tabs and carriage returns.
    for (auto& c : text) {
        if (c == U'\t') c = U' ';
        else if (c == U'\r') c = 0x200B;
    }
    for (auto& run : paragraph.runs) {
        if (run.quad < 0 && run.font) ShapeRun(text, run, settings);
    }
    return paragraph;
}

void TextShaper::ShapeRun(const std::vector<uint32_t>& text, ShapedRun& run, const TextGenerationSettings& settings) {
    hb_buffer_clear_contents(buffer_);
    // Passing the full text with an offset makes HarfBuzz number clusters by paragraph index: a
    // run starting at 5 has clusters from 5 up.
    hb_buffer_add_utf32(buffer_, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(run.start),
                        run.end - run.start);
    hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
    if (!settings.language.empty())
        hb_buffer_set_language(buffer_, hb_language_from_string(settings.language.c_str(), -1));
    // Fills in only what is still unset, here the language when the settings name none.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(run.font.face->HbFont(), buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    // The glyph count can differ from the character count, since ligatures merge characters and
    // others split into several glyphs.
    run.glyphs.resize(count);
    for (unsigned g = 0; g < count; ++g) {
        run.glyphs[g] = {infos[g].codepoint, infos[g].cluster, static_cast<float>(positions[g].x_advance),
                         static_cast<float>(positions[g].x_offset), static_cast<float>(positions[g].y_offset)};
    }
}

} // namespace Kelvo
