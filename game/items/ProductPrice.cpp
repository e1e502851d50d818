/*
 * Computes single prices and purchase sums for rising, listed and proportional price rules. The
 * progressions work in double and pass through Clamp, while products and list sums stay in 64-bit
 * integers with overflow checks. Negative purchase counts are read as 0.
 */
#include "game/items/ProductPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ItemModule {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// The largest double below 2^63; anything at or above it saturates.
constexpr double kMaxDouble = 9223372036854774784.0;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kMax : sum;
}

} // namespace

std::int64_t ProductPrice::Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    // On overflow the signs tell the true direction: unlike signs mean a huge negative, which
    // becomes 0, and like signs saturate.
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? 0 : kMax;
    return std::max<std::int64_t>(product, 0);
}

std::int64_t ProductPrice::Clamp(double value) {
    if (std::isnan(value) || value <= 0) return 0;
    // The bound is tested before the cast, because casting a double outside the int64 range is
    // undefined. Halves go to the even side: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    return rounded >= kMaxDouble ? kMax : static_cast<std::int64_t>(rounded);
}

std::int64_t ProductPrice::GeomTerm(std::int64_t p1, std::int64_t p2, int k) {
    const double ratio = static_cast<double>(p2) / 10000.0;
    return Clamp(static_cast<double>(p1) * std::pow(ratio, std::max(k, 0)));
}

std::int64_t ProductPrice::GeomSum(std::int64_t p1, std::int64_t p2, int bought, int n) {
    if (n <= 0) return 0;
    // A ratio of 1 would make the closed form below 0 / 0, a NaN that Clamp turns into a price of
    // 0.
    if (p2 == 10000) return Clamp(static_cast<double>(p1) * n);
    const double ratio = static_cast<double>(p2) / 10000.0;
    const double first = static_cast<double>(p1) * std::pow(ratio, std::max(bought, 0));
    // With p1 100, p2 20000, bought 1 and n 3, first is 200 and the sum is 200 × (1 - 8) / (1 - 2)
    // = 1400, which is 200 + 400 + 800.
    return Clamp(first * (1.0 - std::pow(ratio, n)) / (1.0 - ratio));
}

std::int64_t ProductPrice::ArithTerm(std::int64_t p1, std::int64_t p2, int k) {
    return Clamp(static_cast<double>(p1) + static_cast<double>(std::max(k, 0)) * static_cast<double>(p2));
}

std::int64_t ProductPrice::ArithSum(std::int64_t p1, std::int64_t p2, int bought, int n) {
    if (n <= 0) return 0;
    const double first = static_cast<double>(p1) + static_cast<double>(std::max(bought, 0)) * static_cast<double>(p2);
    const double last = first + static_cast<double>(n - 1) * static_cast<double>(p2);
    // With p1 10, p2 5, bought 2 and n 3, first is 20, last is 30 and the sum is 3 × 50 / 2 = 75.
    return Clamp(n * (first + last) / 2.0);
}

std::int64_t ProductPrice::EnumSeqSum(const std::vector<int>& datas, int bought, int n) {
    if (n <= 0 || datas.size() < 2) return 0;
    const std::int64_t lastIndex = static_cast<std::int64_t>(datas.size()) - 1;
    std::int64_t sum = 0;
    for (int j = 1; j <= n; ++j) {
        // For {1000, 5, 8, 12} with bought 1 and n 3 the indexes are 2, 3, 3, so the sum is 8 + 12
        // + 12 = 32.
        const std::int64_t index = std::min<std::int64_t>(static_cast<std::int64_t>(std::max(bought, 0)) + j, lastIndex);
        sum = SaturatingAdd(sum, std::max(datas[static_cast<size_t>(index)], 0));
    }
    return sum;
}

std::int64_t ProductPrice::EnumSeqTerm(const std::vector<int>& datas, int bought) {
    if (datas.size() < 2) return 0;
    // The modulus skips datas[0]: for {1000, 5, 8, 12} and bought 4 the index is 1 + 4 % 3 = 2,
    // price 8.
    const size_t index = 1 + static_cast<size_t>(std::max(bought, 0)) % (datas.size() - 1);
    return std::max(datas[index], 0);
}

} // namespace ItemModule
