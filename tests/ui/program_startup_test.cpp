// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up in its order, the about box, and the Options item's enabled state.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "program_test_support.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora::program_tests {
namespace {

using ProgramStartUp = ProgramTest;

// What each step of the start-up leaves behind, seen right after the step.
TEST_F(ProgramStartUp, ShowsTheStartBoxWhileTheMainWindowLoadsAndWaitsForItsOk) {
    std::vector<StartUpStep> steps;
    QPoint startPlace;
    QObject::connect(program.get(), &Program::startUpStepDone, [&](StartUpStep step) {
        steps.push_back(step);
        SCOPED_TRACE(static_cast<int>(step));
        // The main window is made once the start box is on the screen; the first OK enables its
        // menus.
        ASSERT_EQ(ProgramTestAccess::MainIfMade(*program) != nullptr,
                  step >= StartUpStep::StartBoxOnScreen);
        if (step >= StartUpStep::StartBoxOnScreen) {
            EXPECT_EQ(MenusEnabled(), step >= StartUpStep::Confirmed);
        }
        EXPECT_EQ(ProgramTestAccess::Options(*program) != nullptr,
                  step == StartUpStep::OptionsDialogPlaced);
        switch (step) {
            case StartUpStep::StartBoxPlaced:
                EXPECT_TRUE(IsCentred(Start()));
                EXPECT_FALSE(Start().isVisible());
                startPlace = Start().pos();
                break;
            case StartUpStep::StartBoxOnScreen:
                EXPECT_TRUE(Start().isVisible());
                EXPECT_FALSE(StartOk()->isVisible());
                EXPECT_FALSE(Main().isVisible());
                break;
            case StartUpStep::MainWindowShown:
                // Loaded (the default settings, a new game) and shown beside the start box, which
                // cannot be dismissed yet.
                EXPECT_TRUE(Main().isVisible());
                EXPECT_TRUE(IsCentred(Main()));
                EXPECT_EQ(ProgramTestAccess::GameSettings(*program).Rows, 6);
                EXPECT_TRUE(FrmMainTestAccess::StatusBar1(Main())->isEnabled());
                EXPECT_TRUE(Start().isVisible());
                EXPECT_FALSE(StartOk()->isVisible());
                break;
            case StartUpStep::StartBoxHidden:
                EXPECT_FALSE(Start().isVisible());
                break;
            case StartUpStep::OkButtonShown:
                EXPECT_FALSE(StartOk()->isHidden());
                QTimer::singleShot(0, &Start(), [this] {
                    EXPECT_TRUE(Start().isVisible());
                    EXPECT_TRUE(Start().isModal());
                    EXPECT_TRUE(StartOk()->isVisible());
                    EXPECT_FALSE(MenusEnabled());
                    QTest::mouseClick(StartOk(), Qt::LeftButton);
                });
                break;
            default:
                EXPECT_FALSE(Start().isVisible());
        }
    });

    ASSERT_TRUE(RunStartUp(*program));

    EXPECT_EQ(steps,
              (std::vector<StartUpStep>{StartUpStep::StartBoxPlaced, StartUpStep::StartBoxOnScreen,
                                        StartUpStep::MainWindowShown, StartUpStep::StartBoxHidden,
                                        StartUpStep::OkButtonShown, StartUpStep::Confirmed,
                                        StartUpStep::OptionsDialogPlaced}));
    EXPECT_EQ(Start().pos(), startPlace);
    EXPECT_TRUE(Main().isVisible());
    ASSERT_NE(ProgramTestAccess::Options(*program), nullptr);
    EXPECT_FALSE(ProgramTestAccess::Options(*program)->isVisible());
    EXPECT_TRUE(IsCentred(*ProgramTestAccess::Options(*program)));
    EXPECT_EQ(ProgramTestAccess::Options(*program)->parentWidget(), &Main());
    EXPECT_EQ(Start().parentWidget(), nullptr);
}

TEST_F(ProgramStartUp, EnterConfirmsTheStartBoxLikeItsOk) {
    QObject::connect(program.get(), &Program::startUpStepDone, [this](StartUpStep step) {
        if (step != StartUpStep::OkButtonShown) return;
        QTimer::singleShot(0, &Start(), [this] { QTest::keyClick(&Start(), Qt::Key_Return); });
    });
    ASSERT_TRUE(RunStartUp(*program));
    EXPECT_FALSE(Start().isVisible());
    EXPECT_TRUE(MenusEnabled());
}

// The options dialog's window is made at the end of the start-up, so that it can be centred by its
// frame; that must not turn the main window's menu bar and client area into windows of their own,
// which on some platforms would take the keyboard from the main window.
TEST_F(ProgramStartUp, MakingTheOptionsWindowLeavesTheMainWindowInOnePiece) {
    StartUp();
    ASSERT_NE(ProgramTestAccess::Options(*program), nullptr);
    EXPECT_NE(ProgramTestAccess::Options(*program)->windowHandle(), nullptr);
    EXPECT_EQ(Main().menuBar()->internalWinId(), 0u);
    EXPECT_EQ(Main().centralWidget()->internalWinId(), 0u);
}

TEST_F(ProgramStartUp, OptionsIsEnabledUntilAStarterIsChosenAndAgainAfterNew) {
    StartUp();
    EXPECT_TRUE(Item("MnuOptions")->isEnabled());
    ClickPanel(Main(), 1);
    EXPECT_FALSE(Item("MnuOptions")->isEnabled());
    EXPECT_TRUE(FrmMainTestAccess::View(Main()).PicTop()->InputEnabled());  // the human is to move
    Item("MnuNew")->trigger();
    EXPECT_TRUE(Item("MnuOptions")->isEnabled());
}

// A menu command that comes again while its box is open (an access key read twice, say) leaves the
// one box open, and the box's one OK or Cancel gives the game back.
TEST_F(ProgramStartUp, ACommandThatComesTwiceOpensOneBox) {
    StartUp();
    struct Case {
        const char* item;
        QDialog* box;
        const char* button;
    };
    for (const Case& c : {Case{"MnuAbout", &Start(), "CmdOK"},
                          Case{"MnuOptions", ProgramTestAccess::Options(*program), "CmdCancel"}}) {
        SCOPED_TRACE(c.item);
        Item(c.item)->trigger();
        Item(c.item)->trigger();
        EXPECT_TRUE(c.box->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), c.box);
        ClickButton(*c.box, c.button);
        EXPECT_FALSE(c.box->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::activeWindow(), &Main());
        EXPECT_TRUE(MenusEnabled());
    }
}

