#include "picture_set.h"

#include "icon_board.h"
#include "shapes.h"
#include "ui/drawing/design_colours.h"

namespace kelmora::make_pictures {

namespace {

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Paints the shape with its square's top left corner at (left, top).
void Paint(QImage& image, const std::vector<Span>& shape, int left, int top, QRgb colour) {
    for (const Span& span : shape)
        for (int x = span.x0; x <= span.x1; ++x) image.setPixel(left + x, top + span.y, colour);
}

void PaintPixels(QImage& image, std::initializer_list<Span> spans, QRgb colour) {
    Paint(image, std::vector<Span>(spans), 0, 0, colour);
}

// A piece: three white rows, then the disc on white in rows 3 to 27.
QImage Symbol(QRgb colour) {
    QImage image = Filled(25, 28, kWhite);
    Paint(image, StandardDisc(), 0, 3, colour);
    return image;
}

// An empty cell: the hole's square begins 5 pixels right of and below the cell's corner.
QImage Matrix() {
    QImage image = Filled(36, 36, kGreen);
    Paint(image, StandardDisc(), 5, 5, kWhite);
    return image;
}

// Two neighbouring holes of a column, 36 pixels apart: rows 0 to 24 and 36 to 60.
QImage TwoHoles(QRgb around, QRgb hole) {
    QImage image = Filled(25, 61, around);
    Paint(image, StandardDisc(), 0, 0, hole);
    Paint(image, StandardDisc(), 0, 36, hole);
    return image;
}

// A smiling face: the disc on board green with white eyes and mouth. With its tongue out the
// eyes are one row taller, the mouth's upper corners one pixel wider, and a tongue, outlined in
// white, hangs below the mouth; its inside keeps the disc's colour.
QImage Smile(QRgb colour, bool tongueOut) {
    QImage image = Filled(25, 25, kGreen);
    Paint(image, StandardDisc(), 0, 0, colour);
    const int eyeTop = tongueOut ? 8 : 9;
    for (int y = eyeTop; y <= 10; ++y) PaintPixels(image, {{y, 7, 8}, {y, 16, 17}}, kWhite);
    if (tongueOut)
        PaintPixels(image, {{15, 6, 7}, {15, 17, 18}}, kWhite);
    else
        PaintPixels(image, {{15, 7, 7}, {15, 17, 17}}, kWhite);
    PaintPixels(image, {{16, 7, 8}, {16, 16, 17}, {17, 8, 10}, {17, 14, 16}, {18, 10, 14}}, kWhite);
    if (tongueOut)
        PaintPixels(image,
                    {{19, 10, 10},
                     {19, 14, 14},
                     {20, 10, 11},
                     {20, 13, 14},
                     {21, 11, 11},
                     {21, 13, 13},
                     {22, 11, 13}},
                    kWhite);
    return image;
}

QImage Panel(QRgb colour) {
    QImage image = Filled(16, 16, kGrey);
    Paint(image, PanelDisc(), 0, 0, colour);
    return image;
}

// The icon is a green board of square cells, each with a round hole in it, a piece filling its
// hole. From 32 x 32 up it shows all 4 x 4 cells of size / 4 pixels; the hole keeps an eighth of
// the cell's width (rounded down) of green on each side:
//   32 x 32: 8-pixel cells, 6-pixel holes at (1, 1) of the cell;
//   48 x 48: 12-pixel cells, 10-pixel holes at (1, 1);
//   64 x 64: 16-pixel cells, 12-pixel holes at (2, 2);
//   96 x 96: 24-pixel cells, 18-pixel holes at (3, 3);
//   128 x 128: 32-pixel cells, 24-pixel holes at (4, 4);
//   256 x 256: 64-pixel cells, 48-pixel holes at (8, 8).
// 16 x 16 shows only the lower left 3 x 3 cells, of 5 pixels, with 4-pixel holes at (1, 1) of the
// cell (one green pixel between holes), and one green pixel along the right and the bottom edge.
QImage Icon(int size) {
    const bool small = size == 16;
    const int cells = small ? 3 : kIconCells;
    const int cellSize = small ? 5 : size / kIconCells;
    const int inset = small ? 1 : cellSize / 8;
    const int diameter = small ? 4 : cellSize - 2 * inset;
    const std::vector<Span> hole = IconHole(diameter);
    QImage image = Filled(size, size, kGreen);
    for (int row = 0; row < cells; ++row) {  // from the top of the picture
        const int boardRow = kIconCells - cells + row;
        for (int column = 0; column < cells; ++column) {
            const QRgb colour = IconCellColour(IconCell(boardRow, column));
            Paint(image, hole, column * cellSize + inset, row * cellSize + inset, colour);
        }
    }
    return image;
}

}  // namespace

std::vector<NamedPicture> MakePictures() {
    return {
        {"symbol_human.png", Symbol(kBlue)},
        {"symbol_computer.png", Symbol(kRed)},
        {"matrix.png", Matrix()},
        {"mask.png", TwoHoles(kBlack, kWhite)},
        {"sprite.png", TwoHoles(kGreen, kBlack)},
        {"smile1.png", Smile(kRed, false)},
        {"smile2.png", Smile(kRed, true)},
        {"smile3.png", Smile(kBlue, false)},
        {"panel_human.png", Panel(kBlue)},
        {"panel_computer.png", Panel(kRed)},
        {"icon256.png", Icon(256)},
        {"icon128.png", Icon(128)},
        {"icon96.png", Icon(96)},
        {"icon64.png", Icon(64)},
        {"icon48.png", Icon(48)},
        {"icon32.png", Icon(32)},
        {"icon16.png", Icon(16)},
    };
}

}  // namespace kelmora::make_pictures
