// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces over a winning line as the game ends in the main window, the start of the computer's
// teasing, and its end by a new game.

#include <gtest/gtest.h>
#include <QAction>
#include <vector>

#include "scripted_random.h"
#include "ui/board/board_geometry.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

class WindowWin : public ::testing::Test {
  protected:
    void SetUp() override {
        window.Load();
        FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
    }

    // The board as the state says, with the given face over each of the squares.
    QImage BoardWithFaces(const std::vector<QPoint>& squares, const QImage& face) {
        QImage expected = ExpectedBoard(FrmMainTestAccess::State(window), settings);
        for (QPoint at : squares) {
            for (int y = 0; y < 25; ++y) {
                for (int x = 0; x < 25; ++x) {
                    expected.setPixel(at.x() + x, at.y() - 40 + y, face.pixel(x, y));
                }
            }
        }
        return expected;
    }

    // The computer lines up column 7 from row 2 to row 5 on the default board.
    void LetTheComputerWinInColumnSeven() {
        Place(window, 7, {kHuman, kHuman, kComputer, kComputer, kComputer});
        FrmMainTestAccess::Flow(window).PointerPressed(ColumnMiddle(0));
        TickUntilStill(window);
    }

    Settings settings;
    testing::ScriptedRandom random;
    FrmMain window{settings, LoadPictures(), random};
    const std::vector<QPoint> columnSeven{{257, 153}, {257, 117}, {257, 81}, {257, 45}};
};

TEST_F(WindowWin, HumanLineInTheBottomRowGetsBlueFacesAndNoTeasing) {
    Place(window, 0, {kHuman});
    Place(window, 1, {kHuman});
    Place(window, 2, {kHuman});
    FrmMainTestAccess::Flow(window).PointerPressed(ColumnMiddle(3));
    TickUntilStill(window);

    const std::vector<QPoint> bottomRow{{5, 225}, {41, 225}, {77, 225}, {113, 225}};
    const QImage& face = FrmMainTestAccess::Win(window).Faces().Smile3.DesignImage();
    EXPECT_EQ(face.pixel(12, 3) | 0xff000000u, kBlue);
    EXPECT_TRUE(SameImage(VisibleBoard(window), BoardWithFaces(bottomRow, face)));
    EXPECT_FALSE(FrmMainTestAccess::Win(window).TmrSmile().isActive());
    EXPECT_FALSE(FrmMainTestAccess::TmrBounce(window).isActive());
}

// The faces smile until the teasing timer's first tick, which alone draws at random.
TEST_F(WindowWin, ComputerLineInColumnSevenGetsRedFacesAndStartsTeasingEvery750Ms) {
    LetTheComputerWinInColumnSeven();

    const QImage& face = FrmMainTestAccess::Win(window).Faces().Smile1.DesignImage();
    EXPECT_EQ(face.pixel(12, 3) | 0xff000000u, kRed);
    EXPECT_TRUE(SameImage(VisibleBoard(window), BoardWithFaces(columnSeven, face)));
    EXPECT_TRUE(FrmMainTestAccess::Win(window).TmrSmile().isActive());
    EXPECT_EQ(FrmMainTestAccess::Win(window).TmrSmile().interval(), 750);
    EXPECT_FALSE(FrmMainTestAccess::Win(window).SmileOn());
    EXPECT_EQ(random.draws, 0);
}

TEST_F(WindowWin, NewGameEndsTheTeasing) {
    LetTheComputerWinInColumnSeven();
    random.Queue({0.0, 0.0});  // a tongue out on the first face
    FrmMainTestAccess::Win(window).TmrSmileTimer();
    ASSERT_TRUE(FrmMainTestAccess::Win(window).SmileOn());

    window.findChild<QAction*>(QStringLiteral("MnuNew"))->trigger();
    EXPECT_FALSE(FrmMainTestAccess::Win(window).SmileOn());
    EXPECT_FALSE(FrmMainTestAccess::Win(window).TmrSmile().isActive());
    EXPECT_TRUE(
        SameImage(VisibleBoard(window), ExpectedBoard(FrmMainTestAccess::State(window), settings)));
}

}  // namespace
}  // namespace kelmora::window_tests
