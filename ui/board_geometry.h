#pragma once

#include <QPoint>

#include "board_pixels.h"
#include "game_state.h"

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

// The top left corner of a face: the square of the hole of the cell that a cell code names.
// The code's tens digit t counts the row as on a 10-row board, so the bottom row of a 10-row
// board (t = 0) has its hole at y 369 and the top row (t = 9) at y 45, whatever Rows is.
inline QPoint FacePosition(int code) {
    return {CellCodeColumn(code) * kCellSize + kHoleInset, 369 - CellCodeTens(code) * kCellSize};
}

}  // namespace kelmora
