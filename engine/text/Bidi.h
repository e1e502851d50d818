#pragma once
// Kelvo::Bidi — the bidirectional algorithm, reduced to what UI captions need:
// strong letters, European and Arabic digits with their separators and
// terminators ("1.2.0", "50%"), marks and neutrals, no explicit embeddings or
// bracket pairs. Levels are even for left-to-right, odd for
// right-to-left text.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/TextGenerationSettings.h"

namespace Kelvo {

// ES, ET, CS: the number separators and terminators (+ -, % $, . , : /).
enum class BidiClass : uint8_t { L, R, AL, EN, AN, NSM, ON, ES, ET, CS };

class Bidi {
public:
    static BidiClass Classify(char32_t codepoint);

    // The level of every character of one paragraph (no line breaks inside);
    // paragraphLevel receives 0 or 1.
    static std::vector<uint8_t> ResolveLevels(std::span<const char32_t> paragraph, TextDirection direction,
                                              uint8_t& paragraphLevel);

    // Visual order of items with the given levels (rule L2): result[i] is the
    // logical index of the item drawn i-th from the left.
    static std::vector<int> VisualOrder(std::span<const uint8_t> levels);
};

} // namespace Kelvo
