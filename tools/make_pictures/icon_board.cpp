#include "icon_board.h"

#include <array>
#include <cstddef>

#include "ui/drawing/design_colours.h"

namespace kelmora::make_pictures {

namespace {

// Bottom row blue, blue, red, empty; above it red, red; above that one blue in the second column.
const std::array<const char*, kIconCells> kIconBoard = {"....", ".B..", "RR..", "BBR."};

}  // namespace

char IconCell(int row, int column) {
    return kIconBoard[static_cast<std::size_t>(row)][column];
}

QRgb IconCellColour(char cell) {
    if (cell == 'B') return kBlue;
    if (cell == 'R') return kRed;
    return kWhite;
}

}  // namespace kelmora::make_pictures
