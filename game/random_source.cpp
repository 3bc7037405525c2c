// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/random_source.h"

#include <chrono>

namespace kelmora {

// Each Next draws one 64-bit engine output, so a given seed repeats the same values until
// SeedFromClock restarts the engine from the clock's tick count.
ClockSeededRandom::ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}

void ClockSeededRandom::SeedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::Next() {
    return UnitIntervalFromBits(engine_());
}

}  // namespace kelmora
