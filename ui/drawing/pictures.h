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
};

// The sizes of the window's icon, in pixels: 32 x 32 and 16 x 16 at scale 1, the larger ones
// for finer screens (the 32 x 32 icon at scale 1.5, 2 and 3 is 48, 64 and 96 pixels) and the
// desktop's menus.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 96, 128, 256};

// Loads every picture but the icon from the program's resources (":/pictures/<name>.png").
Pictures LoadPictures();

// The window's icon (and the start box's), with the sizes a screen of ratio device pixels to the
// logical pixel needs for it: up to 32 x 32 on its device pixels, so 16 and 32 at scale 1, up to
// 64 at scale 2, 96 at scale 3. Every size is read when the icon is made, and the window system
// takes every size it is given, so it gets no more; the desktop's menus take their larger icons
// from the installed icon theme. The QGuiApplication must exist first.
QIcon ProgramIcon(qreal ratio);

}  // namespace kelmora
