// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/picture_geometry.h"

#include <cmath>

#include "ui/drawing/design_colours.h"

namespace kelmora {

namespace {

// Whether the point lies in the pixel (i, j).
bool InPixel(double x, double y, int i, int j) {
    return std::floor(x) == i && std::floor(y) == j;
}

// Whether the point lies in the pixels x0 to x1 of row y0 to y1.
bool InBlock(double x, double y, int x0, int x1, int y0, int y1) {
    return x >= x0 && x < x1 + 1 && y >= y0 && y < y1 + 1;
}

// The white features of a face, in its 25 x 25 square: eyes, a mouth, and with the tongue out
// taller eyes, wider corners of the mouth and the tongue's outline.
bool OnFaceFeature(double x, double y, bool tongueOut) {
    const int eyeTop = tongueOut ? 8 : 9;
    if (InBlock(x, y, 7, 8, eyeTop, 10) || InBlock(x, y, 16, 17, eyeTop, 10)) return true;
    if (tongueOut) {
        if (InBlock(x, y, 6, 7, 15, 15) || InBlock(x, y, 17, 18, 15, 15)) return true;
    } else if (InBlock(x, y, 7, 7, 15, 15) || InBlock(x, y, 17, 17, 15, 15)) {
        return true;
    }
    if (InBlock(x, y, 7, 8, 16, 16) || InBlock(x, y, 16, 17, 16, 16) ||
        InBlock(x, y, 8, 10, 17, 17) || InBlock(x, y, 14, 16, 17, 17) ||
        InBlock(x, y, 10, 14, 18, 18)) {
        return true;
    }
    if (!tongueOut) return false;
    return InBlock(x, y, 10, 10, 19, 19) || InBlock(x, y, 14, 14, 19, 19) ||
           InBlock(x, y, 10, 11, 20, 20) || InBlock(x, y, 13, 14, 20, 20) ||
           InBlock(x, y, 11, 11, 21, 21) || InBlock(x, y, 13, 13, 21, 21) ||
           InBlock(x, y, 11, 13, 22, 22);
}

QRgb Face(double x, double y, QRgb disc, bool tongueOut, Grid grid) {
    if (!OnDesignedDisc(x, y, grid)) return kGreen;
    return OnFaceFeature(x, y, tongueOut) ? kWhite : disc;
}

// Two holes of a column, 36 pixels apart: the squares of rows 0-24 and 36-60.
bool InStripHole(double x, double y, Grid grid) {
    return OnDesignedDisc(x, y, grid) || OnDesignedDisc(x, y - 36, grid);
}

QRgb Symbol(int player, double x, double y, Grid grid) {
    if (y < 3) return kWhite;
    return OnDesignedDisc(x, y - 3, grid) ? (player == 0 ? kBlue : kRed) : kWhite;
}

}  // namespace

bool OnStandardDisc(double x, double y) {
    if (x < 0 || y < 0 || x >= 25 || y >= 25) return false;
    const double dx = x - 12.5;
    const double dy = y - 12.5;
    return dx * dx + dy * dy <= 155.0;
}

bool OnDesignedDisc(double x, double y, Grid grid) {
    if (grid == Grid::Design && InPixel(x, y, 19, 22)) return false;
    return OnStandardDisc(x, y);
}

bool OnPanelDisc(double x, double y) {
    if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
    const double dx = x - 8.0;
    const double dy = y - 8.0;
    return dx * dx + dy * dy <= 64.0;
}

QSize LogicalSize(PictureId picture) {
    switch (picture) {
        case PictureId::SymbolHuman:
        case PictureId::SymbolComputer:
            return {25, 28};
        case PictureId::Matrix:
            return {36, 36};
        case PictureId::Mask:
        case PictureId::Sprite:
            return {25, 61};
        case PictureId::Smile1:
        case PictureId::Smile2:
        case PictureId::Smile3:
            return {25, 25};
        case PictureId::PanelHuman:
        case PictureId::PanelComputer:
            return {16, 16};
    }
    return {};
}

QRgb ColourAt(PictureId picture, double x, double y, Grid grid) {
    switch (picture) {
        case PictureId::SymbolHuman:
            return Symbol(0, x, y, grid);
        case PictureId::SymbolComputer:
            return Symbol(1, x, y, grid);
        case PictureId::Matrix:
            return OnDesignedDisc(x - 5, y - 5, grid) ? kWhite : kGreen;
        case PictureId::Mask:
            return InStripHole(x, y, grid) ? kWhite : kBlack;
        case PictureId::Sprite:
            return InStripHole(x, y, grid) ? kBlack : kGreen;
        case PictureId::Smile1:
            return Face(x, y, kRed, false, grid);
        case PictureId::Smile2:
            return Face(x, y, kRed, true, grid);
        case PictureId::Smile3:
            return Face(x, y, kBlue, false, grid);
        case PictureId::PanelHuman:
            return OnPanelDisc(x, y) ? kBlue : kGrey;
        case PictureId::PanelComputer:
            return OnPanelDisc(x, y) ? kRed : kGrey;
    }
    return kBlack;
}

QRgb FrameColourAt(int player, int f, double x, double y) {
    const PictureId symbol = player == 0 ? PictureId::SymbolHuman : PictureId::SymbolComputer;
    QRgb colour = ColourAt(PictureId::Mask, x, y, Grid::Finer);
    // The piece's 25 x 25 square from its row 3 on, with its top at row f of the strip.
    if (y >= f && y < f + 25) colour &= ColourAt(symbol, x, y - f + 3, Grid::Finer);
    return colour | ColourAt(PictureId::Sprite, x, y, Grid::Finer);
}

}  // namespace kelmora
