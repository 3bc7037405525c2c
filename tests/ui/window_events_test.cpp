// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's events deliver to the game flow: pointer moves and presses over the
// band, clicks on the status panels, minimizing and restoring, and activation.

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <numeric>
#include <string>

#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// Events are sent to a real main window, and the outcome is read from its game state, band, status
// bar and bounce timer. A test has to choose a starter with ClickPanel before the band takes
// input. The base fixture only loads the window; tests about minimizing or activation also show
// it, because they depend on real window states. WindowActivation goes on to start a game, so that
// a later activation can be seen either to keep that game or to replace it.
class WindowEvents : public ::testing::Test {
  protected:
    void SetUp() override { window.Load(); }

    // Adds up the column heights. A piece counts from the moment its drop starts, not from its
    // landing, so one press gives 1 while the piece is still falling.
    int PiecesOnBoard() {
        const auto& heights = FrmMainTestAccess::State(window).ColHeight;
        return std::accumulate(heights.begin(), heights.end(), 0);
    }

    // The lookup goes by object name and needs an action called MnuOptions in the window.
    bool OptionsEnabled() {
        return window.findChild<QAction*>(QStringLiteral("MnuOptions"))->isEnabled();
    }

    Settings settings;
    ClockSeededRandom random;
    FrmMain window{settings, LoadPictures(), random};
};

TEST_F(WindowEvents, BandIgnoresThePointerUntilTheHumanIsToMove) {
    // Column 6 is neither the start column 0 nor the column 2 pointed at, so a move that got
    // through would show.
    FrmMainTestAccess::State(window).CurCol = 6;
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(2));
    SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(2), Qt::LeftButton);
    EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, 6);
    EXPECT_EQ(PiecesOnBoard(), 0);

    ClickPanel(window, 1);
    // The same move as before now takes effect, which shows that the game's state held it back
    // earlier and not a wrong position.
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(2));
    EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, 2);
}

class PressButton : public WindowEvents, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(PressButton, AnyButtonStartsADropAndTheFallingPieceTakesNoInput) {
    ClickPanel(window, 1);
    // No move comes first: the press alone selects column 4.
    SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(4), GetParam());
    // The state holds the piece in its final cell as soon as the drop starts, while the timer is
    // still animating the fall.
    EXPECT_EQ(FrmMainTestAccess::State(window).Board[4][0], kHuman);
    EXPECT_TRUE(FrmMainTestAccess::TmrBounce(window).isActive());
    EXPECT_FALSE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());

    // Column 1 differs from the falling piece's column 4, so an accepted move would change CurCol
    // and an accepted press would add a second piece.
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(1));
    SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(1), GetParam());
    EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, 4);
    EXPECT_EQ(PiecesOnBoard(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressButton,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
                         [](const auto& test) {
                             // GoogleTest needs a distinct name of letters, digits or underscores
                             // for each parameter.
                             return std::string(test.param == Qt::LeftButton    ? "Left"
                                                : test.param == Qt::RightButton ? "Right"
                                                                                : "Middle");
                         });

TEST_F(WindowEvents, ComputerPanelChoosesTheComputerOnceAndThenTakesNoClicks) {
    ClickPanel(window, 2);
    EXPECT_EQ(FrmMainTestAccess::State(window).Player, kComputer);
    EXPECT_EQ(PiecesOnBoard(), 1);  // StarterChosen ran once: one drop started
    EXPECT_FALSE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(1), PanelBevel::Raised);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(2), PanelBevel::Inset);
    EXPECT_FALSE(OptionsEnabled());

    ClickPanel(window, 2);
    // Had this click been taken, the human would have become the player.
    ClickPanel(window, 1);
    EXPECT_EQ(FrmMainTestAccess::State(window).Player, kComputer);
    EXPECT_EQ(PiecesOnBoard(), 1);
}

TEST_F(WindowEvents, HumanPanelGivesTheHumanTheBandWithTheMarkerOverColumnZero) {
    ClickPanel(window, 1);
    EXPECT_EQ(FrmMainTestAccess::State(window).Player, kHuman);
    EXPECT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(1), PanelBevel::Inset);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(2), PanelBevel::Raised);
    // The OR fills in the alpha byte, so only the colour is compared. Columns are 36 pixels wide,
    // so x 17 is about the middle of column 0.
    EXPECT_EQ(FrmMainTestAccess::View(window).PicTop()->Image().pixel(17, 23) | 0xff000000u, kBlue);
}

