#pragma once

#include <QRgb>

namespace kelmora::make_pictures {

// The board the window's icon shows: 4 x 4 cells, top row first.
constexpr int kIconCells = 4;

// What lies in a cell of the icon's board, row 0 at the top: 'B' the human's piece (blue), 'R' the
// computer's (red), '.' an empty hole (white).
char IconCell(int row, int column);

// The colour of a cell's hole: blue, red or white.
QRgb IconCellColour(char cell);

}  // namespace kelmora::make_pictures
