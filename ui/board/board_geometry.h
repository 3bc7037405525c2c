// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include "game/board_pixels.h"
#include "game/game_state.h"

namespace kelmora {

// The pixel geometry of the main window's client area. The band and the board surface both lie
// at the client area's top left corner and share one coordinate system; the band hides the
// board surface's top 40 rows.
//
//   y 0   +--------------------------------+  band (PicTop), Columns * 36 wide
//         |   marker at (c * 36 + 5, 8)    |
//   y 40  +---+---+---+---+---+---+---+---+  board surface (PicVeld), Rows * 36 + 40 high:
//         |(o)|(o)|   cells of 36 x 36,   |  the top row of cells starts at y 40, each hole
//         +---+---+   holes 5 px inside   |  5 pixels right of and below its cell's corner
//         ...
//   y 256 +--------------------------------+  status bar (StatusBar1), 19 high
//
inline constexpr int kStatusBarHeight = 19;
inline constexpr int kDesignClientWidth = 288;  // client area of the default 8 x 6 board
inline constexpr int kDesignBoardHeight = 256;  // the part of it above the status bar

inline int BandWidth(int columns) {
    return columns * kCellSize;
}
inline int BoardSurfaceHeight(int rows) {
    return rows * kCellSize + kBandHeight;
}

// Where a falling piece is seen on the board surface: the frame f (1 to 36) of its player's strip
// whose lower hole lies on the hole the disc has reached, drawn with its top at y = t. A frame is
// a column's board face over two neighbouring holes (rows 0-24 and 36-60) with the disc's top row
// at row f of the strip; for the piece's picture at y, the disc's top is at y + 4 on the board
// surface, so
//     t = 9 + 36 * ((y - 6) \ 36)   and   f = y + 4 - t = ((y - 6) mod 36) + 1.
struct DropFrame {
    int f;  // the frame of the strip
    int t;  // the y of its top on the board surface
};
inline DropFrame DropFrameAt(int y) {
    return {((y - 6) % kCellSize) + 1, ((y - 6) / kCellSize) * kCellSize + 9};
}

// The top left corner of a face: the square of the hole of the cell that a cell code names.
// The code's tens digit t counts the row as on a 10-row board, so the bottom row of a 10-row
// board (t = 0) has its hole at y 369 and the top row (t = 9) at y 45, whatever Rows is.
inline QPoint FacePosition(int code) {
    return {CellCodeColumn(code) * kCellSize + kHoleInset, 369 - CellCodeTens(code) * kCellSize};
}

}  // namespace kelmora
