/*
 * Supplies random integers, percent rolls and distinct draws from one generator, built at its
 * first use and shared with the header's templates. Every draw advances that generator, so a fixed
 * seed repeats results only if the calls come in the same order.
 */
#include "framework/random/RandomHelper.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace Framework {

std::mt19937& RandomHelper::Generator() {
    static std::mt19937 generator = [] {
        std::random_device device;
        std::uint32_t bytes = device();
        std::int32_t seed;
        std::memcpy(&seed, &bytes, sizeof seed);
        return std::mt19937(static_cast<std::uint32_t>(seed));
    }();
    return generator;
}

// Generator() finishes its device seeding before this seed is applied, so the device seed cannot
// replace it later.
void RandomHelper::Seed(std::uint32_t seed) { Generator().seed(seed); }

int RandomHelper::Random(int minimum, int maximum) {
    if (minimum > maximum)
        throw std::out_of_range("RandomHelper::Random: minimum " + std::to_string(minimum) + " is above maximum " +
                                std::to_string(maximum));
    return std::uniform_int_distribution<int>(minimum, maximum)(Generator());
}

int RandomHelper::Random(const std::vector<int>& range) {
    if (range.empty()) throw std::out_of_range("RandomHelper::Random: empty range");
    return range.size() >= 2 ? Random(range[0], range[1]) : range[0];
}

// With percent 30 the draws 0 to 29 pass, 30 of 100; 0 or less never passes and 100 or more always
// does.
bool RandomHelper::RandomPercent(int percent) { return Random(0, 99) < percent; }

std::optional<std::vector<int>> RandomHelper::Randoms(int count, int minimum, int maximum) {
    // Widened before subtracting, because the distance between two ints can overflow an int.
    std::int64_t span = static_cast<std::int64_t>(maximum) - minimum;
    if (span < count) {
        CLog::GFDefaultLog("随机次数[" + std::to_string(count) + "]大于区间值[" + std::to_string(span) + "]");
        return std::nullopt;
    }
    if (maximum < minimum) {
        CLog::GFDefaultLog("随机区间值错误[" + std::to_string(maximum) + "]小于[" + std::to_string(minimum) + "]");
        return std::nullopt;
    }
    // Drawing without replacement from the virtual pool minimum..maximum-1:
    // only the positions already swapped are stored, so a wide range costs
    // no more than a narrow one.
    std::unordered_map<std::int64_t, std::int64_t> moved;
    auto at = [&](std::int64_t i) {
        auto it = moved.find(i);
        return it == moved.end() ? i : it->second;
    };
    std::vector<int> result;
    std::int64_t remaining = span;
    for (int k = 0; k < count; ++k, --remaining) {
        std::int64_t index = std::uniform_int_distribution<std::int64_t>(0, remaining - 1)(Generator());
        result.push_back(static_cast<int>(minimum + at(index)));
        // The last open position moves into the drawn slot. For 10 to 15 (exclusive), drawing
        // index 1 gives 11 and stores 4 there; drawing index 1 again gives 14, not a second 11.
        moved[index] = at(remaining - 1);
    }
    return result;
}

} // namespace Framework
