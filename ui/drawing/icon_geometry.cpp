// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/icon_geometry.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "ui/drawing/design_colours.h"

namespace kelmora {

namespace {

// Bottom row blue, blue, red, empty; above it red, red; above that one blue in the second column.
const std::array<const char*, kIconBoardCells> kIconBoard = {"....", ".B..", "RR..", "BBR."};

// Below 32 x 32 the icon shows the lower left 3 x 3 cells.
constexpr int kSmallCells = 3;

}  // namespace

QRgb IconCellColour(int row, int column) {
    const char cell = kIconBoard[static_cast<std::size_t>(row)][column];
    if (cell == 'B') return kBlue;
    if (cell == 'R') return kRed;
    return kWhite;
}

// From 32 x 32 up the icon shows all 4 x 4 cells of size / 4 pixels (rounded down), and each hole
// keeps an eighth of the cell's width (rounded down) of green on each side:
//   32 x 32: 8-pixel cells, 6-pixel holes at (1, 1) of the cell;
//   48 x 48: 12-pixel cells, 10-pixel holes at (1, 1);
//   64 x 64: 16-pixel cells, 12-pixel holes at (2, 2);
//   96 x 96: 24-pixel cells, 18-pixel holes at (3, 3);
//   128 x 128: 32-pixel cells, 24-pixel holes at (4, 4);
//   256 x 256: 64-pixel cells, 48-pixel holes at (8, 8).
// Smaller icons show the lower left 3 x 3 cells, their holes as large as one green pixel between
// them and along the edges allows: 16 x 16 has 5-pixel cells with 4-pixel holes at (1, 1) of the
// cell, and one green pixel along the right and the bottom edge (20 x 20 has 5-pixel holes, 24 x 24
// 6-pixel ones, 28 x 28 8-pixel ones). Pixels left over where the size does not divide evenly are
// shared out green on both sides, the odd one to the right and the bottom.
IconLayout IconLayoutFor(int size) {
    if (size < 32) {
        const int cell = (size - 1) / kSmallCells;  // a hole and the green pixel left of it
        return {kSmallCells, (size - 1 - kSmallCells * cell) / 2, cell, 1, cell - 1};
    }
    const int cell = size / kIconBoardCells;
    const int inset = cell / 8;
    return {kIconBoardCells, (size - kIconBoardCells * cell) / 2, cell, inset, cell - 2 * inset};
}

QRgb IconColourAt(int size, double x, double y) {
    const IconLayout layout = IconLayoutFor(size);
    if (layout.cell <= 1) return kGreen;  // too small for a hole
    const int column = static_cast<int>(std::floor((x - layout.origin) / layout.cell));
    const int row = static_cast<int>(std::floor((y - layout.origin) / layout.cell));
    if (column < 0 || row < 0 || column >= layout.cells || row >= layout.cells) return kGreen;
    // The circle inscribed in the hole's square.
    const double radius = layout.diameter / 2.0;
    const double dx = x - (layout.origin + column * layout.cell + layout.inset + radius);
    const double dy = y - (layout.origin + row * layout.cell + layout.inset + radius);
    if (dx * dx + dy * dy > radius * radius) return kGreen;
    return IconCellColour(kIconBoardCells - layout.cells + row, column);
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int j = 0; j < size; ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < size; ++i) line[i] = IconColourAt(size, i + 0.5, j + 0.5);
    }
    return image;
}

}  // namespace kelmora
