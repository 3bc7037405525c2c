// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_state.h"

namespace kelmora {

// The window tallies, indexed by count k (1..10; index 0 is never used) and, where named, by
// column. The scan only increments them; clearing is the caller's business.
struct Tallies {
    Int16 CompBefore[kMaxWinNumber + 1][kMaxColumns]{};  // computer windows, landing cell empty
    Int16 CompAfter[kMaxWinNumber + 1][kMaxColumns]{};   // the same with a computer probe in it
    Int16 HumanTally[kMaxWinNumber + 1]{};               // human windows, summed over calls
    Int16 FollowUp[kMaxWinNumber + 1][kMaxColumns]{};    // human windows in the double-threat test
};

// Looks, in one direction, at the WinNumber windows of WinNumber cells that contain the reference
// cell (Col, ColHeight[Col]). For each window that lies wholly on the board and holds no piece of
// Blocker it adds one to the tally entry of its count of Owner's pieces (counts of 0 go nowhere);
// while RecordWins is on it also appends the codes of a complete window to WinCells.
//
// Owner 1 counts into CompAfter (TallySel 1) or CompBefore (any other TallySel); any other Owner
// into FollowUp (TallySel 1) or HumanTally. (RowStep, ColStep) is one of (0, 1) horizontal,
// (-1, 1) and (-1, -1) diagonal, (-1, 0) vertical. Changes neither Board nor ColHeight.
void ScanWindows(const Settings& s, GameState& g, Tallies& t, Int16 WinNumber, Int16 TallySel,
                 Int16 Owner, Int16 Blocker, Int16 Col, Int16 RowStep, Int16 ColStep);

}  // namespace kelmora
