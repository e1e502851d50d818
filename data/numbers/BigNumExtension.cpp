/*
 * Calculates with amounts held as integers times 100 and turns them into short display texts.
 * Float factors pass through their printed decimal text into integer products, so binary rounding
 * tails stay out of the result. SetBigNumSymbol fills the static table that BigToString reads, so
 * it has to run first; the arithmetic does not need it. MultiplyFloat and ReductDouble use the
 * same decimal route for plain doubles, without the factor of 100.
 */
#include "data/numbers/BigNumExtension.h"

#include "framework/log/CLog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Framework {

namespace {

// A decimal text as an integer and a count of decimals.
struct Decimal {
    // The value is digits divided by 10^decimals: 1.25 is 125 with 2 decimals.
    BigInteger digits;
    int decimals = 0;
};

// "1.25E-05" style texts are split into digits and a power of ten.
Decimal ToDecimal(const std::string& text) {
    std::string mantissa = text;
    int exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::atoi(text.c_str() + e + 1);
    }
    const auto dot = mantissa.find('.');
    int decimals = 0;
    if (dot != std::string::npos) {
        decimals = static_cast<int>(mantissa.size() - dot - 1);
        mantissa.erase(dot, 1);
    }
    // "1.25E-05" has two decimals and exponent -5, which gives 125 with 7 decimals.
    Decimal result{BigInteger::Parse(mantissa).value_or(BigInteger()), decimals - exponent};
    // A large exponent, as in "1E+20", makes the count negative. The zeros move into digits,
    // because FromDecimal writes "e-" before the count and needs it at zero or above.
    if (result.decimals < 0) {
        result.digits = result.digits * BigInteger::Pow10(-result.decimals);
        result.decimals = 0;
    }
    return result;
}

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

BigInteger MultiplyByText(const BigInteger& big, std::string text, int sign) {
    // The factor's own decimal text, so 0.1 multiplies as exactly 0.1.
    if (text.find('E') != std::string::npos) text = Format("%.2f", std::stod(text));
    std::string digits;
    int decimals = 0;
    bool afterDot = false;
    for (char c : text) {
        if (c == '.') afterDot = true;
        else if (c != '-') {
            // The minus sign is dropped here, since the caller passes the sign on its own.
            digits += c;
            decimals += afterDot ? 1 : 0;
        }
    }
    const BigInteger factor = BigInteger::Parse(digits).value_or(BigInteger());
    // Multiplies before dividing, so the cut happens once, at the end: 1250 times "0.15" is 1250 *
    // 15 / 100 = 187.
    return big * BigInteger(sign) * factor / BigInteger::Pow10(decimals);
}

double FromDecimal(const BigInteger& digits, int decimals) {
    return std::strtod((digits.ToString() + "e-" + std::to_string(decimals)).c_str(), nullptr);
}

} // namespace

void BigNumExtension::SetBigNumSymbol(const std::vector<std::pair<int, std::string>>& table) {
    table_ = table;
    symbols_.clear();
    for (const auto& row : table) symbols_.push_back(row.second);
    // The first row's magnitude is the digit count of a group for the whole table, so it must be
    // above zero and the rows must rise in equal steps, such as 3, 6, 9.
    groupSize_ = table.empty() ? 0 : table.front().first;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool scale) {
    const BigInteger value = BigInteger::Parse(text).value_or(BigInteger());
    return scale ? value * BigInteger(100) : value;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool cut, bool scale) {
    if (cut) {
        if (text.empty()) return {};
        // Without a dot, find gives npos and the whole text stays. "12.5" becomes "12", which
        // scales to 1200.
        text = text.substr(0, text.find('.'));
    }
    return GetPowByString(text, scale);
}

int BigNumExtension::GetDigit(const BigInteger& big) {
    // Counts the whole part only, and the result is its power of ten: 123456 holds 1234.56, so the
    // answer is 3.
    std::string text = (big / BigInteger(100)).ToString();
    if (!text.empty() && text.front() == '-') text.erase(0, 1);
    return static_cast<int>(text.size()) - 1;
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& big, float factor) {
    if (std::isnan(factor)) throw std::invalid_argument("factor is not a number");
    if (std::isinf(factor)) factor = std::numeric_limits<float>::max();
    const int sign = factor > 0 ? 1 : factor < 0 ? -1 : 0;
    // Seven significant digits are what a float can carry: 0.1f prints as 0.1, while more digits
    // would show its binary tail.
    return MultiplyByText(big, Format("%.7G", factor), sign);
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& big, double factor) {
    if (std::isnan(factor)) throw std::invalid_argument("factor is not a number");
    if (std::isinf(factor)) factor = std::numeric_limits<double>::max();
    const int sign = factor > 0 ? 1 : factor < 0 ? -1 : 0;
    return MultiplyByText(big, Format("%.15G", factor), sign);
}

BigInteger BigNumExtension::MulityWithTest(const BigInteger& big, float factor) {
    // The factor keeps seven decimals: 1.5 becomes 15000000, and 1250 turns into 1875.
    const auto scaled = static_cast<std::int64_t>(static_cast<double>(factor) * 10000000.0);
    const BigInteger result = big * BigInteger(scaled) / BigInteger(10000000);
    // A result of zero is raised to 1, which is 0.01 as an amount, also when big or the factor is
    // zero.
    return result.IsZero() ? BigInteger(1) : result;
}

float BigNumExtension::Division(const BigInteger& a, const BigInteger& b) {
    // Returned early because a is the divisor below. The ratio a / b is found through its inverse:
    // for 200 and 100 the quotient is 50, and 100 / 50 gives 2.
    if (a.IsZero() || b.IsZero()) return 0;
    const std::string quotient = (b * BigInteger(100) / a).ToString();
    return 100.0f / std::strtof(quotient.substr(0, 7).c_str(), nullptr);
}