class AboutBox : public ProgramTest {
  protected:
    void SetUp() override { StartUp(); }

    // Shows the about box through its menu item; while it is open, runs inModal and then clicks
    // its OK.
    void ThroughAbout(const std::function<void()>& inModal = [] {}) {
        Item("MnuAbout")->trigger();
        EXPECT_TRUE(Start().isVisible() && Start().isModal() && StartOk()->isVisible());
        inModal();
        QTest::mouseClick(StartOk(), Qt::LeftButton);
        EXPECT_FALSE(Start().isVisible());
    }
};

TEST_F(AboutBox, ShowsTheStartBoxWhereItStoodAndOkHidesItWithTheMenusStillEnabled) {
    const QPoint place = Start().pos();
    QSignalSpy ok(&Start(), &FrmStart::OkClicked);
    ThroughAbout([&] { EXPECT_EQ(Start().pos(), place); });
    EXPECT_EQ(ok.count(), 1);
    EXPECT_TRUE(MenusEnabled());
    // A second showing, the same.
    ThroughAbout();
    EXPECT_EQ(ok.count(), 2);
    EXPECT_TRUE(MenusEnabled());
}

TEST_F(AboutBox, APieceKeepsFallingWhileItIsOpen) {
    Item("MnuAniSpeed1")->trigger();
    ClickPanel(Main(), 2);  // the computer begins: its piece falls
    ASSERT_TRUE(FrmMainTestAccess::TmrBounce(Main()).isActive());
    GameFlow& flow = FrmMainTestAccess::Flow(Main());
    Int16 before = 0;
    Int16 during = 0;
    ThroughAbout([&] {
        before = GameFlowTestAccess::DropY(flow);
        // A few real ticks of the drop timer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return GameFlowTestAccess::DropY(flow) >= before + 3; }));
        during = GameFlowTestAccess::DropY(flow);
    });
    EXPECT_GE(during, before + 3);
    EXPECT_TRUE(FrmMainTestAccess::TmrBounce(Main()).isActive());
    // No new game came of it: the piece is still in the board.
    int pieces = 0;
    for (Int16 height : FrmMainTestAccess::State(Main()).ColHeight) pieces += height;
    EXPECT_EQ(pieces, 1);
}

TEST_F(AboutBox, TheComputersFacesKeepTeasingWhileItIsOpen) {
    ClickPanel(Main(), 1);
    const Int16 cells[] = {CellCode(3, 0, 6)};
    FrmMainTestAccess::View(Main()).NoteWin(kComputer, cells);
    ThroughAbout([&] {
        // Four ticks of ten show the tongue; the ticks come every 750 ms.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return FrmMainTestAccess::Win(Main()).SmileOn(); }, 60000));
    });
    EXPECT_TRUE(FrmMainTestAccess::Win(Main()).TmrSmile().isActive());
}

}  // namespace
}  // namespace kelmora::program_tests
