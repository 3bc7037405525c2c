#include "random_source.h"

#include <chrono>

namespace kelmora {

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}

void ClockSeededRandom::SeedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::Next() {
    // 53 random bits times 2^-53: at most 1 - 2^-53, exactly representable.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace kelmora
