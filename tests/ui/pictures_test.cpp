// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/pictures.h"
#include "picture_tables.h"

#include <gtest/gtest.h>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kelmora {
namespace {

using namespace picture_tests;

// Single pixels and runs of a row that a face's features cover: row y, columns x0 to x1.
struct Run {
    int y;
    int x0;
    int x1;
};

// The white features of the faces.
const std::vector<Run> kSmileEyes = {{9, 7, 8}, {10, 7, 8}, {9, 16, 17}, {10, 16, 17}};
const std::vector<Run> kTongueOutEyes = {{8, 7, 8},   {9, 7, 8},   {10, 7, 8},
                                         {8, 16, 17}, {9, 16, 17}, {10, 16, 17}};
const std::vector<Run> kSmileMouthRow15 = {{15, 7, 7}, {15, 17, 17}};
const std::vector<Run> kTongueOutMouthRow15 = {{15, 6, 7}, {15, 17, 18}};
const std::vector<Run> kMouthRows16To18 = {
    {16, 7, 8}, {16, 16, 17}, {17, 8, 10}, {17, 14, 16}, {18, 10, 14}};
const std::vector<Run> kTongueOutline = {{19, 10, 10}, {19, 14, 14}, {20, 10, 11}, {20, 13, 14},
                                         {21, 11, 11}, {21, 13, 13}, {22, 11, 13}};

void PaintRuns(QImage& image, const std::vector<Run>& runs, QRgb colour) {
    for (const Run& run : runs)
        for (int x = run.x0; x <= run.x1; ++x) image.setPixel(x, run.y, colour);
}

QImage ExpectedSymbol(QRgb colour) {
    QImage image = Filled(25, 28, kWhite);
    PaintStandardDisc(image, 0, 3, colour);
    return image;
}

QImage ExpectedMatrix() {
    QImage image = Filled(36, 36, kGreen);
    PaintStandardDisc(image, 5, 5, kWhite);
    return image;
}

QImage ExpectedStrip(QRgb background, QRgb discs) {
    QImage image = Filled(25, 61, background);
    PaintStandardDisc(image, 0, 0, discs);
    PaintStandardDisc(image, 0, 36, discs);
    return image;
}

QImage ExpectedFace(QRgb colour, bool tongueOut) {
    QImage image = Filled(25, 25, kGreen);
    PaintStandardDisc(image, 0, 0, colour);
    PaintRuns(image, tongueOut ? kTongueOutEyes : kSmileEyes, kWhite);
    PaintRuns(image, tongueOut ? kTongueOutMouthRow15 : kSmileMouthRow15, kWhite);
    PaintRuns(image, kMouthRows16To18, kWhite);
    if (tongueOut) PaintRuns(image, kTongueOutline, kWhite);
    return image;
}

QImage ExpectedPanel(QRgb colour) {
    QImage image = Filled(16, 16, kGrey);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (OnPanelDisc(x, y)) image.setPixel(x, y, colour);
    return image;
}

// The icon's board, bottom row first: h the human's piece (blue), c the computer's (red), . empty.
const char* const kIconBoard[4] = {"hhc.", "cc..", ".h..", "...."};

// The icon is a green board of square cells with a round hole at (1, 1) of each cell, a piece
// filling its hole:
//   32 x 32: 4 x 4 cells of 8 pixels; the hole 6 pixels, rows x 1-4, four rows x 0-5, x 1-4.
//   16 x 16: the lower left 3 x 3 cells, of 5 pixels; the hole 4 pixels, rows x 1-2, two rows
//            x 0-3, x 1-2; green along the right and bottom edges (x 15, y 15).
QImage ExpectedIcon(int size) {
    const int cells = size == 32 ? 4 : 3;
    const int cell = size == 32 ? 8 : 5;
    const int hole = size == 32 ? 6 : 4;
    QImage image = Filled(size, size, kGreen);
    for (int row = 0; row < cells; ++row) {  // from the bottom
        for (int column = 0; column < cells; ++column) {
            const char piece = kIconBoard[row][column];
            const QRgb colour = piece == 'h' ? kBlue : piece == 'c' ? kRed : kWhite;
            const int left = column * cell + 1;
            const int top = (cells - 1 - row) * cell + 1;
            for (int y = 0; y < hole; ++y)
                for (int x = 0; x < hole; ++x) {
                    const bool corner = (x == 0 || x == hole - 1) && (y == 0 || y == hole - 1);
                    if (!corner) image.setPixel(left + x, top + y, colour);
                }
        }
    }
    return image;
}

// The larger icons show the whole 4 x 4 board of the 32 x 32 icon in cells of size / 4 pixels.
// Each hole is round: a pixel belongs to it when its centre lies within the hole's radius of the
// hole's centre, the hole of the given diameter starting inset pixels into its cell.
struct LargeIcon {
    int size;
    int inset;
    int diameter;
};

QImage ExpectedLargeIcon(const LargeIcon& icon) {
    const int cell = icon.size / 4;
    const double radius = icon.diameter / 2.0;
    QImage image = Filled(icon.size, icon.size, kGreen);
    for (int row = 0; row < 4; ++row) {  // from the bottom
        for (int column = 0; column < 4; ++column) {
            const char piece = kIconBoard[row][column];
            const QRgb colour = piece == 'h' ? kBlue : piece == 'c' ? kRed : kWhite;
            const double centreX = column * cell + icon.inset + radius;
            const double centreY = (3 - row) * cell + icon.inset + radius;
            for (int y = (3 - row) * cell; y < (4 - row) * cell; ++y)
                for (int x = column * cell; x < (column + 1) * cell; ++x) {
                    const double dx = x + 0.5 - centreX;
                    const double dy = y + 0.5 - centreY;
                    if (dx * dx + dy * dy <= radius * radius) image.setPixel(x, y, colour);
                }
        }
    }
    return image;
}

const LargeIcon kLargeIcons[] = {{48, 1, 10}, {64, 2, 12}, {96, 3, 18}, {128, 4, 24}, {256, 8, 48}};

// The icon drawn at a size: the icon draws whatever size it is asked for.
QImage IconAt(int size) {
    return ProgramIcon(8).pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32);
}

