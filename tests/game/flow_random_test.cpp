// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's random generator: uniform values in [0, 1) that never reach 1.
#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/random_source.h"
#include "game/settings.h"

namespace kelmora {
namespace {

constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint64_t>::max();

TEST(RandomSource, ConversionOfTheEnginesExtremesStaysBelowOne) {
    EXPECT_EQ(UnitIntervalFromBits(0), 0.0);
    EXPECT_EQ(UnitIntervalFromBits(kAllBits), 1.0 - 0x1.0p-53);
    EXPECT_LT(UnitIntervalFromBits(kAllBits), 1.0);
    // The bits below the top 53 are dropped, not rounded into the value.
    EXPECT_EQ(UnitIntervalFromBits(kAllBits >> 53), 0.0);
    EXPECT_EQ(UnitIntervalFromBits(std::uint64_t{1} << 63), 0.5);
}

TEST(RandomSource, ColumnFromTheLargestValueIsTheLastColumn) {
    // Int(Columns * r) picks a column of the board for every r the generator can give.
    const double largest = UnitIntervalFromBits(kAllBits);
    for (int columns = kMinBoardSize; columns <= kMaxBoardSize; ++columns) {
        EXPECT_EQ(static_cast<int>(columns * largest), columns - 1) << columns << " columns";
    }
}

TEST(RandomSource, ValuesLieInTheUnitIntervalAndSpreadEvenly) {
    ClockSeededRandom random(12345);
    std::array<int, 10> buckets{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<int>(10 * r)];
    }
    // A fixed seed: this is no statistical test, only a guard against a skewed conversion.
    for (int b : buckets) {
        EXPECT_GT(b, kDraws / 10 - 1000);
        EXPECT_LT(b, kDraws / 10 + 1000);
    }
}

TEST(RandomSource, SeedingFromTheClockKeepsTheValuesInRange) {
    ClockSeededRandom random;
    random.SeedFromClock();
    for (int i = 0; i < 1000; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace kelmora
