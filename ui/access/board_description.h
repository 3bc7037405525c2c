// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "game/settings.h"
#include "ui/board/shown_board.h"

namespace kelmora {

// The texts a screen reader reads for the board view, made from what the view has shown.
// Columns are counted from 1 at the left and rows from 1 at the bottom, as a player counts them.
//
// The board surface: the situation (whose turn it is, which piece falls where, how the game
// ended), the last move, and the pieces of every column from the bottom up, e.g.
//   "The computer drops its piece into column 5. Last move: you in column 4, row 1.
//    8 columns, 6 rows. Column 4 from the bottom: you. Other columns empty."
// A win names the cells of the winning line, or, where the last piece completed more than one
// line of the winner's winning number (settings), each line from end to end.
QString DescribeBoard(const ShownBoard& board, const Settings& settings);

// The band: where the marker stands and which keys move and drop it while it is the human's turn;
// otherwise the situation.
QString DescribeBand(const ShownBoard& board, const Settings& settings);

}  // namespace kelmora
