#pragma once
// RandomSource — the uniform draw the board's generators are built on. The
// game hands in its shared random source; tests and tools a seeded one.
#include <random>

namespace Proj_vemt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [0, n); n > 0.
    virtual int Below(int n) = 0;
};

// A reproducible source for tests, tools and benchmarks.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine(seed) {}
    int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
    // Starts the sequence again from seed.
    void Seed(unsigned seed) { engine.seed(seed); }

private:
    std::mt19937 engine;
};

} // namespace Proj_vemt
