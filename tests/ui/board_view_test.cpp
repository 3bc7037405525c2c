// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board view on its own: the load's release of the composition pictures, and the jump of the
// top speed, which redraws the empty cells above the landing row it is given.

#include <gtest/gtest.h>
#include <QWidget>

#include "ui/board/board_view.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

class BoardViewTest : public ::testing::Test {
  protected:
    BoardViewTest() {
        SetDefaultSettings(settings);
        view.ComposeFrames();
        view.DrawEmptyBoard();
    }

    Settings settings;
    QWidget client;
    BoardView view{settings, BoardPicturesOf(LoadPictures()), &client};
};

TEST_F(BoardViewTest, ReleaseDropsOnlyTheCompositionPictures) {
    view.ReleaseCompositionPictures();
    EXPECT_TRUE(BoardViewTestAccess::Pictures(view).Mask.isNull());
    EXPECT_TRUE(BoardViewTestAccess::Pictures(view).Sprite.isNull());
    EXPECT_FALSE(BoardViewTestAccess::Pictures(view).Symbol[0].IsNull());
    EXPECT_FALSE(BoardViewTestAccess::Pictures(view).Symbol[1].IsNull());
    EXPECT_FALSE(BoardViewTestAccess::Pictures(view).Matrix.IsNull());
    EXPECT_EQ(BoardViewTestAccess::Frames(view).ImageList1[0].Count(), 36);
    EXPECT_EQ(BoardViewTestAccess::Frames(view).ImageList1[1].Count(), 36);
}

// Pieces painted into every hole of column 4 stand for a drop whose picture was left behind; the
// jump into landing row h must leave the cells above h empty and draw the piece in h, whatever
// lies below.
TEST_F(BoardViewTest, JumpEmptiesEveryCellAboveTheLandingRow) {
    GameState state;
    ResetBoard(state);
    const ScalablePicture& piece = BoardViewTestAccess::Frames(view).ImageList1[kComputer].Item(36);
    for (Int16 landingRow = 0; landingRow < settings.Rows; ++landingRow) {
        SCOPED_TRACE(::testing::Message() << "landing row " << landingRow);
        view.DrawEmptyBoard();
        for (int row = 0; row < settings.Rows; ++row) {
            // Frame 36 at t puts the piece in the hole of the row (Rows - 1 - row from the top).
            view.PicVeld()->PaintPicture(piece, 4 * 36 + 5, (settings.Rows - 1 - row) * 36 + 9);
        }
        ResetBoard(state);
        for (int row = 0; row <= landingRow; ++row) state.Board[4][row] = kComputer;
        view.DrawDropStep(LandingStep(kComputer, 4, landingRow, settings.Rows));

        EXPECT_TRUE(SameImage(view.PicVeld()->Image().copy(0, 40, 288, 216),
                              ExpectedBoard(state, settings)));
        EXPECT_TRUE(AllOneColour(view.PicTop()->Image(), kWhite));
    }
}

}  // namespace
}  // namespace kelmora::window_tests
