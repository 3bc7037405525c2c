#pragma once

#include <QIcon>
#include <QImage>

namespace kelmora {

// The pictures every drawing of the game copies from, loaded from the program's resources.
// Every image is QImage::Format_RGB32, so that the bitwise raster operations of the frame
// composition act on exact colours.
struct Pictures {
    // ImgSymbol(0) human, ImgSymbol(1) computer: 25 x 28, a disc below 3 white rows
    QImage Symbol[2];
    QImage Matrix;         // ImgMatrix: 36 x 36, an empty cell, board green with a white hole
    QImage Mask;           // ImgMask: 25 x 61, black with two white holes
    QImage Sprite;         // ImgSprite: 25 x 61, board green with two black holes
    QImage Smile1;         // ImgSmile1: 25 x 25, the computer's smiling face
    QImage Smile2;         // ImgSmile2: 25 x 25, the computer's face with its tongue out
    QImage Smile3;         // ImgSmile3: 25 x 25, the human's smiling face
    QImage PanelHuman;     // 16 x 16, the first status panel's blue disc on grey
    QImage PanelComputer;  // 16 x 16, the second status panel's red disc on grey
    QIcon Icon;            // the window's icon, at every size of kIconSizes
};

// The sizes of the window's icon, in pixels: 32 x 32 and 16 x 16 at scale 1, the larger ones
// for finer screens (the 32 x 32 icon at scale 1.5, 2 and 3 is 48, 64 and 96 pixels) and the
// desktop's menus.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 96, 128, 256};

// Loads every picture from the program's resources (":/pictures/<name>.png"). The icon's pixmaps
// need the QGuiApplication to exist first.
Pictures LoadPictures();

// The icon the main window hands to the window system, which takes every size it is given: the
// sizes up to 32 x 32 on the screen's device pixels (16 and 32 at scale 1, up to 64 at scale 2).
// The desktop's menus take their larger icons from the installed icon theme.
QIcon WindowIcon(qreal ratio);

}  // namespace kelmora
