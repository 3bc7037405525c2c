// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/frame_composer.h"
#include "picture_tables.h"
#include "ui/drawing/pictures.h"

#include <gtest/gtest.h>
#include <string>

namespace kelmora {
namespace {

using namespace picture_tests;

const QRgb kDiscColour[2] = {kBlue, kRed};

// A strip is 25 x 61: the upper hole's square in rows 0 to 24, the lower one's in rows 36 to 60.
bool InHole(int x, int y) {
    return OnStandardDisc(x, y) || (y >= 36 && OnStandardDisc(x, y - 36));
}

// Frame f has the disc's 25 x 25 square with its top row at row f.
bool UnderSquare(int f, int y) {
    return y >= f && y < f + 25;
}
bool UnderDisc(int f, int x, int y) {
    return UnderSquare(f, y) && OnStandardDisc(x, y - f);
}

class ComposeFramesTest : public ::testing::Test {
  protected:
    const Pictures pictures_ = LoadPictures();
    const FrameStrips strips_ = ComposeFrames(pictures_.Mask, pictures_.Sprite, pictures_.Symbol);

    QImage Frame(int p, int f) const { return strips_.ImageList1[p].Item(f).DesignImage(); }
};

TEST_F(ComposeFramesTest, EachPlayerHas36FramesOf25By61) {
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(strips_.ImageList1[p].Count(), 36) << "player " << p;
        for (int f = 1; f <= 36; ++f) {
            EXPECT_EQ(Frame(p, f).size(), QSize(25, 61)) << "player " << p << " frame " << f;
        }
    }
}

// Every pixel of all 72 frames ends as the composition of mask, piece and face gives it.
TEST_F(ComposeFramesTest, EveryPixelOfEveryFrameFollowsTheComposition) {
    enum Row { kHoleUnderDisc, kHoleUnderSquareOutsideDisc, kHoleOutsideSquare, kOutsideHoles };
    const char* const rowNames[] = {"in a hole under the disc", "in a hole under the square",
                                    "in a hole outside the square", "outside the holes"};
    int seen[4] = {};
    for (int p = 0; p < 2; ++p) {
        for (int f = 1; f <= 36; ++f) {
            const QImage frame = Frame(p, f);
            int wrong = 0;
            for (int y = 0; y < 61; ++y) {
                for (int x = 0; x < 25; ++x) {
                    const Row row = !InHole(x, y)        ? kOutsideHoles
                                    : UnderDisc(f, x, y) ? kHoleUnderDisc
                                    : UnderSquare(f, y)  ? kHoleUnderSquareOutsideDisc
                                                         : kHoleOutsideSquare;
                    const QRgb expected = row == kHoleUnderDisc  ? kDiscColour[p]
                                          : row == kOutsideHoles ? kGreen
                                                                 : kWhite;
                    ++seen[row];
                    if (frame.pixel(x, y) != expected && ++wrong <= 3)
                        ADD_FAILURE() << "player " << p << " frame " << f << " (" << x << ", " << y
                                      << ") " << rowNames[row];
                }
            }
        }
    }
    for (int row = 0; row < 4; ++row) EXPECT_GT(seen[row], 0) << rowNames[row];
}

// The piece is combined by bitwise AND from its row 3 on and the face by bitwise OR, whatever the
// colours: pictures of unusual colours show each channel's bits and which row of the piece lands
// where.
TEST(ComposeFrames, AndsThePieceFromItsRow3AndOrsTheFace) {
    const QImage mask = Filled(25, 61, qRgb(0xF0, 0x0F, 0xFF));
    const QImage sprite = Filled(25, 61, qRgb(0x01, 0x40, 0x00));
    QImage symbol[2] = {QImage(25, 28, QImage::Format_RGB32), QImage(25, 28, QImage::Format_RGB32)};
    for (int p = 0; p < 2; ++p)
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 25; ++x)
                symbol[p].setPixel(x, y, qRgb(p == 0 ? 0x3C : 0xC3, x * 10, y * 9));

    const FrameStrips strips = ComposeFrames(mask, sprite, symbol);

    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(strips.ImageList1[p].Count(), 36);
        for (int f = 1; f <= 36; ++f) {
            QImage expected = Filled(25, 61, 0);
            for (int y = 0; y < 61; ++y) {
                for (int x = 0; x < 25; ++x) {
                    const QRgb piece = UnderSquare(f, y) ? symbol[p].pixel(x, y - f + 3) : kWhite;
                    expected.setPixel(x, y, (mask.pixel(x, y) & piece) | sprite.pixel(x, y));
                }
            }
            EXPECT_TRUE(SameImage(
                strips.ImageList1[p].Item(f).DesignImage().convertToFormat(QImage::Format_RGB32),
                expected))
                << "player " << p << " frame " << f;
        }
    }
}

}  // namespace
}  // namespace kelmora
