// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include "game/flow_geometry.h"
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
inline constexpr int kCellSize = 36;    // a column's width and a cell's height
inline constexpr int kBandHeight = 40;  // the band over the board surface's top
inline constexpr int kHoleInset = 5;    // a hole's square lies 5 px into its cell
inline constexpr int kMarkerY = 8;      // y of the marker picture on the band, where drops begin
inline constexpr int kStatusBarHeight = 19;

// The layout the game flow moves the falling piece and finds the pointer's column in.
inline constexpr FlowGeometry kFlowGeometry{kCellSize, kHoleInset, kMarkerY};

constexpr int BandWidth(int columns) {
    return columns * kCellSize;
}
constexpr int BoardSurfaceHeight(int rows) {
    return rows * kCellSize + kBandHeight;
}

// The client area of the default board, 8 columns by 6 rows: 288 wide, 256 above the status bar.
inline constexpr int kDesignClientWidth = BandWidth(8);
inline constexpr int kDesignBoardHeight = BoardSurfaceHeight(6);

// The y of the holes of the top row of cells: 45.
inline constexpr int kTopHoleY = kBandHeight + kHoleInset;

// Where a falling piece is seen on the board surface. A frame of its player's strip is a column's
// board face over two neighbouring holes (rows 0-24 and 36-60), the disc's top row at row f (1 to
// 36) of the strip. The strip is drawn where its lower hole lies on a hole of the board, its top
// at kFirstFrameTop (9, with its lower hole on the top row's) or a whole number of cells below.
// The piece's picture at y is seen with its disc's top at y + kSeenDiscTop (4), so the frame
// drawn is the one whose lower hole lies on the hole the disc has reached:
//     t = 9 + 36 * floor((y - 6) / 36)   and   f = y + 4 - t = ((y - 6) mod 36) + 1.
inline constexpr int kFirstFrameTop = kTopHoleY - kCellSize;
inline constexpr int kSeenDiscTop = 4;
struct DropFrame {
    int f;  // the frame of the strip
    int t;  // the y of its top on the board surface
};
inline DropFrame DropFrameAt(int y) {
    // How far the disc's top lies below row 1 of the strip at its first position: y - 6.
    const int below = y + kSeenDiscTop - kFirstFrameTop - 1;
    return {(below % kCellSize) + 1, (below / kCellSize) * kCellSize + kFirstFrameTop};
}

// The top left corner of a face: the square of the hole of the cell that a cell code names.
// The code's tens digit t counts the row as on a board of the most rows (10), so the bottom row
// of a 10-row board (t = 0) has its hole at y 369 and the top row (t = 9) at y 45, whatever Rows
// is.
inline constexpr int kTenRowBottomHoleY = kTopHoleY + (kMaxRows - 1) * kCellSize;
inline QPoint FacePosition(int code) {
    return {CellCodeColumn(code) * kCellSize + kHoleInset,
            kTenRowBottomHoleY - CellCodeTens(code) * kCellSize};
}

}  // namespace kelmora
