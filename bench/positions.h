// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions for the benchmarks, written as kelmora-probe reads them: rows, columns, the human's
// and the computer's winning numbers, level | each column from the bottom up (h human,
// c computer, . empty). None of them ends in a win, so a computer turn leaves the board as it
// found it and can run again on the same position.

namespace kelmora::bench {

// The default board after the human's first piece.
inline constexpr const char* kFirstMove = "6 8 4 4 0 | . . . h . . . .";

// Expert on 10 by 10 in mid-game, with many human pairs: the deeper test of the columns the
// computer must not play and the test for double threats run for most columns (710, 670 and
// 590 window scans in one turn, of at most 990).
inline constexpr const char* kExpertMidGame30 =
    "10 10 4 4 2 | hhch c cchhch chc hh ccchh cc c hh hcch";
inline constexpr const char* kExpertMidGame20 = "10 10 4 4 2 | h h cchc ch hch h h chh cc cc";
inline constexpr const char* kExpertMidGame40 =
    "10 10 4 4 2 | chc cchhhcc hh ccchh ch hc hchh hhchchc chc chcch";

}  // namespace kelmora::bench