// The offscreen platform keeps the state that showMinimized and showNormal set, and the window
// receives its WindowStateChange events, as on a desktop.
TEST_F(WindowEvents, MinimizingPausesTheDropAndRestoringResumesItWithTheDrawingsIntact) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ClickPanel(window, 1);
    SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(3), Qt::LeftButton);
    // The ticks are called directly, so the piece moves on without waiting for the real timer.
    for (int i = 0; i < 50; ++i) window.TmrBounceTimer();

    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    window.TmrBounceTimer();  // this tick finds the window minimized: it draws, then pauses
    EXPECT_FALSE(FrmMainTestAccess::TmrBounce(window).isActive());
    EXPECT_TRUE(GameFlowTestAccess::MinimizedPause(FrmMainTestAccess::Flow(window)));
    // Taken after the pausing tick, because that tick still draws. QImage is copied on write, so
    // later painting on the surfaces does not reach these two copies.
    const QImage band = FrmMainTestAccess::View(window).PicTop()->Image();
    const QImage board = FrmMainTestAccess::View(window).PicVeld()->Image();

    window.showNormal();
    ASSERT_FALSE(window.isMinimized());
    EXPECT_TRUE(
        FrmMainTestAccess::TmrBounce(window).isActive());  // WindowRestored started the timer again
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(window).PicTop()->Image(), band));
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(window).PicVeld()->Image(), board));
    // The surfaces repaint from their persistent images.
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(window)
                              .PicVeld()
                              ->grab()
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(0, 40, 288, 216),
                          board.copy(0, 40, 288, 216)));
    // The band is compared whole. The board was compared from y 40, the band's height, down to 40
    // + 216 = 256, its full height with six rows.
    EXPECT_TRUE(
        SameImage(FrmMainTestAccess::View(window).PicTop()->grab().toImage().convertToFormat(
                      QImage::Format_RGB32),
                  band));

    TickUntilStill(window);
    EXPECT_EQ(FrmMainTestAccess::State(window).Board[3][0], kHuman);
}

// The game in progress is what tells the outcomes apart: if it is kept, the status bar stays
// disabled and the band takes input; a new game reverses both.
class WindowActivation : public WindowEvents {
  protected:
    void SetUp() override {
        WindowEvents::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Activate(window);
        // Comes last, so that the game begins in a window that is already active and the next
        // activation is the one the test causes.
        ClickPanel(window, 1);  // a game in progress
    }

    // Another window of the program takes the focus and gives it back, as the options dialog
    // does.
    void ReturnFromAnotherWindow() {
        // The window looks at the board size when it becomes active again, so a test has to change
        // the settings before calling this.
        QWidget other;
        other.show();
        Activate(other);
        other.hide();
        Activate(window);
    }

    // activateWindow only asks for activation, which arrives through the event loop, hence the
    // wait.
    static void Activate(QWidget& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // The grab includes the child widgets, so this is the colour on top at that point, in client
    // coordinates.
    QColor ClientColourAt(int x, int y) {
        return window.centralWidget()->grab().toImage().pixelColor(x, y);
    }
};

TEST_F(WindowActivation, UnchangedBoardSizeKeepsTheGameGoing) {
    ReturnFromAnotherWindow();
    EXPECT_FALSE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
    EXPECT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
    // 8 columns of 36 pixels make 288, and the 40 pixels of the band plus 6 rows of 36 make 256.
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->size(), QSize(288, 256));
}

TEST_F(WindowActivation, SmallerBoardShrinksTheSurfacesAndStartsANewGame) {
    settings.Rows = 5;
    settings.Columns = 4;
    ReturnFromAnotherWindow();

    // 4 columns of 36 make the width 144; the board's height is 40 + 5 * 36 = 220.
    EXPECT_EQ(FrmMainTestAccess::View(window).PicTop()->geometry(), QRect(0, 0, 144, 40));
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->geometry(), QRect(0, 0, 144, 220));
    EXPECT_TRUE(FrmMainTestAccess::View(window).PicVeld()->isVisible());
    // A new game: waiting for the starter, the empty 4 x 5 board.
    EXPECT_TRUE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
    EXPECT_FALSE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
    EXPECT_TRUE(OptionsEnabled());
    EXPECT_TRUE(
        SameImage(VisibleBoard(window), ExpectedBoard(FrmMainTestAccess::State(window), settings)));
    // The client area keeps its design size; the rest shows the back colour.
    EXPECT_EQ(window.centralWidget()->size(), QSize(288, 275));
    // The bar stays at the bottom of the design area, 275 - 19 = 256, instead of moving up to the
    // shorter board's edge at 220.
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->geometry(), QRect(0, 256, 288, 19));
    // The first point lies to the right of the board, beyond x 144; the second lies below it,
    // between y 220 and the status bar at 256.
    EXPECT_EQ(ClientColourAt(200, 100), QColor(128, 0, 0));
    EXPECT_EQ(ClientColourAt(50, 240), QColor(128, 0, 0));
}

TEST_F(WindowActivation, LargerBoardMakesTheWindowGrowWithIt) {
    settings.Rows = 10;
    settings.Columns = 10;
    ReturnFromAnotherWindow();

    EXPECT_EQ(FrmMainTestAccess::View(window).PicTop()->geometry(), QRect(0, 0, 360, 40));
    // Both sizes pass the design area: 10 * 36 = 360 wide and 40 + 10 * 36 = 400 high. The status
    // bar's 19 pixels then bring the client height to 419.
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->geometry(), QRect(0, 0, 360, 400));
    EXPECT_EQ(window.centralWidget()->size(), QSize(360, 419));
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->geometry(), QRect(0, 400, 360, 19));
    // Equal limits mean the user cannot resize the window, so they have to be moved along with
    // every change of board size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    // The bottom right hole is shown.
    EXPECT_EQ(ClientColourAt(341, 381), QColor(255, 255, 255));

    // Back to the default size: the design client area again.
    settings.Rows = 6;
    settings.Columns = 8;
    ReturnFromAnotherWindow();
    // The window has to shrink again as well, so the fixed limits set for the larger board must
    // not stay behind.
    EXPECT_EQ(window.centralWidget()->size(), QSize(288, 275));
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->geometry(), QRect(0, 256, 288, 19));
}

}  // namespace
}  // namespace kelmora::window_tests