struct PictureCase {
    std::string name;
    std::function<QImage(const Pictures&)> loaded;
    std::function<QImage()> expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureMatchesItsTable : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureMatchesItsTable, PixelByPixel) {
    const Pictures pictures = LoadPictures();
    const QImage loaded = GetParam().loaded(pictures);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_TRUE(SameImage(loaded, GetParam().expected()));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureMatchesItsTable,
    ::testing::Values(
        PictureCase{"SymbolHuman", [](const Pictures& p) { return p.Symbol[0]; },
                    [] { return ExpectedSymbol(kBlue); }},
        PictureCase{"SymbolComputer", [](const Pictures& p) { return p.Symbol[1]; },
                    [] { return ExpectedSymbol(kRed); }},
        PictureCase{"Matrix", [](const Pictures& p) { return p.Matrix; }, ExpectedMatrix},
        PictureCase{"Mask", [](const Pictures& p) { return p.Mask; },
                    [] { return ExpectedStrip(kBlack, kWhite); }},
        PictureCase{"Sprite", [](const Pictures& p) { return p.Sprite; },
                    [] { return ExpectedStrip(kGreen, kBlack); }},
        PictureCase{"Smile1", [](const Pictures& p) { return p.Smile1; },
                    [] { return ExpectedFace(kRed, false); }},
        PictureCase{"Smile2", [](const Pictures& p) { return p.Smile2; },
                    [] { return ExpectedFace(kRed, true); }},
        PictureCase{"Smile3", [](const Pictures& p) { return p.Smile3; },
                    [] { return ExpectedFace(kBlue, false); }},
        PictureCase{"PanelHuman", [](const Pictures& p) { return p.PanelHuman; },
                    [] { return ExpectedPanel(kBlue); }},
        PictureCase{"PanelComputer", [](const Pictures& p) { return p.PanelComputer; },
                    [] { return ExpectedPanel(kRed); }},
        PictureCase{"Icon32",
                    [](const Pictures&) {
                        return ProgramIcon(1)
                            .pixmap(QSize(32, 32))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                    },
                    [] { return ExpectedIcon(32); }},
        PictureCase{"Icon16",
                    [](const Pictures&) {
                        return ProgramIcon(1)
                            .pixmap(QSize(16, 16))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                    },
                    [] { return ExpectedIcon(16); }}),
    [](const ::testing::TestParamInfo<PictureCase>& test) { return test.param.name; });

