// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/settings.h"
#include "game/win_cells.h"

namespace kelmora {

// The state of the game in progress. Only columns 0..Columns-1 and rows 0..Rows-1 are in play;
// every other cell stays empty and every other height 0.
struct GameState {
    // Board[column][row], rows counted from the bottom: kEmpty, kHuman or kComputer.
    std::array<std::array<Int16, kMaxRows>, kMaxColumns> Board{};
    // Pieces in each column, which is also the row where the next piece dropped there lands.
    std::array<Int16, kMaxColumns> ColHeight{};
    Int16 Player = 0;     // whose piece is falling, or whose turn it is
    Int16 CurCol = 0;     // the current column; -1 for none
    Int16 MarkerCol = 0;  // the column over which the human's marker was last drawn
    // Cell codes of the cells of complete lines, in the order found.
    std::array<Int16, kWinCellsCapacity> WinCells{};
    Int16 WinCount = 0;    // entries of WinCells in use
    Int16 RecordWins = 0;  // flag: the window scan appends complete windows to WinCells
};

// The reset of a new game: all 100 cells empty, all 10 heights 0, no win recorded, whatever the
// board size.
void ResetBoard(GameState& g);

// A column is full when its height is greater than Rows - 1.
inline bool IsColumnFull(const GameState& g, const Settings& s, int col) {
    return g.ColHeight[col] > s.Rows - 1;
}

// Cell codes. A cell is stored as column + (row - Rows + 10) * 10: the unit digit is the
// column and the tens digit counts the row as if the board were the top part of a 10-row board
// (9 for the top row, 10 - Rows for the bottom row). So the code alone gives the cell's place on
// the screen.
//
//        Rows = 6:   tens 9  | 90 91 92 ... |  top row (row 5)
//                         8  | 80 81 82 ... |
//                        ...
//                         4  | 40 41 42 ... |  bottom row (row 0)
inline Int16 CellCode(int col, int row, int rows) {
    return static_cast<Int16>(col + (row - rows + 10) * 10);
}
inline Int16 CellCodeColumn(int code) {
    return static_cast<Int16>((code + 10) % 10);
}
inline Int16 CellCodeTens(int code) {
    return static_cast<Int16>(code / 10);
}
inline Int16 CellCodeRow(int code, int rows) {
    return static_cast<Int16>(CellCodeTens(code) + rows - 10);
}

}  // namespace kelmora
