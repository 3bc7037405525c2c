// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the main window and the pixel geometry of the band and the board surface.

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <string>

#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// Checks at exact pixel positions where the band, board surface and status bar lie in a default
// window, and what they show. A loaded window is driven through its flow or by mouse events, and
// its images are compared with ones computed here. PointerColumn reuses the fixture for the edges
// between columns. The numbers fit cells of 36 pixels: 8 columns make 288, and 6 rows under the
// 40-pixel band make 256.
class WindowGeometry : public ::testing::Test {
  protected:
    void SetUp() override { window.Load(); }

    // Computes the expected band without the view: the 25 by 25 disc starts 5 pixels into its
    // 36-pixel column, so column 7 covers x 257 to 281 of 288.
    QImage BandWithMarker(int column, QRgb colour) {
        QImage band(288, 40, QImage::Format_RGB32);
        band.fill(kWhite);
        const QImage disc = DiscSquare(colour, kWhite);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x)
                band.setPixel(column * 36 + 5 + x, 11 + y, disc.pixel(x, y));
        }
        return band;
    }

    Settings settings;
    ClockSeededRandom random;
    // Must stay below settings and random: members are built in order and destroyed in reverse, so
    // both exist for the window's whole life.
    FrmMain window{settings, LoadPictures(), random};
};

TEST_F(WindowGeometry, DefaultBoardFillsTheDesignClientArea) {
    EXPECT_EQ(FrmMainTestAccess::View(window).PicTop()->geometry(), QRect(0, 0, 288, 40));
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->geometry(), QRect(0, 0, 288, 256));
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->geometry(), QRect(0, 256, 288, 19));
    EXPECT_EQ(window.centralWidget()->size(), QSize(288, 275));
    // The band lies over the board surface's top rows.
    EXPECT_EQ(window.centralWidget()->childAt(100, 20), FrmMainTestAccess::View(window).PicTop());
    EXPECT_EQ(window.centralWidget()->childAt(100, 60), FrmMainTestAccess::View(window).PicVeld());
    // Fixed size.
    window.adjustSize();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    EXPECT_TRUE(
        SameImage(VisibleBoard(window), ExpectedBoard(FrmMainTestAccess::State(window), settings)));
    EXPECT_TRUE(AllOneColour(FrmMainTestAccess::View(window).PicTop()->Image(), kWhite));
}

TEST_F(WindowGeometry, CornerHolesLieFivePixelsIntoTheirCells) {
    const QImage hole = DiscSquare(kWhite, kGreen);
    const QImage& board = FrmMainTestAccess::View(window).PicVeld()->Image();
    // Row 0 is the bottom row: its cell starts at y 40 + 5 * 36 = 220, so the hole starts at 225.
    // Row 5 starts right under the band at y 40.
    EXPECT_TRUE(SameImage(board.copy(5, 225, 25, 25), hole));   // cell (0, 0)
    EXPECT_TRUE(SameImage(board.copy(257, 45, 25, 25), hole));  // cell (7, 5)
    // The margins beside and above the holes must be plain green, so a disc drawn too large or too
    // early is noticed.
    EXPECT_TRUE(AllOneColour(board, kGreen, QRect(0, 220, 5, 36)));
    EXPECT_TRUE(AllOneColour(board, kGreen, QRect(252, 40, 36, 5)));
}

TEST_F(WindowGeometry, MarkerOverColumnThreeCoversItsDiscSpan) {
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
    // Choosing the human already puts the marker over column 0, before the pointer moves.
    EXPECT_TRUE(
        SameImage(FrmMainTestAccess::View(window).PicTop()->Image(), BandWithMarker(0, kBlue)));
    FrmMainTestAccess::Flow(window).PointerMoved(ColumnMiddle(3));
    // Disc at x 113..137, y 11..35.
    EXPECT_TRUE(
        SameImage(FrmMainTestAccess::View(window).PicTop()->Image(), BandWithMarker(3, kBlue)));
}

struct PointerCase {
    double x;
    int column;
};

class PointerColumn : public WindowGeometry, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerColumn, PointerOverTheBandChoosesTheColumnUnderIt) {
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
    // Column 4 is none of the expected results, so the event itself has to move the marker;
    // otherwise the case for column 0 could pass on the starting position.
    FrmMainTestAccess::Flow(window).PointerMoved(ColumnMiddle(4));
    QMouseEvent move(QEvent::MouseMove, QPointF(GetParam().x, 20), QPointF(GetParam().x, 20),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(FrmMainTestAccess::View(window).PicTop(), &move);
    EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, GetParam().column);
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(window).PicTop()->Image(),
                          BandWithMarker(GetParam().column, kBlue)));
}

// 35 and 36 lie on the two sides of the first column edge, and 287 is the band's last pixel.
INSTANTIATE_TEST_SUITE_P(Edges, PointerColumn,
                         ::testing::Values(PointerCase{35, 0}, PointerCase{36, 1},
                                           PointerCase{287, 7}),
                         [](const auto& test) {
                             return "X" + std::to_string(static_cast<int>(test.param.x)) +
                                    "Column" + std::to_string(test.param.column);
                         });

}  // namespace
}  // namespace kelmora::window_tests
