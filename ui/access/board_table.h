// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

class ShownBoard;

// The board surface as a screen reader's table, read cell by cell and column by column with the
// screen reader's own commands (flat review, table reading): as many rows and columns as the
// board, the top row first as on the screen, each cell named by what is there ("blue, yours",
// "red, computer's" or "empty") and described by its place ("column 3, row 2", rows counted from
// the bottom); each row and column is described by its number the same way. Nothing of it is
// drawn, and it takes no focus: the board is read, the band is played.
//
// Makes the board surface known this way; before its interface is first asked for. The table
// reads the shown board until it is detached.
void AttachBoardTable(QWidget& board, const ShownBoard& shown);
// The shown board is going: the table is left empty.
void DetachBoardTable(QWidget& board);

}  // namespace kelmora
