/*
 * Does signed decimal arithmetic on vectors of nine-digit limbs, with the sign kept apart from the
 * magnitude. The operators look at the signs, hand the limb vectors to the magnitude helpers and
 * wrap the result through Make. Make and Trim hold each value to one form: no zero limb at the
 * top, and zero as an empty vector that is not negative. IsZero, the comparison and the defaulted
 * equality depend on that form.
 */
#include "data/numbers/BigInteger.h"

#include <algorithm>
#include <stdexcept>

namespace Framework {

BigInteger::BigInteger(std::int64_t value) {
    negative_ = value < 0;
    // Through unsigned arithmetic, so the most negative value works too.
    std::uint64_t magnitude = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Zero never enters the loop and so leaves limbs_ empty, as IsZero expects. 5000000007 gives
    // the limbs 7 and 5.
    while (magnitude > 0) {
        limbs_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    }
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // A lone "-" is empty by now and is refused here, as are "+", blanks and a decimal point.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Limbs limbs;
    // Cuts nine characters at a time from the end, so the lowest limb comes first: "12345678901"
    // gives 345678901, then 12. Leading zeros can leave zero limbs on top, which Make trims.
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(text[i] - '0');
        limbs.push_back(limb);
        end = begin;
    }
    return Make(std::move(limbs), negative);
}

BigInteger BigInteger::Pow10(int exponent) {
    if (exponent < 0) throw std::domain_error("negative power of ten");
    // Each zero limb stands for nine zeros: Pow10(11) is one zero limb below a top limb of 100.
    Limbs limbs(static_cast<std::size_t>(exponent / 9), 0);
    std::uint32_t top = 1;
    for (int i = 0; i < exponent % 9; ++i) top *= 10;
    limbs.push_back(top);
    return Make(std::move(limbs), false);
}

std::string BigInteger::ToString() const {
    if (IsZero()) return "0";
    std::string text = negative_ ? "-" : "";
    text += std::to_string(limbs_.back());
    // Lower limbs are padded to nine digits; unpadded, the limbs 5 and 1 would print as 15 instead
    // of 1000000005.
    for (auto it = std::next(limbs_.rbegin()); it != limbs_.rend(); ++it) {
        const std::string part = std::to_string(*it);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text;
}

void BigInteger::Trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

BigInteger BigInteger::Make(Limbs limbs, bool negative) {
    Trim(limbs);
    BigInteger result;
    result.limbs_ = std::move(limbs);
    // Parsing "-0" or negating zero ends here as plain zero; a negative zero would compare unequal
    // to it.
    result.negative_ = negative && !result.limbs_.empty();
    return result;
}

int BigInteger::CompareMagnitude(const Limbs& a, const Limbs& b) {
    // The lengths can decide first only because neither vector carries zero limbs on top.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

BigInteger::Limbs BigInteger::AddMagnitude(const Limbs& a, const Limbs& b) {
    // The extra limb takes the last carry; Trim drops it when there is none.
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const std::uint64_t value = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        sum[i] = static_cast<std::uint32_t>(value % kBase);
        carry = value / kBase;
    }
    Trim(sum);
    return sum;
}

BigInteger::Limbs BigInteger::SubtractMagnitude(const Limbs& a, const Limbs& b) {
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Signed 64 bits let the difference fall below zero; the limb then gains 10^9 and the next
        // one pays 1. With a >= b no borrow is left at the end.
        std::int64_t value = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = value < 0 ? 1 : 0;
        if (value < 0) value += kBase;
        difference[i] = static_cast<std::uint32_t>(value);
    }
    Trim(difference);
    return difference;
}

BigInteger::Limbs BigInteger::MultiplyMagnitude(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    std::vector<std::uint64_t> wide(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // At most 10^18 - 1, even with full limbs and a full carry, so 64 bits are enough.
            const std::uint64_t value = wide[i + j] + static_cast<std::uint64_t>(a[i]) * b[j] + carry;
            wide[i + j] = value % kBase;
            carry = value / kBase;
        }
        for (std::size_t k = i + b.size(); carry > 0; ++k) {
            const std::uint64_t value = wide[k] + carry;
            wide[k] = value % kBase;
            carry = value / kBase;
        }
    }
    Limbs product(wide.begin(), wide.end());
    Trim(product);
    return product;
}

BigInteger::Limbs BigInteger::MultiplySmall(const Limbs& a, std::uint32_t factor) {
    Limbs product(a.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t value = static_cast<std::uint64_t>(a[i]) * factor + carry;
        product[i] = static_cast<std::uint32_t>(value % kBase);
        carry = value / kBase;
    }
    product[a.size()] = static_cast<std::uint32_t>(carry);
    Trim(product);
    return product;
}

BigInteger::Limbs BigInteger::DivideMagnitude(const Limbs& a, const Limbs& b) {
    // Schoolbook long division; each quotient limb found by binary search.
    Limbs quotient(a.size(), 0);
    Limbs remainder;
    for (std::size_t i = a.size(); i-- > 0;) {
        // Brings down the next limb: the remainder times 10^9 plus a[i]. Trim matters when both
        // are zero, since CompareMagnitude would take a lone zero limb for a larger number than an
        // empty vector.
        remainder.insert(remainder.begin(), a[i]);
        Trim(remainder);
        std::uint32_t low = 0, high = kBase - 1;
        while (low < high) {
            // Rounded up, so that low = middle always moves on; rounded down, the search would
            // hang once low and high are one apart.
            const std::uint32_t middle = low + (high - low + 1) / 2;
            if (CompareMagnitude(MultiplySmall(b, middle), remainder) <= 0) low = middle;
            else high = middle - 1;
        }
        quotient[i] = low;
        // Leaves a remainder below b, which keeps the next quotient limb below 10^9.
        if (low > 0) remainder = SubtractMagnitude(remainder, MultiplySmall(b, low));
    }
    Trim(quotient);
    return quotient;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ == b.negative_) return BigInteger::Make(BigInteger::AddMagnitude(a.limbs_, b.limbs_), a.negative_);
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 3 + (-5)
    // gives magnitude 2, negative.
    const int order = BigInteger::CompareMagnitude(a.limbs_, b.limbs_);
    if (order == 0) return {};
    if (order > 0) return BigInteger::Make(BigInteger::SubtractMagnitude(a.limbs_, b.limbs_), a.negative_);
    return BigInteger::Make(BigInteger::SubtractMagnitude(b.limbs_, a.limbs_), b.negative_);
}

BigInteger BigInteger::operator-() const { return Make(limbs_, !negative_); }

BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + (-b); }

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Make(BigInteger::MultiplyMagnitude(a.limbs_, b.limbs_), a.negative_ != b.negative_);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) throw std::domain_error("division by zero");
    // Dividing magnitudes alone is what cuts toward zero: -7 / 2 gives magnitude 3, then the sign,
    // so -3.
    return BigInteger::Make(BigInteger::DivideMagnitude(a.limbs_, b.limbs_), a.negative_ != b.negative_);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const int magnitude = BigInteger::CompareMagnitude(a.limbs_, b.limbs_);
    // Between two negatives the larger magnitude is the smaller value, so the order is turned
    // round: -5 comes before -3.
    return a.negative_ ? 0 <=> magnitude : magnitude <=> 0;
}

} // namespace Framework
