// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

namespace kelmora {

// The pictures every drawing of the game copies from, loaded from the program's resources.
// Every image is QImage::Format_RGB32, so that the bitwise raster operations of the frame
// composition act on exact colours.
struct Pictures {
    // [0] human, [1] computer: 25 x 28, a disc below 3 white rows
    QImage Symbol[2];
    QImage Matrix;         // 36 x 36, an empty cell, board green with a white hole
    QImage Mask;           // 25 x 61, black with two white holes
    QImage Sprite;         // 25 x 61, board green with two black holes
    QImage Smile1;         // 25 x 25, the computer's smiling face
    QImage Smile2;         // 25 x 25, the computer's face with its tongue out
    QImage Smile3;         // 25 x 25, the human's smiling face
    QImage PanelHuman;     // 16 x 16, the first status panel's blue disc on grey
    QImage PanelComputer;  // 16 x 16, the second status panel's red disc on grey
};

// Loads every picture but the icon from the program's resources (":/pictures/<name>.png").
Pictures LoadPictures();

// The window's icon (and the start box's), as an IconEngine: it offers the sizes 16 x 16 and
// 32 x 32, each drawn for the device pixels it is shown on (16 x ratio and 32 x ratio, rounded, on
// a screen of ratio device pixels to the logical pixel), so no size is scaled from another and no
// size is offered twice. The pixmaps for the screen's ratio are made with the icon: at ratio 1 the
// 16 x 16 and 32 x 32 pictures read from the resources, at other ratios drawn from the icon's
// geometry. The QGuiApplication must exist first.
QIcon ProgramIcon(qreal ratio);

}  // namespace kelmora
