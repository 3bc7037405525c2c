// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <QSize>

namespace kelmora {

// The geometry of the game's pictures: the colour at a point of a picture, in the picture's own
// logical pixels (x to the right, y down from its top left corner; the pixel (i, j) covers
// [i, i + 1) x [j, j + 1)). Sampled on the design's grid, at the centres of its pixels, a picture
// is exactly the picture in res/pictures; sampled on a finer grid, it is the same picture for a
// screen with more device pixels to the logical pixel, its discs round instead of stepped.

// The grid a picture is sampled on. The design's grid has one device pixel to the logical pixel,
// each sampled at its centre: there a picture is its design picture, pixel for pixel, stepped edge
// and all. Every other grid is finer, and there the picture's shapes are round.
enum class Grid { Design, Finer };

// The standard disc of every hole, piece and face, in a 25 x 25 square: a circle about the
// square's centre (12.5, 12.5) whose radius squared is 155. At the design's pixel centres it gives
// every row of the game's disc at scale 1 but one: that disc lacks the pixel (19, 22), so that its
// row 22 ends one pixel further left than row 2. The gap belongs to the design's grid alone (see
// OnDesignedDisc); on a finer grid the disc is round.
bool OnStandardDisc(double x, double y);
// The standard disc as the grid shows it: on the design's grid without the pixel (19, 22).
bool OnDesignedDisc(double x, double y, Grid grid);

// The 16-pixel disc of the status panels' pictures: a circle of radius 8 about (8, 8).
bool OnPanelDisc(double x, double y);

// The pictures, as res/pictures holds them.
enum class PictureId {
    SymbolHuman,     // 25 x 28, three white rows above a blue disc on white
    SymbolComputer,  // the same with a red disc
    Matrix,          // 36 x 36, an empty cell: green with a white hole at (5, 5)
    Mask,            // 25 x 61, black with white holes in rows 0-24 and 36-60
    Sprite,          // 25 x 61, green with black holes there
    Smile1,          // 25 x 25, the computer's smiling face
    Smile2,          // the computer's face with its tongue out
    Smile3,          // the human's smiling face
    PanelHuman,      // 16 x 16, a blue 16-pixel disc on grey
    PanelComputer,   // 16 x 16, a red one
};

QSize LogicalSize(PictureId picture);
// The colour at a point of the picture sampled on the grid.
QRgb ColourAt(PictureId picture, double x, double y, Grid grid);

// Frame f (1 to 36) of a player's animation strip on a finer grid, composed as the frames are: the
// mask, AND the player's piece from its row 3 on with its top at row f, OR the board face.
QRgb FrameColourAt(int player, int f, double x, double y);

}  // namespace kelmora