BigInteger BigNumExtension::Division(const BigInteger& big, float divisor) {
    // The divisor keeps two decimals: 2.5 becomes 250, and 1000 * 100 / 250 is 400. Anything
    // between -0.01 and 0.01 cuts to zero.
    const auto cut = static_cast<std::int32_t>(divisor * 100);
    if (cut == 0) throw std::domain_error("divisor cuts to zero");
    return big * BigInteger(100) / BigInteger(cut);
}

BigInteger BigNumExtension::Pow(const BigInteger& big, float power) {
    const std::string s = (big / BigInteger(100)).ToString();
    const auto digit = [&](std::size_t i) { return i < s.size() ? s[i] : '0'; };
    // Works in scientific form from the three leading digits: an amount of 1500 is 1.50 times
    // 10^3. Missing digits count as 0, so 7 reads as 7.00.
    const std::string mantissa = std::string(1, s[0]) + "." + digit(1) + digit(2);
    char* end = nullptr;
    const float base = std::strtof(mantissa.c_str(), &end);
    const float m = end == mantissa.c_str() ? 0.0f : std::pow(base, power);
    const int c = static_cast<int>(s.size()) - 1;
    const double exponent = static_cast<double>(c) * power;
    // Pow10 takes whole exponents only, so the fraction goes into f. For 1500 to the power 0.5 the
    // exponent is 1.5: 10 times about 3.873, cut to 38 and returned as 3800. An exponent of -1 or
    // lower makes Pow10 throw.
    const int e = static_cast<int>(exponent);
    const auto f = static_cast<float>(std::pow(10.0, exponent - e));
    return MulityWithFloat(BigInteger::Pow10(e), m * f) * BigInteger(100);
}

std::string BigNumExtension::BigToString(const BigInteger& big) {
    if (table_.empty()) {
        CLog::Warning("大数据表未配置");
        return {};
    }
    if (big.IsZero()) return "0";
    const std::string s = big.ToString();
    const int length = static_cast<int>(s.size());
    const int q = groupSize_;
    std::string number, symbol;
    // With groups of three this starts at six raw digits, an amount of 1000.
    if (length > q + 2) {
        const std::string t = (big / BigInteger(100)).ToString();
        const int n = static_cast<int>(t.size());
        int g = n / q;
        // A full group stays before the dot: 123456 has six digits and shows as 123K, not as
        // 0.12M.
        if (n % q == 0) --g;
        symbol = g - 1 < static_cast<int>(symbols_.size()) ? symbols_[g - 1] : symbols_.back();
        number = t.substr(0, n - g * q) + "." + t.substr(n - g * q);
        // Four characters including the dot: 1234 becomes "1.23", and 123456 becomes "123.", whose
        // dot is removed at the end.
        number = number.substr(0, 4);
    } else {
        // Puts the two fixed decimals back: 5 becomes "05", ".05" and then "0.05", while 1250
        // becomes "12.50" and is cut to "12.5".
        number = s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
        number.insert(number.size() - 2, ".");
        if (length >= 4) number = number.substr(0, 4);
        else if (number.size() < 4) number = std::string(4 - number.size(), '0') + number;
    }
    // Small amounts drop decimals that are all zero, so 1000 shows as 10; from six raw digits on
    // they stay, as in 1.00K.
    if (length <= 5) {
        const auto dot = number.find('.');
        const std::string after = dot == std::string::npos ? "" : number.substr(dot + 1);
        if (!after.empty() && after.find_first_not_of('0') == std::string::npos) number = number.substr(0, dot);
    }
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number + symbol;
}

BigInteger BigNumExtension::OfflineGain(int start, int end, const BigInteger& rate, const std::vector<OfflineAdd>& adds) {
    const BigInteger base = BigInteger(static_cast<std::int64_t>(end) - start) * rate;
    BigInteger extra;
    for (const OfflineAdd& add : adds) {
        if (start >= add.endTime || add.starTime >= end) continue;
        if (add.starTime >= add.endTime) {
            CLog::Warning("离线增量收益结束时间不能小于开始时间");
            continue;
        }
        // Only the part of the window inside start..end counts. For 0..100 at rate 10, a window
        // 50..200 with multiple 5000 overlaps by 50 and adds 250 to the base of 1000.
        const std::int64_t overlap = static_cast<std::int64_t>(std::min(end, add.endTime)) - std::max(start, add.starTime);
        extra = extra + BigInteger(overlap) * rate * BigInteger(add.multiple);
    }
    // The ten-thousandths are divided out once over the sum, so small windows do not each lose a
    // fraction.
    return base + extra / BigInteger(10000);
}

double BigNumExtension::MultiplyFloat(double a, double b) {
    const Decimal x = ToDecimal(Format("%.15G", a)), y = ToDecimal(Format("%.15G", b));
    // Digits multiply and decimals add: 0.1 * 0.2 is 1 * 2 with 2 decimals, read back as 0.02.
    return FromDecimal(x.digits * y.digits, x.decimals + y.decimals);
}

double BigNumExtension::ReductDouble(double a, double b) {
    Decimal x = ToDecimal(Format("%.15G", a)), y = ToDecimal(Format("%.15G", b));
    const int decimals = std::max(x.decimals, y.decimals);
    // Both sides need the same number of decimals before subtracting: 1.5 - 0.25 becomes 150 - 25,
    // which is 1.25.
    x.digits = x.digits * BigInteger::Pow10(decimals - x.decimals);
    y.digits = y.digits * BigInteger::Pow10(decimals - y.decimals);
    return FromDecimal(x.digits - y.digits, decimals);
}

} // namespace Framework
