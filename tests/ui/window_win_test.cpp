// The faces over a winning line, and the teasing of the computer's faces.

#include <gtest/gtest.h>
#include <QAction>
#include <set>

#include "board_geometry.h"
#include "picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

class WinDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        window.Load();
        window.Flow().StarterChosen(StartPanel::Human);
    }

    // Puts pieces into a column as if they had been dropped there at the top speed.
    void Place(int column, std::initializer_list<Int16> pieces) {
        GameState& state = window.State();
        for (Int16 piece : pieces) {
            const int row = state.ColHeight[column];
            state.Board[column][row] = piece;
            state.ColHeight[column] = static_cast<Int16>(row + 1);
            window.DrawDropStep(piece, static_cast<Int16>(column),
                                static_cast<Int16>(column * 36 + 5),
                                static_cast<Int16>((settings.Rows - row) * 36 + 5), true);
        }
    }

    QImage FaceAt(QPoint at) { return window.PicVeld()->Image().copy(at.x(), at.y(), 25, 25); }

    // The board as the state says, with the given face over each of the squares.
    QImage BoardWithFaces(const std::vector<QPoint>& squares, const QImage& face) {
        QImage expected = ExpectedBoard(window.State(), settings);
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
        Place(7, {kHuman, kHuman, kComputer, kComputer, kComputer});
        window.Flow().PointerPressed(ColumnMiddle(0));
        TickUntilStill(window);
    }

    Settings settings;
    FrmMain window{settings, LoadPictures()};
    const std::vector<QPoint> columnSeven{{257, 153}, {257, 117}, {257, 81}, {257, 45}};
};

TEST_F(WinDisplay, HumanLineInTheBottomRowGetsBlueFacesAndNoTeasing) {
    Place(0, {kHuman});
    Place(1, {kHuman});
    Place(2, {kHuman});
    window.Flow().PointerPressed(ColumnMiddle(3));
    TickUntilStill(window);

    const std::vector<QPoint> bottomRow{{5, 225}, {41, 225}, {77, 225}, {113, 225}};
    const QImage& face = window.GamePictures().Smile3;
    EXPECT_EQ(face.pixel(12, 3) | 0xff000000u, kBlue);
    EXPECT_TRUE(SameImage(VisibleBoard(window), BoardWithFaces(bottomRow, face)));
    EXPECT_FALSE(window.TmrSmile().isActive());
    EXPECT_FALSE(window.TmrBounce().isActive());
}

TEST_F(WinDisplay, ComputerLineInColumnSevenGetsRedFacesAndStartsTeasing) {
    LetTheComputerWinInColumnSeven();

    const QImage& face = window.GamePictures().Smile1;
    EXPECT_EQ(face.pixel(12, 3) | 0xff000000u, kRed);
    EXPECT_TRUE(SameImage(VisibleBoard(window), BoardWithFaces(columnSeven, face)));
    EXPECT_TRUE(window.TmrSmile().isActive());
    EXPECT_EQ(window.TmrSmile().interval(), 750);
    EXPECT_EQ(window.SmileOn, kFalse);
}

TEST_F(WinDisplay, FacesOfATenRowBoardReachFromY45ToY369) {
    ActivateWithBoardSize(window, 10, 8);
    window.Flow().StarterChosen(StartPanel::Human);
    GameState& state = window.State();
    state.WinCells[0] = CellCode(0, 9, 10);  // top row
    state.WinCells[1] = CellCode(0, 0, 10);  // bottom row
    state.WinCount = 2;
    window.ShowWin(kHuman);
    EXPECT_TRUE(SameImage(VisibleBoard(window),
                          BoardWithFaces({{5, 45}, {5, 369}}, window.GamePictures().Smile3)));
}

TEST_F(WinDisplay, TongueShowsOnOneFaceForOneTickInFourTicksOfTen) {
    LetTheComputerWinInColumnSeven();
    const Pictures& pictures = window.GamePictures();
    const GameState& state = window.State();

    int chances = 0;  // ticks that started with every face smiling
    int tongues = 0;
    std::set<int> teasingFaces;
    for (int tick = 0; tick < 1000; ++tick) {
        const bool tongueBefore = window.SmileOn != kFalse;
        window.TmrSmileTimer();
        if (tongueBefore) {
            ASSERT_EQ(window.SmileOn, kFalse) << "tick " << tick;
        } else {
            ++chances;
        }
        const QPoint tongueAt = FacePosition(state.WinCells[window.SmileIndex]);
        for (QPoint at : columnSeven) {
            const bool tongueHere = window.SmileOn != kFalse && at == tongueAt;
            ASSERT_TRUE(SameImage(FaceAt(at), tongueHere ? pictures.Smile2 : pictures.Smile1))
                << "tick " << tick << ", face at y " << at.y();
        }
        if (window.SmileOn != kFalse) {
            ++tongues;
            teasingFaces.insert(tongueAt.y());
        }
    }
    // The generator is not seeded from the clock when the human begins, so this is repeatable.
    EXPECT_NEAR(static_cast<double>(tongues) / chances, 0.4, 0.06);
    EXPECT_EQ(teasingFaces.size(), columnSeven.size());
}

TEST_F(WinDisplay, NewGameEndsTheTeasing) {
    LetTheComputerWinInColumnSeven();
    for (int tick = 0; tick < 60 && window.SmileOn == kFalse; ++tick) window.TmrSmileTimer();
    ASSERT_NE(window.SmileOn, kFalse);

    window.findChild<QAction*>(QStringLiteral("MnuNew"))->trigger();
    EXPECT_EQ(window.SmileOn, kFalse);
    EXPECT_FALSE(window.TmrSmile().isActive());
    EXPECT_TRUE(SameImage(VisibleBoard(window), ExpectedBoard(window.State(), settings)));
}

}  // namespace
}  // namespace kelmora::window_tests
