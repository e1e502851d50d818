#pragma once
// BigInteger — an arbitrary-precision signed integer for scores that outgrow
// 64 bits. Division truncates toward zero, as integer division does.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value);

    // A decimal integer with an optional leading "-"; nullopt for anything else.
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow10(int exponent);

    std::string ToString() const;
    bool IsZero() const { return limbs_.empty(); }
    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Throws std::domain_error for a zero divisor.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    BigInteger operator-() const;
    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

private:
    using Limbs = std::vector<std::uint32_t>; // base 10^9, least significant first
    static constexpr std::uint32_t kBase = 1'000'000'000;

    static int CompareMagnitude(const Limbs& a, const Limbs& b);
    static Limbs AddMagnitude(const Limbs& a, const Limbs& b);
    static Limbs SubtractMagnitude(const Limbs& a, const Limbs& b); // a >= b
    static Limbs MultiplyMagnitude(const Limbs& a, const Limbs& b);
    static Limbs MultiplySmall(const Limbs& a, std::uint32_t factor);
    static Limbs DivideMagnitude(const Limbs& a, const Limbs& b);
    static void Trim(Limbs& limbs);
    static BigInteger Make(Limbs limbs, bool negative);

    Limbs limbs_;
    bool negative_ = false;
};

} // namespace Framework
