#pragma once
// ZelSDK::PriceText — a store price text read exactly, without a detour
// through binary floating point ("0.29" is 29 hundredths, not 28).
#include <string_view>

namespace ZelSDK {

class PriceText {
public:
    // Hundredths of the unit, truncated toward zero beyond two decimals;
    // 0 for text that is not a plain decimal number or does not fit an int.
    static int ToHundredths(std::string_view text);
};

} // namespace ZelSDK
