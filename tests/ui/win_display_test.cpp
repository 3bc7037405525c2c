// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The win display on its own: faces over the cells of the shown board's win, and the teasing driven
// by a scripted random source.

#include <gtest/gtest.h>
#include <QTimer>
#include <vector>

#include "scripted_random.h"
#include "ui/board/board_geometry.h"
#include "ui/board/shown_board.h"
#include "ui/board/win_display.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

class WinDisplayTest : public ::testing::Test {
  protected:
    WinDisplayTest() {
        board.SetSurfaceSize({360, 400});
        shownBoard.Cleared(8, 6);
    }

    QImage FaceAt(Int16 code) const {
        const QPoint at = FacePosition(code);
        return board.Image().copy(at.x(), at.y(), 25, 25);
    }

    // The faces the codes show now: 1 smiling, 2 tongue out, 3 the human's, 0 none of them.
    std::vector<int> FacesShown(const std::vector<Int16>& codes) const {
        std::vector<int> shown;
        for (Int16 code : codes) {
            const QImage face = FaceAt(code);
            shown.push_back(face == faces.Smile1.DesignImage()   ? 1
                            : face == faces.Smile2.DesignImage() ? 2
                            : face == faces.Smile3.DesignImage() ? 3
                                                                 : 0);
        }
        return shown;
    }

    const FacePictures faces = FacePicturesOf(LoadPictures());
    PictureSurface board{QColor(Qt::white)};
    ShownBoard shownBoard;
    testing::ScriptedRandom random;
    WinDisplay win{faces, board, shownBoard, random};
};

TEST_F(WinDisplayTest, DrawsNothingUntilTheBoardIsWon) {
    const std::vector<Int16> codes{40, 41, 42, 43};
    shownBoard.DropStepDrawn(LandingStep(kHuman, 0, 0, 6));
    shownBoard.MarkerDrawn(3, kComputer);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(win.TmrSmile().isActive());
}

TEST_F(WinDisplayTest, HumanFacesCoverTheCellsAndNothingTeases) {
    // The bottom row's columns 0 to 3 of the default board.
    const std::vector<Int16> codes{40, 41, 42, 43};
    shownBoard.Won(kHuman, codes);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(FacePosition(40), QPoint(5, 225));
    EXPECT_EQ(FacePosition(43), QPoint(113, 225));
    EXPECT_FALSE(win.TmrSmile().isActive());
}

TEST_F(WinDisplayTest, FacesOfATenRowBoardReachFromY45ToY369) {
    const std::vector<Int16> codes{CellCode(0, 9, 10), CellCode(0, 0, 10)};
    EXPECT_EQ(FacePosition(codes[0]), QPoint(5, 45));
    EXPECT_EQ(FacePosition(codes[1]), QPoint(5, 369));
    shownBoard.Cleared(8, 10);
    shownBoard.Won(kHuman, codes);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{3, 3}));
}

// A tick with every face smiling takes r1 and shows a tongue when Int(10 * r1) < 4, on the entry
// Int(count * r2); the next tick always puts it back and draws nothing at random.
TEST_F(WinDisplayTest, TongueComesOutForOneTickOnTheEntryTheRandomValuesChoose) {
    const std::vector<Int16> codes{67, 77, 87, 97};
    shownBoard.Won(kComputer, codes);

    random.Queue({0.4});  // Int(4.0) = 4: no tongue
    win.TmrSmileTimer();
    EXPECT_FALSE(win.SmileOn());
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{1, 1, 1, 1}));

    random.Queue({0.39, 0.5});  // a tongue on entry Int(4 * 0.5) = 2
    win.TmrSmileTimer();
    EXPECT_TRUE(win.SmileOn());
    EXPECT_EQ(win.SmileIndex(), 2);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{1, 1, 2, 1}));

    const int draws = random.draws;
    win.TmrSmileTimer();  // back in, whatever the random values would say
    EXPECT_EQ(random.draws, draws);
    EXPECT_FALSE(win.SmileOn());
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{1, 1, 1, 1}));

    random.Queue({0.0, 0.999});  // the last entry
    win.TmrSmileTimer();
    EXPECT_EQ(win.SmileIndex(), 3);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{1, 1, 1, 2}));
}

// A line of five won with 4 recorded as two windows: the three middle cells are entered twice and
// are chosen by twice as many random values.
TEST_F(WinDisplayTest, TeasingPicksAmongEntriesSoDoubleEntriesComeTwiceAsOften) {
    const std::vector<Int16> entries{40, 41, 42, 43, 41, 42, 43, 44};
    shownBoard.Won(kComputer, entries);
    const std::vector<Int16> cells{40, 41, 42, 43, 44};
    EXPECT_EQ(FacesShown(cells), (std::vector<int>{1, 1, 1, 1, 1}));

    random.Queue({0.0, 4.5 / 8});  // entry 4: cell 41 a second time
    win.TmrSmileTimer();
    EXPECT_EQ(win.SmileIndex(), 4);
    EXPECT_EQ(FacesShown(cells), (std::vector<int>{1, 2, 1, 1, 1}));
}

TEST_F(WinDisplayTest, StopEndsTheTeasingAndLeavesTheFaces) {
    const std::vector<Int16> codes{67, 77, 87, 97};
    shownBoard.Won(kComputer, codes);
    random.Queue({0.0, 0.0});
    win.TmrSmileTimer();
    ASSERT_TRUE(win.SmileOn());

    win.StopWinDisplay();
    EXPECT_FALSE(win.SmileOn());
    EXPECT_FALSE(win.TmrSmile().isActive());
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{2, 1, 1, 1}));

    // The next win starts with smiling faces only.
    shownBoard.Won(kComputer, codes);
    EXPECT_EQ(FacesShown(codes), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(win.SmileOn());
}

}  // namespace
}  // namespace kelmora::window_tests
