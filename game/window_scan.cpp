// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/window_scan.h"

namespace kelmora {

void ScanWindows(const Settings& s, GameState& g, Tallies& t, Int16 WinNumber, Int16 TallySel,
                 Int16 Owner, Int16 Blocker, Int16 Col, Int16 RowStep, Int16 ColStep) {
    const int n = WinNumber;
    const int refRow = g.ColHeight[Col];
    // Window i ends at the reference cell for i = 1 and begins at it for i = n:
    //
    //     i = 1:  [s . . R]          R  reference cell
    //     i = 2:    [s . R .]        s  start cell, n - i steps before R
    //     i = n:        [R . . .]
    for (int i = 1; i <= n; ++i) {
        const int startCol = Col - (n - i) * ColStep;
        const int startRow = refRow - (n - i) * RowStep;
        int k = 0;
        int col = startCol;
        int row = startRow;
        for (int cell = 0; cell < n; ++cell, col += ColStep, row += RowStep) {
            // The bounds test comes before the read: no cell off the board is ever looked at.
            if (row < 0 || row >= s.Rows || col < 0 || col >= s.Columns ||
                g.Board[col][row] == Blocker) {
                k = 0;
                break;
            }
            if (g.Board[col][row] == Owner) ++k;
        }
        if (g.RecordWins != kFalse && k >= n) {
            col = startCol;
            row = startRow;
            for (int cell = 0; cell < n; ++cell, col += ColStep, row += RowStep) {
                // The capacity covers every position (see win_cells.h); the test only guards it.
                if (g.WinCount < kWinCellsCapacity) {
                    g.WinCells[g.WinCount] = CellCode(col, row, s.Rows);
                    ++g.WinCount;
                }
            }
        }
        if (k >= 1) {
            if (Owner == kComputer) {
                ++(TallySel == 1 ? t.CompAfter : t.CompBefore)[k][Col];
            } else if (TallySel == 1) {
                ++t.FollowUp[k][Col];
            } else {
                ++t.HumanTally[k];
            }
        }
    }
}

}  // namespace kelmora
