/*
 * Finds the direction of each character in a paragraph and the order in which items are drawn.
 * Classify maps a code point to a class using HarfBuzz's script and category data; ResolveLevels
 * rewrites those classes in place, pass by pass, and turns the result into levels; VisualOrder
 * reverses runs of levels into drawing order. The passes depend on their sequence, as each one
 * relies on classes the earlier ones have already replaced.
 */
#include "engine/text/Bidi.h"

#include <hb.h>

#include <algorithm>
#include <initializer_list>

namespace Kelvo {
namespace {

bool IsArabicLetterScript(hb_script_t script) {
    return script == HB_SCRIPT_ARABIC || script == HB_SCRIPT_SYRIAC || script == HB_SCRIPT_THAANA ||
           script == HB_SCRIPT_NKO;
}

bool IsMark(hb_unicode_general_category_t gc) {
    return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Strong direction for the neutral rules: EN and AN count as R.
BidiClass Strong(BidiClass c) {
    // Digits that W7 leaves as EN follow right-to-left text, so a neutral between them and Hebrew
    // letters resolves to R.
    if (c == BidiClass::L) return BidiClass::L;
    if (c == BidiClass::R || c == BidiClass::AL || c == BidiClass::EN || c == BidiClass::AN) return BidiClass::R;
    return BidiClass::ON;
}

bool IsIn(char32_t cp, std::initializer_list<char32_t> list) {
    return std::find(list.begin(), list.end(), cp) != list.end();
}

// The separators and terminators of numbers, which are neutral elsewhere.
BidiClass NumberPunctuation(char32_t cp, hb_unicode_general_category_t gc) {
    if (IsIn(cp, {',', '.', '/', ':', 0x00A0, 0x060C, 0x202F, 0x2044, 0xFE50, 0xFE52, 0xFE55, 0xFF0C, 0xFF0E,
                  0xFF0F, 0xFF1A}))
        return BidiClass::CS;
    if (IsIn(cp, {'+', '-', 0x207A, 0x207B, 0x208A, 0x208B, 0x2212, 0xFB29, 0xFE62, 0xFE63, 0xFF0B, 0xFF0D}))
        return BidiClass::ES;
    if (gc == HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL ||
        IsIn(cp, {'#', '%', 0x00B0, 0x00B1, 0x0609, 0x060A, 0x066A, 0x2030, 0x2031, 0x2032, 0x2033, 0x2034, 0x212E,
                  0x2213, 0xFE5F, 0xFE69, 0xFE6A, 0xFF03, 0xFF05}))
        return BidiClass::ET;
    return BidiClass::ON;
}

bool IsNumber(BidiClass c) { return c == BidiClass::EN || c == BidiClass::AN; }

} // namespace

BidiClass Bidi::Classify(char32_t cp) {
    // The invisible direction marks are settled by code point, before the script lookup could
    // treat them as neutral.
    if (cp == 0x200E) return BidiClass::L;  // LRM
    if (cp == 0x200F) return BidiClass::R;  // RLM
    if (cp == 0x061C) return BidiClass::AL; // ALM
    if ((cp >= 0x0660 && cp <= 0x0669) || cp == 0x066B || cp == 0x066C) return BidiClass::AN;
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    const hb_script_t script = hb_unicode_script(funcs, cp);
    const hb_unicode_general_category_t gc = hb_unicode_general_category(funcs, cp);
    // Only marks that are inherited or belong to these right-to-left scripts are resolved from
    // their neighbour. Others fall through to the direction of their own script.
    if (IsMark(gc) && (script == HB_SCRIPT_INHERITED || IsArabicLetterScript(script) || script == HB_SCRIPT_HEBREW))
        return BidiClass::NSM;
    // Must come before the COMMON test below, which would turn the digits 0 to 9 into neutrals.
    if (gc == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER && script == HB_SCRIPT_COMMON) return BidiClass::EN;
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
        return NumberPunctuation(cp, gc);
    if (IsArabicLetterScript(script)) return BidiClass::AL;
    if (hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL) return BidiClass::R;
    return BidiClass::L;
}

std::vector<uint8_t> Bidi::ResolveLevels(std::span<const char32_t> text, TextDirection direction,
                                         uint8_t& paragraphLevel) {
    const size_t n = text.size();
    std::vector<BidiClass> types(n);
    for (size_t i = 0; i < n; ++i) types[i] = Classify(text[i]);

    // Paragraph level (P2, P3) unless given.
    paragraphLevel = 0;
    if (direction == TextDirection::RightToLeft) {
        paragraphLevel = 1;
    } else if (direction == TextDirection::Auto) {
        // The first strong letter decides; digits and neutrals are passed over, so "12 " followed
        // by a Hebrew letter gives level 1. Text without any strong letter stays at 0.
        for (BidiClass t : types) {
            if (t == BidiClass::L) break;
            if (t == BidiClass::R || t == BidiClass::AL) {
                paragraphLevel = 1;
                break;
            }
        }
    }
    // Stands in for the missing neighbour at both ends of the text and, as there are no
    // embeddings, for the paragraph's direction in the neutral rules.
    const BidiClass sos = paragraphLevel ? BidiClass::R : BidiClass::L;

    // W1: marks take the type before them.
    for (size_t i = 0; i < n; ++i) {
        // Going forward, types[i - 1] is already resolved, so a stack of marks all takes the class
        // of its base letter.
        if (types[i] == BidiClass::NSM) types[i] = i == 0 ? sos : types[i - 1];
    }
    // W2, W3: digits after Arabic letters are Arabic numbers; Arabic letters
    // count as right-to-left from here on.
    BidiClass lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        // A copy, so an Arabic letter is still remembered as AL after its entry becomes R. Digits
        // after it would otherwise stay European.
        const BidiClass t = types[i];
        if (t == BidiClass::L || t == BidiClass::R || t == BidiClass::AL) lastStrong = t;
        if (t == BidiClass::EN && lastStrong == BidiClass::AL) types[i] = BidiClass::AN;
        if (t == BidiClass::AL) types[i] = BidiClass::R;
    }
    // W4: one separator between two numbers of a kind joins them ("1.2.0",
    // "3,5"); a sign only between European digits.
    for (size_t i = 1; i + 1 < n; ++i) {
        const BidiClass before = types[i - 1], after = types[i + 1];
        // "1..2" fails here for both dots, since each has the other dot as a neighbour; they
        // become neutral in W6.
        if (before != after || !IsNumber(before)) continue;
        if (types[i] == BidiClass::CS || (types[i] == BidiClass::ES && before == BidiClass::EN)) types[i] = before;
    }
    // W5: terminators next to European digits belong to the number ("50%").
    for (size_t i = 0; i < n;) {
        if (types[i] != BidiClass::ET) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && types[j] == BidiClass::ET) ++j;
        // The run is judged as a whole, so in "$%5" both signs join the number though only one
        // touches it. Arabic numbers do not attract terminators.
        if ((i > 0 && types[i - 1] == BidiClass::EN) || (j < n && types[j] == BidiClass::EN))
            std::fill(types.begin() + static_cast<ptrdiff_t>(i), types.begin() + static_cast<ptrdiff_t>(j), BidiClass::EN);
        i = j;
    }
    // W6, W7: other separators are neutral; European digits after
    // left-to-right letters are left-to-right.
    lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        // A reference this time: a separator turned neutral, or a digit turned L, has to be seen
        // by the lines below it.
        BidiClass& t = types[i];
        if (t == BidiClass::ES || t == BidiClass::ET || t == BidiClass::CS) t = BidiClass::ON;
        if (t == BidiClass::L || t == BidiClass::R) lastStrong = t;
        // lastStrong starts as the paragraph's direction, so digits opening a left-to-right
        // paragraph become L and stay at level 0.
        if (t == BidiClass::EN && lastStrong == BidiClass::L) t = BidiClass::L;
    }
    // N1, N2: neutrals between two like directions take it, others the paragraph's.
    for (size_t i = 0; i < n;) {
        if (types[i] != BidiClass::ON) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && types[j] == BidiClass::ON) ++j;
        const BidiClass before = i == 0 ? sos : Strong(types[i - 1]);
        const BidiClass after = j == n ? sos : Strong(types[j]);
        // A space between a Latin and a Hebrew word has unlike neighbours and takes the
        // paragraph's direction; between two Hebrew words it becomes R and is reversed with them.
        const BidiClass resolved = before == after ? before : sos;
        std::fill(types.begin() + static_cast<ptrdiff_t>(i), types.begin() + static_cast<ptrdiff_t>(j), resolved);
        i = j;
    }
    // I1, I2.
    std::vector<uint8_t> levels(n, paragraphLevel);
    for (size_t i = 0; i < n; ++i) {
        const BidiClass t = types[i];
        // In a left-to-right paragraph Hebrew gets 1 and the digits after it 2; in a right-to-left
        // one Hebrew stays at 1 while Latin and digits get 2. The higher even level keeps digits
        // readable inside reversed text.
        if (paragraphLevel % 2 == 0) {
            if (t == BidiClass::R) levels[i] = paragraphLevel + 1;
            else if (t == BidiClass::AN || t == BidiClass::EN) levels[i] = paragraphLevel + 2;
        } else if (t == BidiClass::L || t == BidiClass::EN || t == BidiClass::AN) {
            levels[i] = paragraphLevel + 1;
        }
    }
    return levels;
}

std::vector<int> Bidi::VisualOrder(std::span<const uint8_t> levels) {
    std::vector<int> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (levels.empty()) return order;
    const uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t l : levels) {
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    }
    // 255 means no odd level was found: nothing runs right to left, and logical order is already
    // visual order.
    if (lowestOdd == 255) return order;
    std::vector<uint8_t> current(levels.begin(), levels.end());
    // Levels 0 1 1 2 2 start as 0 1 2 3 4. Level 2 swaps the last two, giving 0 1 2 4 3; level 1
    // reverses the last four, giving 0 3 4 2 1. The digits are reversed twice and read forward
    // again, the letters once.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < current.size();) {
            if (current[i] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < current.size() && current[j] >= level) ++j;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(i), order.begin() + static_cast<ptrdiff_t>(j));
            // Reversed along with order, so current[k] remains the level of the item order[k].
            std::reverse(current.begin() + static_cast<ptrdiff_t>(i), current.begin() + static_cast<ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

} // namespace Kelvo
