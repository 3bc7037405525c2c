#pragma once

#include <cstdint>
#include <random>

namespace kelmora {

// Uniform pseudo-random values in [0, 1), never 1.0.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    virtual double Next() = 0;
};

// The program's generator: a 64-bit Mersenne twister whose top 53 bits make the value, so that
// the result is exactly k / 2^53 for some k below 2^53 and can never round up to 1.0.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(std::uint64_t seed = 5489u);
    void SeedFromClock() override;
    double Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace kelmora
