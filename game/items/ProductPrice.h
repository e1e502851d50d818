#pragma once
// ProductPrice — the series behind exchange prices. Every result is a whole
// number of items, clamped to [0, INT64_MAX]: a rising price saturates
// instead of wrapping. The geometric rule reads its ratio as p2 / 10000 in
// both the stored per-unit price and the price of a purchase, so the two
// always agree; a ratio of exactly 1 is the plain product.
#include <cstdint>
#include <vector>

namespace ItemModule {

class ProductPrice {
public:
    // a × b, saturating at INT64_MAX; negatives give 0.
    static std::int64_t Times(std::int64_t a, std::int64_t b);
    // Rounds half to even, then clamps.
    static std::int64_t Clamp(double value);
    // The k-th unit's price: p1 × (p2 / 10000)^k.
    static std::int64_t GeomTerm(std::int64_t p1, std::int64_t p2, int k);
    // n units after `bought`: the sum of GeomTerm(bought) .. GeomTerm(bought + n - 1).
    static std::int64_t GeomSum(std::int64_t p1, std::int64_t p2, int bought, int n);
    // The k-th unit's price: p1 + k × p2.
    static std::int64_t ArithTerm(std::int64_t p1, std::int64_t p2, int k);
    static std::int64_t ArithSum(std::int64_t p1, std::int64_t p2, int bought, int n);
    // datas[0] is the cost item; the prices follow and the last one repeats.
    static std::int64_t EnumSeqSum(const std::vector<int>& datas, int bought, int n);
    // The stored price of a cycling list: datas[1 + bought mod (size - 1)].
    static std::int64_t EnumSeqTerm(const std::vector<int>& datas, int bought);
};

} // namespace ItemModule
