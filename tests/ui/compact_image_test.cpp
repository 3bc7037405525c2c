// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/compact_image.h"
#include "picture_tables.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/scalable_picture.h"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

using namespace picture_tests;

// A 25 x 61 picture (an animation frame's size) of the given number of colours, each pixel
// taking one of them in turn.
QImage PictureOfColours(int colours) {
    QImage picture(25, 61, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int n = (y * picture.width() + x) % colours;
            picture.setPixel(x, y, qRgb(n % 7 * 36, n / 7 % 7 * 36, n / 49 * 36));
        }
    }
    return picture;
}

struct ColourCase {
    const char* name;
    int colours;
    QImage::Format kept;
};

const ColourCase kColourCases[] = {
    {"OneColour", 1, QImage::Format_Indexed8},
    {"AsFewAsAFrameHas", 5, QImage::Format_Indexed8},
    {"AsManyAsATableHolds", 256, QImage::Format_Indexed8},
    {"OneMoreThanATableHolds", 257, QImage::Format_RGB32},
};

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, KeepsEveryPixelWhateverIsDrawnOnThePictureAfter) {
    QImage picture = PictureOfColours(GetParam().colours);
    const QImage original = picture.copy();

    const QImage compact = CompactImage(picture);
    EXPECT_EQ(compact.format(), GetParam().kept);
    EXPECT_TRUE(SameImage(compact.convertToFormat(QImage::Format_RGB32), original));

    // Drawing on the picture afterwards leaves the compact one as it was.
    picture.fill(qRgb(1, 2, 3));
    EXPECT_TRUE(SameImage(compact.convertToFormat(QImage::Format_RGB32), original));
}

INSTANTIATE_TEST_SUITE_P(CompactImage, Colours, ::testing::ValuesIn(kColourCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A surface copies a compact picture through its colour table: the same pixels as the picture it
// was made from, also where the picture hangs over the surface's edges.
TEST(CompactImage, PaintsOnASurfaceAsThePictureItWasMadeFrom) {
    const QImage picture = PictureOfColours(6);
    const auto noGeometry = [](double, double) { return kWhite; };
    const ScalablePicture full(picture, noGeometry);
    const ScalablePicture compact(CompactImage(picture), noGeometry);
    ASSERT_EQ(compact.DesignImage().format(), QImage::Format_Indexed8);

    for (const QPoint at : {QPoint(10, 5), QPoint(-7, -20), QPoint(30, 40)}) {
        PictureSurface fromFull{QColor(kGrey)};
        PictureSurface fromCompact{QColor(kGrey)};
        for (PictureSurface* surface : {&fromFull, &fromCompact}) surface->SetSurfaceSize({40, 60});
        fromFull.PaintPicture(full, at.x(), at.y());
        fromCompact.PaintPicture(compact, at.x(), at.y());
        EXPECT_TRUE(SameImage(fromCompact.Image(), fromFull.Image()))
            << "at (" << at.x() << ", " << at.y() << ")";
    }
}

}  // namespace
}  // namespace kelmora
