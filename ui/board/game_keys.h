// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/board/shown_board.h"

class QKeyEvent;

namespace kelmora {

// The main window's game keys. Each stands for a mouse action and works only while the input that
// action uses is enabled, through the same flow operation:
//
//   Left, Right          the marker to the next column with room on that side  (a pointer move)
//   Home, End            the marker to the first, last column with room        (a pointer move)
//   Down, Enter, Space   the piece dropped into the marker's column            (a press)
//   H, C                 the human, the computer begins                        (a panel click)
enum class GameKey {
    None,
    MarkerLeft,
    MarkerRight,
    MarkerFirst,
    MarkerLast,
    Drop,
    HumanBegins,
    ComputerBegins
};

// The game key a key press stands for. With Ctrl, Alt or Meta held a key is none of them (those
// belong to the menus); a held key repeats only the marker's moves, since a repeated drop or
// choice would act on a turn the player has not seen yet.
GameKey GameKeyOf(const QKeyEvent& event);

// The column into which a band key moves the marker or drops the piece, as the board shows it:
// the next column with room beside the marker, the first or last with room, or the marker's own;
// -1 when there is none.
int BandKeyColumn(GameKey key, const ShownBoard& board);

}  // namespace kelmora
