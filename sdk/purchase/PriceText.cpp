/*
 * Parses a decimal price with integer arithmetic only, returning 0 for whatever it cannot
 * represent.
 */
#include "sdk/purchase/PriceText.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace ZelSDK {

int PriceText::ToHundredths(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t whole = 0;
    int digits = 0, fraction = 0, fractionDigits = 0;
    size_t i = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        // Checked per digit, so a long number stops here before it can overflow 64 bits.
        if (whole > std::numeric_limits<int>::max()) return 0;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++fractionDigits) {
            // Further decimals are validated but dropped: "1.239" gives 123.
            if (fractionDigits < 2) fraction = fraction * 10 + (text[i] - '0');
        }
    }
    // Rejects leftovers such as "1.2x", and a lone sign or point.
    if (i != text.size() || digits + fractionDigits == 0) return 0;
    // "1.5" reads fraction 5, which must become 50 to give 150.
    if (fractionDigits == 1) fraction *= 10;
    const std::int64_t hundredths = whole * 100 + fraction;
    // The whole part may fit an int while its hundredfold does not.
    if (hundredths > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(negative ? -hundredths : hundredths);
}

} // namespace ZelSDK
