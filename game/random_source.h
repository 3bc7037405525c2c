// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The value in [0, 1) of 64 random bits: their top 53 bits times 2^-53, so exactly k / 2^53 for
// some k below 2^53. A double holds that without rounding, so the largest value is 1 - 2^-53 and
// never 1.0.
inline double UnitIntervalFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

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
