#pragma once
// BigNumExtension — scores that can outgrow 64 bits. A big value is the
// amount times 100 (two fixed decimals): 12.5 is held as 1250. Display texts
// use the unit symbols of the large-number table (1.23K, 4.5M).
#include "data/numbers/BigInteger.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Framework {

// One time window whose gain is raised by `multiple` ten-thousandths.
struct OfflineAdd {
    int starTime = 0;
    int endTime = 0;
    int multiple = 0;
};

class BigNumExtension {
public:
    // The table's rows in order: magnitude -> symbol (3 -> K, 6 -> M, ...).
    static void SetBigNumSymbol(const std::vector<std::pair<int, std::string>>& table);

    // The text as a decimal integer (0 when it is none), times 100 when scaled.
    static BigInteger GetPowByString(std::string_view text, bool scale);
    // With cut, only the text before its first "." is read.
    static BigInteger GetPowByString(std::string_view text, bool cut, bool scale);
    static int GetDigit(const BigInteger& big);

    // Exact products with the factor's decimal text, cut toward zero. A NaN
    // factor throws std::invalid_argument.
    static BigInteger MulityWithFloat(const BigInteger& big, float factor);
    static BigInteger MulityWithFloat(const BigInteger& big, double factor);
    static BigInteger MulityWithTest(const BigInteger& big, float factor);
    static float Division(const BigInteger& a, const BigInteger& b);
    // Throws std::domain_error when the divisor cuts to 0.
    static BigInteger Division(const BigInteger& big, float divisor);
    static BigInteger Pow(const BigInteger& big, float power);

    // Empty text (and a warning) while no symbol table is set.
    static std::string BigToString(const BigInteger& big);
    static BigInteger OfflineGain(int start, int end, const BigInteger& rate, const std::vector<OfflineAdd>& adds);

    // Products and differences of doubles taken in decimal, each argument
    // rounded to 15 significant digits first.
    static double MultiplyFloat(double a, double b);
    static double ReductDouble(double a, double b);

private:
    static inline std::vector<std::string> symbols_;
    static inline std::vector<std::pair<int, std::string>> table_;
    static inline int groupSize_ = 0;
};

} // namespace Framework