// The window system takes every size the window's icon offers, each asked for at the screen's
// device pixel ratio, and the start box asks for 32 x 32: on a screen of any ratio each size comes
// once, drawn for exactly its device pixels (16 x ratio and 32 x ratio, rounded) in the icon's four
// colours, not scaled from another size, its holes round and evenly laid out.
struct IconScreen {
    std::string name;
    double ratio;
    std::vector<int> pixels;
};

class IconOnAScreen : public ::testing::TestWithParam<IconScreen> {};

TEST_P(IconOnAScreen, OffersEachSizeOnceDrawnForItsDevicePixels) {
    const double ratio = GetParam().ratio;
    const QIcon icon = ProgramIcon(ratio);
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}}));
    std::vector<int> pixels;
    for (const QSize size : sizes) {
        const QPixmap pixmap = icon.pixmap(size, ratio);
        pixels.push_back(pixmap.width());
        EXPECT_EQ(pixmap.height(), pixmap.width());
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        EXPECT_EQ(colours, (std::set<QRgb>{kGreen, kWhite, kBlue, kRed})) << size.width();
        EXPECT_TRUE(MirrorSymmetric(image, [](QRgb colour) { return colour != kGreen; }))
            << size.width();
    }
    EXPECT_EQ(pixels, GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, IconOnAScreen,
    ::testing::Values(IconScreen{"Ratio1", 1.0, {16, 32}}, IconScreen{"Ratio1_25", 1.25, {20, 40}},
                      IconScreen{"Ratio1_5", 1.5, {24, 48}},
                      IconScreen{"Ratio1_75", 1.75, {28, 56}}, IconScreen{"Ratio2", 2.0, {32, 64}},
                      IconScreen{"Ratio3", 3.0, {48, 96}}),
    [](const ::testing::TestParamInfo<IconScreen>& screen) { return screen.param.name; });

class LargeIconMatchesTheBoard : public ::testing::TestWithParam<LargeIcon> {};

TEST_P(LargeIconMatchesTheBoard, PixelByPixel) {
    const QImage loaded = IconAt(GetParam().size);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_TRUE(SameImage(loaded, ExpectedLargeIcon(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Pictures, LargeIconMatchesTheBoard, ::testing::ValuesIn(kLargeIcons),
                         [](const ::testing::TestParamInfo<LargeIcon>& icon) {
                             return "Icon" + std::to_string(icon.param.size);
                         });

// The start box shows the 32 x 32 icon; on a finer screen it asks for the same logical size at
// the screen's device pixel ratio and gets the drawn picture of that many pixels, not a scaled one.
struct IconRatio {
    std::string name;
    double ratio;
    int pixels;
};

class IconAtDevicePixelRatio : public ::testing::TestWithParam<IconRatio> {};

TEST_P(IconAtDevicePixelRatio, IsTheDrawnPictureOfThatSize) {
    const QPixmap pixmap = ProgramIcon(GetParam().ratio).pixmap(QSize(32, 32), GetParam().ratio);
    EXPECT_EQ(pixmap.size(), QSize(GetParam().pixels, GetParam().pixels));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), GetParam().ratio);
    EXPECT_TRUE(SameImage(pixmap.toImage().convertToFormat(QImage::Format_RGB32),
                          IconAt(GetParam().pixels)));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, IconAtDevicePixelRatio,
    ::testing::Values(IconRatio{"Ratio1", 1.0, 32}, IconRatio{"Ratio1_5", 1.5, 48},
                      IconRatio{"Ratio2", 2.0, 64}, IconRatio{"Ratio3", 3.0, 96}),
    [](const ::testing::TestParamInfo<IconRatio>& ratio) { return ratio.param.name; });

}  // namespace
}  // namespace kelmora
