// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>

namespace kelmora {

// The window's icon: a green board of square cells, each with a round hole in it, a piece filling
// its hole. The board has 4 x 4 cells, row 0 at the top:
//
//   row 0   . . . .      B the human's piece (blue)
//   row 1   . B . .      R the computer's piece (red)
//   row 2   R R . .      . an empty hole (white)
//   row 3   B B R .
//
// Each size of the icon is drawn on its own pixels, as IconLayoutFor lays the board out: from
// 32 x 32 up it shows all 4 x 4 cells; below that, where their holes would be too small, the
// lower left 3 x 3 cells.

inline constexpr int kIconBoardCells = 4;

// The colour in a cell's hole, row 0 at the top: blue, red or white.
QRgb IconCellColour(int row, int column);

// How the icon of size x size pixels shows the board, in its pixels: cells x cells cells, the lower
// left cells x cells of the board, the first with its top left corner at (origin, origin); each
// cell with its hole's square inset from the cell's corner to the right and down. All around the
// cells the icon is green.
struct IconLayout {
    int cells;
    int origin;
    int cell;      // a cell's width
    int inset;     // the hole's square begins this far right of and below its cell's corner
    int diameter;  // the hole's square's width, the diameter of its circle
};
IconLayout IconLayoutFor(int size);

// The colour at the point (x, y) of the icon of size x size pixels, in its pixels (x to the right,
// y down from its top left corner; the pixel (i, j) covers [i, i + 1) x [j, j + 1)): inside the
// circle inscribed in a hole's square the colour in that hole, elsewhere green.
QRgb IconColourAt(int size, double x, double y);

// The icon of size x size pixels, each pixel the colour at its centre (QImage::Format_RGB32).
QImage DrawIcon(int size);

}  // namespace kelmora
