// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog opened through the Game menu: what OK and Cancel leave in the main window
// (a new game only for a new board size, the caption and the panel texts).

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "program_test_support.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::program_tests {
namespace {

using window_tests::ExpectedBoard;
using window_tests::SameImage;
using window_tests::VisibleBoard;

// One click in a list of the dialog: the list's object name and the number to choose in it. The
// number is the value itself, not a position in the list, so {"LstColumns", 4} gives a board 4
// columns wide.
struct ListChoice {
    const char* list;
    int value;
};

// The clicks made in the dialog come first, then what the main window must show once the dialog
// has closed. The texts are compared exactly, including the two spaces in "Human  4".
struct OptionsCase {
    const char* name;
    std::vector<ListChoice> values;
    // The number goes into the button's object name: 1 clicks OptLevel(1) for Intermediate and 2
    // clicks OptLevel(2) for Expert.
    int level;  // the level button clicked, or -1
    const char* button;
    const char* caption;
    const char* human;
    const char* computer;
    // A cell is 36 pixels square and the cells start 40 pixels down, so 8 columns and 6 rows give
    // 8 * 36 = 288 by 40 + 6 * 36 = 256.
    QSize board;  // of the board surface; the band is as wide and 40 high
    bool newGame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionsCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

// ProgramTest is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class OptionsThroughTheMenu : public ProgramTest,
                              public ::testing::WithParamInterface<OptionsCase> {
  protected:
    void SetUp() override { StartUp(); }

    // A red mark in the top left cell's corner, which only a redrawing of the board (a new
    // game) removes.
    void MarkTheBoard() {
        // Painted at (0, 40), the mark covers x 0 to 2 and y 40 to 42.
        QImage mark(3, 3, QImage::Format_RGB32);
        mark.fill(Qt::red);
        FrmMainTestAccess::View(Main()).PicVeld()->PaintPicture(ScalablePicture(mark), 0, 40);
    }
    bool BoardMarked() {
        // Reads the middle pixel of the mark.
        return FrmMainTestAccess::View(Main()).PicVeld()->Image().pixel(1, 41) == qRgb(255, 0, 0);
    }
};

TEST_P(OptionsThroughTheMenu, ChangeOnlyWhatTheChoicesAsk) {
    const OptionsCase& c = GetParam();
    // The mark has to be on the board before the dialog opens, or its absence afterwards would
    // prove nothing about a redrawing.
    MarkTheBoard();
    ThroughOptions(
        [&](FrmOptions& dialog) {
            // The lists are clicked in the order the case gives them; a case with no values leaves
            // them as the dialog opened.
            for (const ListChoice& choice : c.values) ClickValue(dialog, choice.list, choice.value);
            if (c.level >= 0) {
                auto* button =
                    dialog.findChild<QWidget*>(QStringLiteral("OptLevel(%1)").arg(c.level));
                // Inside the lambda a failed assertion returns from the lambda only. The failure
                // is recorded, but the test body still goes on to the checks after ThroughOptions.
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            }
        },
        c.button);

    // After Cancel these are the values from before the dialog, whatever was clicked in it.
    EXPECT_EQ(Main().windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(Main())->PanelText(1), QString::fromLatin1(c.human));
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(Main())->PanelText(2), QString::fromLatin1(c.computer));
    EXPECT_EQ(FrmMainTestAccess::View(Main()).PicTop()->size(), QSize(c.board.width(), 40));
    EXPECT_EQ(FrmMainTestAccess::View(Main()).PicVeld()->size(), c.board);
    // The mark tells in both directions: the BoardSize case must have lost it, while
    // HumanWinningNumber must still have it, so a needless new game fails too.
    EXPECT_EQ(BoardMarked(), !c.newGame);
    // Either way the game waits for the choice of who begins, on an empty board.
    EXPECT_TRUE(FrmMainTestAccess::StatusBar1(Main())->isEnabled());
    EXPECT_TRUE(Item("MnuOptions")->isEnabled());
    // The whole board is compared only after a new game; otherwise the red mark is still on it and
    // is no part of the expected picture.
    if (c.newGame) {
        EXPECT_TRUE(SameImage(VisibleBoard(Main()),
                              ExpectedBoard(FrmMainTestAccess::State(Main()),
                                            ProgramTestAccess::GameSettings(*program))));
    }
}

// OkWithoutChange fixes the starting point: Beginner, 4 and 4, 8 columns by 6 rows. BoardSize asks
// for 5 rows and 4 columns, hence 4 * 36 = 144 by 40 + 5 * 36 = 220. New winning numbers or
// another level alone keep the board. The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsThroughTheMenu,
    ::testing::Values(OptionsCase{"OkWithoutChange",
                                  {},
                                  -1,
                                  "CmdOK",
                                  "Kelmora  [Beginner]",
                                  "Human  4",
                                  "Computer  4",
                                  {288, 256},
                                  false},
                      OptionsCase{"HumanWinningNumber",
                                  {{"LstHuman", 3}},
                                  -1,
                                  "CmdOK",
                                  "Kelmora  [Beginner]",
                                  "Human  3",
                                  "Computer  4",
                                  {288, 256},
                                  false},
                      OptionsCase{"ComputerWinningNumber",
                                  {{"LstComputer", 10}},
                                  -1,
                                  "CmdOK",
                                  "Kelmora  [Beginner]",
                                  "Human  4",
                                  "Computer  10",
                                  {288, 256},
                                  false},
                      OptionsCase{"BoardSize",
                                  {{"LstRows", 5}, {"LstColumns", 4}},
                                  -1,
                                  "CmdOK",
                                  "Kelmora  [Beginner]",
                                  "Human  4",
                                  "Computer  4",
                                  {144, 220},
                                  true},
                      OptionsCase{"ExpertOk",
                                  {},
                                  2,
                                  "CmdOK",
                                  "Kelmora  [Expert]",
                                  "Human  4",
                                  "Computer  4",
                                  {288, 256},
                                  false},
                      OptionsCase{"IntermediateOk",
                                  {},
                                  1,
                                  "CmdOK",
                                  "Kelmora  [Intermediate]",
                                  "Human  4",
                                  "Computer  4",
                                  {288, 256},
                                  false},
                      OptionsCase{"ExpertCancel",
                                  {},
                                  2,
                                  "CmdCancel",
                                  "Kelmora  [Beginner]",
                                  "Human  4",
                                  "Computer  4",
                                  {288, 256},
                                  false},
                      OptionsCase{
                          "EverythingCancelled",
                          {{"LstRows", 3}, {"LstColumns", 9}, {"LstHuman", 7}, {"LstComputer", 8}},
                          2,
                          "CmdCancel",
                          "Kelmora  [Beginner]",
                          "Human  4",
                          "Computer  4",
                          {288, 256},
                          false}),
    [](const ::testing::TestParamInfo<OptionsCase>& test) { return test.param.name; });

