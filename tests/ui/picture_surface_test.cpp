// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/picture_surface.h"
#include "picture_tables.h"
#include "ui/drawing/scalable_picture.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace kelmora {
namespace {

using namespace picture_tests;

// A 30 x 20 picture whose pixels take the colours first, first + 1, ... in turn, count of them.
QImage PictureOfColours(int first, int count) {
    QImage picture(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int n = first + (y * picture.width() + x) % count;
            picture.setPixel(x, y, qRgb(n % 256, n / 256 * 40, 90));
        }
    }
    return picture;
}

struct Drawing {
    QPoint at;
    int firstColour;
    int colours;
};

struct SurfaceCase {
    const char* name;
    std::vector<Drawing> drawings;
};

// The surface keeps few colours a byte a pixel; the last case brings more than its table holds.
const SurfaceCase kSurfaceCases[] = {
    {"FewColours", {{{0, 0}, 0, 4}, {{20, 10}, 2, 5}}},
    {"OverTheEdges", {{{-10, -5}, 0, 6}, {{25, 35}, 6, 6}}},
    {"MoreColoursThanATableHolds", {{{0, 0}, 0, 200}, {{10, 20}, 200, 100}, {{5, 5}, 0, 3}}},
};

class Surface : public ::testing::TestWithParam<SurfaceCase> {};

// Whatever colours are drawn, the surface keeps and shows each pixel of the last picture drawn
// over it, and the back colour elsewhere; growing the surface keeps what was drawn.
TEST_P(Surface, KeepsAndShowsEveryPixelDrawn) {
    PictureSurface surface{QColor(kGrey)};
    surface.SetSurfaceSize({40, 45});
    QImage expected(40, 45, QImage::Format_RGB32);
    expected.fill(kGrey);
    QPainter painter(&expected);
    for (const Drawing& drawing : GetParam().drawings) {
        const QImage picture = PictureOfColours(drawing.firstColour, drawing.colours);
        surface.PaintPicture(ScalablePicture(picture), drawing.at.x(), drawing.at.y());
        painter.drawImage(drawing.at, picture);
    }
    painter.end();
    EXPECT_TRUE(SameImage(surface.Image(), expected));
    EXPECT_TRUE(
        SameImage(surface.grab().toImage().convertToFormat(QImage::Format_RGB32), expected));

    surface.SetSurfaceSize({50, 50});
    QImage grown(50, 50, QImage::Format_RGB32);
    grown.fill(kGrey);
    QPainter(&grown).drawImage(0, 0, expected);
    EXPECT_TRUE(SameImage(surface.Image(), grown));

    surface.Cls();
    grown.fill(kGrey);
    EXPECT_TRUE(SameImage(surface.Image(), grown));
}

INSTANTIATE_TEST_SUITE_P(PictureSurface, Surface, ::testing::ValuesIn(kSurfaceCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelmora
