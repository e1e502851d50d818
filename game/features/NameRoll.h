#pragma once
// NameRoll — the price rule of a new random name, a plain model: the first
// roll is free, every later one costs RandomNameCost gold, and without that
// much gold nothing rolls.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Proj_vemt {

class NameRoll {
public:
    enum class Outcome { Free, Paid, NotEnoughGold };

    static Outcome Decide(bool firstRandom, std::int64_t gold, int cost) {
        if (firstRandom) return Outcome::Free;
        return gold >= cost ? Outcome::Paid : Outcome::NotEnoughGold;
    }

    // A name id drawn uniformly from NameIdRange [low, high] as decimal
    // text; none (logged) when the range is not two ordered numbers.
    static std::optional<std::string> DrawNameId(const std::vector<int>& nameIdRange);
};

} // namespace Proj_vemt