// The panels are told apart by their texts, which now carry the new winning numbers.
class PanelsAfterNewNumbers : public ProgramTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { StartUp(); }
};

// Clicks a panel after both winning numbers have changed and checks that the choice still goes to
// the right player.
TEST_P(PanelsAfterNewNumbers, AClickChoosesThePanelsPlayer) {
    ThroughOptions(
        [](FrmOptions& dialog) {
            ClickValue(dialog, "LstHuman", 3);
            ClickValue(dialog, "LstComputer", 9);
        },
        "CmdOK");
    // Asserted rather than expected: with the old texts still in the panels, the click below would
    // not test the new ones.
    ASSERT_EQ(FrmMainTestAccess::StatusBar1(Main())->PanelText(1), QStringLiteral("Human  3"));
    ASSERT_EQ(FrmMainTestAccess::StatusBar1(Main())->PanelText(2), QStringLiteral("Computer  9"));

    const int panel = GetParam();
    ClickPanel(Main(), panel);
    // Once a player is chosen the panels take no further choice, unlike after the dialog, when
    // they are enabled and waiting.
    EXPECT_FALSE(FrmMainTestAccess::StatusBar1(Main())->isEnabled());
    // The chosen panel is sunk and the other stays raised: panel 2 must give Raised for panel 1
    // and Inset for panel 2.
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(Main())->Bevel(1),
              panel == 1 ? PanelBevel::Inset : PanelBevel::Raised);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(Main())->Bevel(2),
              panel == 2 ? PanelBevel::Inset : PanelBevel::Raised);
    // The human gets the band; the computer's first piece falls.
    EXPECT_EQ(FrmMainTestAccess::View(Main()).PicTop()->InputEnabled(), panel == 1);
    // The bounce timer drives the falling piece, so it runs at once when the computer begins and
    // stays still while the human is to move.
    EXPECT_EQ(FrmMainTestAccess::TmrBounce(Main()).isActive(), panel == 2);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelsAfterNewNumbers, ::testing::Values(1, 2),
                         [](const auto& test) {
                             return std::string(test.param == 1 ? "Human" : "Computer");
                         });

using OptionsPlace = ProgramTest;

// The fixture here is ProgramTest itself, so the test does its own start-up first.
TEST_F(OptionsPlace, FirstOpensInTheMiddleOfTheScreenAndThenWhereItWasLeft) {
    StartUp();
    ThroughOptions(
        [](FrmOptions& dialog) {
            EXPECT_TRUE(IsCentred(dialog));
            // 30 pixels right and 20 up takes the dialog off the centre, so a dialog that centred
            // itself again at the second opening would fail. Leaving by Cancel shows that the
            // place is kept even when the choices are dropped.
            dialog.move(dialog.pos() + QPoint(30, -20));
        },
        "CmdCancel");
    // Read back after the dialog has closed instead of being worked out from the move, so the
    // second opening is held to the place the dialog really had.
    const QPoint left = ProgramTestAccess::Options(*program)->pos();
    ThroughOptions([&](FrmOptions& dialog) { EXPECT_EQ(dialog.pos(), left); }, "CmdOK");
}

}  // namespace
}  // namespace kelmora::program_tests
