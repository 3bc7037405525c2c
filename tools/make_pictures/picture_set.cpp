#include "picture_set.h"

#include "shapes.h"

#include <array>

namespace kelmora::make_pictures {

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(192, 192, 192);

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

// The board of the window's icon, top row first: B the human's piece, R the computer's, . an
// empty hole.
const std::array<const char*, 4> kIconBoard = {"....", ".B..", "RR..", "BBR."};

// The icon is a green board of square cells, each with its hole at (1, 1) of the cell:
//   32 x 32: all 4 x 4 cells, 8 pixels each, 6-pixel holes (two green pixels between holes);
//   16 x 16: the lower left 3 x 3 cells, 5 pixels each, 4-pixel holes (one green pixel between
//            holes), and one green pixel along the right and the bottom edge.
// Both keep a one-pixel green border around the holes. A piece fills its hole.
QImage Icon(int size) {
    const bool large = size == 32;
    const int cells = large ? 4 : 3;
    const int cellSize = large ? 8 : 5;
    const std::vector<Span> hole = large ? IconHole32() : IconHole16();
    QImage image = Filled(size, size, kGreen);
    for (int row = 0; row < cells; ++row) {  // from the top of the picture
        const char* boardRow = kIconBoard[static_cast<std::size_t>(4 - cells + row)];
        for (int column = 0; column < cells; ++column) {
            const char cell = boardRow[column];
            const QRgb colour = cell == 'B' ? kBlue : cell == 'R' ? kRed : kWhite;
            Paint(image, hole, column * cellSize + 1, row * cellSize + 1, colour);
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
        {"icon32.png", Icon(32)},
        {"icon16.png", Icon(16)},
    };
}

}  // namespace kelmora::make_pictures
