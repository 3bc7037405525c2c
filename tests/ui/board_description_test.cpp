// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's and the band's texts for the screen reader, in each situation of a game.

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>

#include "game/game_state.h"
#include "ui/access/board_description.h"
#include "window_test_support.h"

namespace kelmora::access_tests {
namespace {

// The default board after the human's piece in column 3 and the computer's on top of it, the
// human to move with the marker over column 2 (counted from 0).
void HumanToMove(ShownBoard& b) {
    // Columns come first, then rows: 8 and 6 are told as "8 columns, 6 rows".
    b.Cleared(8, 6);
    b.StartPanels(Enabling::Off);
    // The last argument of LandingStep is the board's number of rows, so it has to match the call
    // to Cleared; the row itself counts from 0 at the bottom.
    b.DropStepDrawn(window_tests::LandingStep(kHuman, 3, 0, 6));
    b.DropStepDrawn(window_tests::LandingStep(kComputer, 3, 1, 6));
    b.MarkerDrawn(2, kHuman);
    // With the band taking input and the human's marker shown, the texts say it is the human's
    // turn. The cases that build on this board switch the input off first.
    b.BandInput(Enabling::On);
}

// One situation: show brings a fresh board into it, and board and band are the whole texts
// expected, compared word for word. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct DescriptionCase {
    const char* name;
    std::function<void(ShownBoard&)> show;
    const char* board;
    const char* band;
};

// Only the human's turn adds the keys to the band's text. In the other cases the band says just
// what the board's text opens with.
const char kBandKeys[] =
    "Your piece is over column 3. Left and Right move it to the next column with room, Home and "
    "End to the first and last; Down, Enter or Space drops it.";

const DescriptionCase kCases[] = {
    {"WaitingForTheStarter",
     [](ShownBoard& b) {
         b.Cleared(8, 6);
         b.StartPanels(Enabling::On);
     },
     "Choose who begins: H for you, C for the computer. 8 columns, 6 rows. All empty.",
     "Choose who begins: H for you, C for the computer."},
    {"ComputerAboutToBegin",
     [](ShownBoard& b) {
         b.Cleared(8, 6);
         // No marker has been drawn yet, so the text names no column for the computer.
         b.StartPanels(Enabling::Off);
     },
     "The computer's turn. 8 columns, 6 rows. All empty.", "The computer's turn."},
    {"HumanToMove", HumanToMove,
     "Your turn: your piece is over column 3. Last move: computer in column 4, row 2. 8 columns, "
     "6 rows. Column 4 from the bottom: you, computer. Other columns empty.",
     kBandKeys},
    {"HumanPieceFalling",
     [](ShownBoard& b) {
         HumanToMove(b);
         b.BandInput(Enabling::Off);
         // LandingStep makes a step that has landed; the changes below turn it into one still on
         // its way. The piece must not count yet: column 3 stays among the empty ones, and the
         // last move is still the computer's.
         DropStep step = window_tests::LandingStep(kHuman, 2, 0, 6);
         step.y = 30;
         step.motion = DropMotion::Step;
         step.landed = false;
         b.DropStepDrawn(step);
     },
     "Your piece falls into column 3. Last move: computer in column 4, row 2. 8 columns, 6 rows. "
     "Column 4 from the bottom: you, computer. Other columns empty.",
     "Your piece falls into column 3."},
    {"ComputerAboutToDrop",
     [](ShownBoard& b) {
         HumanToMove(b);
         b.BandInput(Enabling::Off);
         b.DropStepDrawn(window_tests::LandingStep(kHuman, 2, 0, 6));
         // The human's piece has landed and is now the last move, while the computer's marker over
         // column 6, counted from 0, gives "column 7".
         b.MarkerDrawn(6, kComputer);
     },
     "The computer drops its piece into column 7. Last move: you in column 3, row 1. 8 columns, "
     "6 rows. Column 3 from the bottom: you. Column 4: you, computer. Other columns empty.",
     "The computer drops its piece into column 7."},
    {"HumanWon",
     [](ShownBoard& b) {
         b.Cleared(5, 5);
         for (int col = 0; col < 3; ++col)
             b.DropStepDrawn(window_tests::LandingStep(kHuman, col, 0, 5));
         // Column 1, row 0 is in the list twice, yet the text names that cell once: four codes,
         // three cells told.
         const Int16 line[] = {CellCode(0, 0, 5), CellCode(1, 0, 5), CellCode(2, 0, 5),
                               CellCode(1, 0, 5)};
         b.Won(kHuman, line);
     },
     "You have won: your line covers column 1 row 1, column 2 row 1, column 3 row 1. Last move: "
     "you in column 3, row 1. 5 columns, 5 rows. Column 1 from the bottom: you. Column 2: you. "
     "Column 3: you. Other columns empty.",
     "You have won: your line covers column 1 row 1, column 2 row 1, column 3 row 1."},
    {"ComputerWon",
     [](ShownBoard& b) {
         b.Cleared(3, 3);
         for (int row = 0; row < 3; ++row)
             b.DropStepDrawn(window_tests::LandingStep(kComputer, 2, row, 3));
         const Int16 line[] = {CellCode(2, 0, 3), CellCode(2, 1, 3), CellCode(2, 2, 3)};
         b.Won(kComputer, line);
     },
     "The computer has won: its line covers column 3 row 1, column 3 row 2, column 3 row 3. Last "
     "move: computer in column 3, row 3. 3 columns, 3 rows. Column 3 from the bottom: computer, "
     "computer, computer. Other columns empty.",
     "The computer has won: its line covers column 3 row 1, column 3 row 2, column 3 row 3."},
    {"HumanWonTwoLines",
     [](ShownBoard& b) {
         b.Cleared(3, 3);
         for (int col = 0; col < 2; ++col) {
             for (int row = 0; row < 2; ++row)
                 b.DropStepDrawn(window_tests::LandingStep(kComputer, col, row, 3));
             // The computer's two pieces below keep columns 1 and 2 from becoming lines of the
             // human's; only their top cells belong to the winning row.
             b.DropStepDrawn(window_tests::LandingStep(kHuman, col, 2, 3));
         }
         for (int row = 0; row < 3; ++row)
             b.DropStepDrawn(window_tests::LandingStep(kHuman, 2, row, 3));
         // The last piece, at the top of column 3, completes the top row and column 3.
         const Int16 lines[] = {CellCode(0, 2, 3), CellCode(1, 2, 3), CellCode(2, 2, 3),
                                CellCode(2, 0, 3), CellCode(2, 1, 3), CellCode(2, 2, 3)};
         // Six codes stand for five cells, as the corner where the lines meet belongs to both. Two
         // runs of three come out of them, and with more than one line the text gives each line's
         // ends instead of every cell.
         b.Won(kHuman, lines);
     },
     "You have won with 2 lines: from column 1, row 3 to column 3, row 3; from column 3, row 1 to "
     "column 3, row 3. Last move: you in column 3, row 3. 3 columns, 3 rows. Column 1 from the "
     "bottom: computer, computer, you. Column 2: computer, computer, you. Column 3: you, you, you.",
     "You have won with 2 lines: from column 1, row 3 to column 3, row 3; from column 3, row 1 to "
     "column 3, row 3."},
    {"BoardFull",
     [](ShownBoard& b) {
         b.Cleared(3, 3);
         // The players alternate over nine cells, so the human has the first and the last piece
         // and both diagonals. The text still says that nobody has won, although three in a line
         // would be enough here: a win is told only after a call to Won, not worked out from the
         // pieces.
         Int16 player = kHuman;
         for (int col = 0; col < 3; ++col) {
             for (int row = 0; row < 3; ++row) {
                 b.DropStepDrawn(window_tests::LandingStep(player, col, row, 3));
                 player = player == kHuman ? kComputer : kHuman;
             }
         }
     },
     "The board is full: nobody has won. Last move: you in column 3, row 3. 3 columns, 3 rows. "
     "Column 1 from the bottom: you, computer, you. Column 2: computer, you, computer. Column 3: "
     "you, computer, you.",
     "The board is full: nobody has won."},
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// DescriptionCase. A failure then shows the case's name instead of the bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* os) {
    *os << c.name;
}

class Describe : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Describe, TellsTheSituationTheLastMoveAndThePiecesOfEveryColumn) {
    ShownBoard board;
    GetParam().show(board);
    // The wins of the cases are lines of three.
    Settings settings;
    // The defaults go in first, or they would overwrite the winning numbers set below.
    SetDefaultSettings(settings);
    // The number decides which runs of winning cells count as lines: with 4, the three-cell runs
    // of HumanWonTwoLines would not be found.
    settings.HumanWinNumber = 3;
    settings.ComputerWinNumber = 3;
    EXPECT_EQ(DescribeBoard(board, settings).toStdString(), GetParam().board);
    EXPECT_EQ(DescribeBand(board, settings).toStdString(), GetParam().band);
}

// Names each test after its case instead of its index, so that one situation can be run by a
// filter such as *HumanWon.
INSTANTIATE_TEST_SUITE_P(BoardDescription, Describe, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelmora::access_tests
