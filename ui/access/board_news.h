// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "game/settings.h"
#include "ui/access/board_happenings.h"
#include "ui/board/shown_board.h"

namespace kelmora {

// The short texts a screen reader speaks by itself as the game goes on, made from what happened
// on the shown board since it was last told and the board as it is now. Columns and rows are
// counted from 1, rows from the bottom, as a player counts them.

// The marker in the band and whose pieces its column holds from the bottom up, e.g.
// "Column 3: you, computer; room for 4."
QString DescribeMarker(const ShownBoard& board);

// Each winning line of the winner's pieces, from one end to the other, e.g.
// "from column 2, row 1 to column 5, row 4". A line is a run of winning cells in one direction
// at least as long as the winner's winning number.
QStringList WinningLines(const ShownBoard& board, int winNumber);

// What happened, in the order it happens in a game: a new game, who begins, the piece that
// landed, the end of the game, and the marker when it stands in another column than before or
// comes back for the human's turn. Empty when nothing a player would notice changed, and for the
// first board shown at start-up.
QString BoardNews(const BoardHappenings& happened, const ShownBoard& board,
                  const Settings& settings);

}  // namespace kelmora
