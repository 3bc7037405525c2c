// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/settings.h"

namespace kelmora {

// How many cell codes a computer turn can record at most.
//
// Complete windows are recorded in two places only, and never both in one turn: the check for
// the human's win (a scan of every column whose top piece is the reference cell) and the
// computer's winning probe (one column, its landing cell holding the probe). Either way the
// reference cell is the highest piece of its column, so of the N windows of a vertical call only
// the one that starts at the reference cell and runs down can be complete: at most 1 window.
// A horizontal or diagonal line through a cell holds at most 10 cells on a 10 by 10 board, and a
// line of L cells holds at most min(N, L - N + 1) windows of N cells through one given cell:
// at most min(N, 11 - N). One reference cell therefore records at most
//
//     N * (3 * min(N, 11 - N) + 1)     codes,  which is largest at N = 6: 6 * 16 = 96,
//
// and the human's check, with up to 10 top pieces, at most ten times that: 960 codes.
constexpr int MaxCodesPerReferenceCell(int n) {
    const int windows = n < 11 - n ? n : 11 - n;
    return n * (3 * windows + 1);
}

constexpr int MaxCodesForAnyWinNumber() {
    int most = 0;
    for (int n = kMinWinNumber; n <= kMaxWinNumber; ++n) {
        if (MaxCodesPerReferenceCell(n) > most) most = MaxCodesPerReferenceCell(n);
    }
    return most;
}

inline constexpr int kWinCellsCapacity = kMaxColumns * MaxCodesForAnyWinNumber();
static_assert(kWinCellsCapacity == 960);

}  // namespace kelmora
