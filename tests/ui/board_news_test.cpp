// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen reader is told by itself as the game goes on: the news of what happened on the
// shown board since it was last told, and the winning lines one by one.

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>

#include "game/game_state.h"
#include "ui/access/board_news.h"
#include "window_test_support.h"

namespace kelmora::access_tests {
namespace {

using window_tests::LandingStep;

// A fresh default board waiting for the starter to be chosen.
void Waiting(ShownBoard& b) {
    b.Cleared(8, 6);
    b.StartPanels(Enabling::On);
}

// The human to move over column 1 (counted from 0), the computer's piece in column 4.
void HumanToMove(ShownBoard& b) {
    Waiting(b);
    b.StartPanels(Enabling::Off);
    b.DropStepDrawn(LandingStep(kHuman, 3, 0, 6));
    b.DropStepDrawn(LandingStep(kComputer, 3, 1, 6));
    b.MarkerDrawn(1, kHuman);
    b.BandInput(Enabling::On);
}

struct NewsCase {
    const char* name;
    std::function<void(ShownBoard&)> before;  // what was told already
    std::function<void(ShownBoard&)> change;  // then shown on the same board
    const char* news;
};

const NewsCase kCases[] = {
    {"NothingAtStartUp", [](ShownBoard&) {}, Waiting, ""},
    {"HumanBegins", Waiting,
     [](ShownBoard& b) {
         b.StartPanels(Enabling::Off);
         b.MarkerDrawn(0, kHuman);
         b.BandInput(Enabling::On);
     },
     "You begin. Your turn. Column 1: empty; room for 6."},
    {"ComputerBegins", Waiting,
     [](ShownBoard& b) {
         b.StartPanels(Enabling::Off);
         b.MarkerDrawn(5, kComputer);
     },
     "The computer begins."},
    // The computer's piece shows only once it starts to fall, after the panels took the click.
    {"ComputerBeginsBeforeItsPieceShows", Waiting,
     [](ShownBoard& b) { b.StartPanels(Enabling::Off); }, "The computer begins."},
    {"MarkerMoves", HumanToMove, [](ShownBoard& b) { b.MarkerDrawn(3, kHuman); },
     "Column 4: you, computer; room for 4."},
    {"MarkerOverOnePiece", HumanToMove,
     [](ShownBoard& b) {
         b.DropStepDrawn(LandingStep(kHuman, 6, 0, 6));
         b.MarkerDrawn(6, kHuman);
     },
     "You: column 7, row 1. Column 7: you; room for 5."},
    {"MarkerStaysSilent", HumanToMove, [](ShownBoard& b) { b.MarkerDrawn(1, kHuman); }, ""},
    {"MarkerBackWhereItWasIsSilent", HumanToMove,
     [](ShownBoard& b) {
         b.MarkerDrawn(4, kHuman);
         b.MarkerDrawn(1, kHuman);
     },
     ""},
    {"MarkerOnlyWhereItEnds", HumanToMove,
     [](ShownBoard& b) {
         b.MarkerDrawn(4, kHuman);
         b.MarkerDrawn(3, kHuman);
     },
     "Column 4: you, computer; room for 4."},
    {"HumansDropStarts", HumanToMove,
     [](ShownBoard& b) {
         b.BandInput(Enabling::Off);
         DropStep step = LandingStep(kHuman, 1, 0, 6);
         step.landed = false;
         step.motion = DropMotion::Step;
         b.DropStepDrawn(step);
     },
     ""},
    {"HumansPieceLands", HumanToMove,
     [](ShownBoard& b) {
         b.BandInput(Enabling::Off);
         b.DropStepDrawn(LandingStep(kHuman, 3, 2, 6));
         b.MarkerDrawn(0, kComputer);
     },
     "You: column 4, row 3."},
    {"ComputersReplyAndTheMarkerBack",
     [](ShownBoard& b) {
         HumanToMove(b);
         b.BandInput(Enabling::Off);
     },
     [](ShownBoard& b) {
         b.DropStepDrawn(LandingStep(kComputer, 5, 0, 6));
         b.MarkerDrawn(0, kHuman);
         b.BandInput(Enabling::On);
     },
     "Computer: column 6, row 1. Your turn. Column 1: empty; room for 6."},
    {"HumanWinsOneLine",
     [](ShownBoard& b) {
         Waiting(b);
         b.StartPanels(Enabling::Off);
         for (int col = 0; col < 3; ++col) b.DropStepDrawn(LandingStep(kHuman, col, 0, 6));
     },
     [](ShownBoard& b) {
         b.DropStepDrawn(LandingStep(kHuman, 3, 0, 6));
         const Int16 line[] = {CellCode(0, 0, 6), CellCode(1, 0, 6), CellCode(2, 0, 6),
                               CellCode(3, 0, 6)};
         b.Won(kHuman, line);
     },
     "You: column 4, row 1. You win: from column 1, row 1 to column 4, row 1."},
    {"ComputerWinsTwoLinesThroughOnePiece",
     // Its last piece, column 4 row 4, ends a row to its left and a diagonal from below.
     [](ShownBoard& b) {
         Waiting(b);
         b.StartPanels(Enabling::Off);
     },
     [](ShownBoard& b) {
         b.DropStepDrawn(LandingStep(kComputer, 3, 3, 6));
         Int16 lines[8];
         for (int i = 0; i < 4; ++i) {
             lines[i] = CellCode(i, 3, 6);
             lines[4 + i] = CellCode(i, i, 6);
         }
         b.Won(kComputer, lines);
     },
     "Computer: column 4, row 4. The computer wins, 2 lines: from column 1, row 4 to column 4, "
     "row 4; from column 1, row 1 to column 4, row 4."},
    {"BoardFull",
     [](ShownBoard& b) {
         b.Cleared(2, 1);
         b.DropStepDrawn(LandingStep(kHuman, 0, 0, 1));
     },
     [](ShownBoard& b) { b.DropStepDrawn(LandingStep(kComputer, 1, 0, 1)); },
     "Computer: column 2, row 1. The board is full: nobody wins."},
    {"NewGameAfterAWin",
     [](ShownBoard& b) {
         HumanToMove(b);
         const Int16 line[] = {CellCode(3, 0, 6)};
         b.Won(kHuman, line);
     },
     Waiting, "New game. Choose who begins: H for you, C for the computer."},
};

void PrintTo(const NewsCase& c, std::ostream* os) {
    *os << c.name;
}

class News : public ::testing::TestWithParam<NewsCase> {};

TEST_P(News, TellsWhatChangedInTheOrderItHappened) {
    ShownBoard board;
    GetParam().before(board);
    BoardHappeningsLog happenings(board);
    GetParam().change(board);
    Settings settings;
    SetDefaultSettings(settings);
    EXPECT_EQ(BoardNews(happenings.Take(), board, settings).toStdString(), GetParam().news);
}

INSTANTIATE_TEST_SUITE_P(BoardNews, News, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BoardNews, IsToldOnceAndTheNextNewsIsOnlyWhatHappenedSince) {
    Settings settings;
    SetDefaultSettings(settings);
    ShownBoard board;
    BoardHappeningsLog happenings(board);
    Waiting(board);
    EXPECT_EQ(BoardNews(happenings.Take(), board, settings), QString());
    board.StartPanels(Enabling::Off);
    board.MarkerDrawn(0, kHuman);
    board.BandInput(Enabling::On);
    EXPECT_EQ(BoardNews(happenings.Take(), board, settings),
              QStringLiteral("You begin. Your turn. Column 1: empty; room for 6."));
    EXPECT_EQ(BoardNews(happenings.Take(), board, settings), QString());
    board.MarkerDrawn(2, kHuman);
    EXPECT_EQ(BoardNews(happenings.Take(), board, settings),
              QStringLiteral("Column 3: empty; room for 6."));
}

TEST(WinningLines, AreOnlyRunsAsLongAsTheWinningNumber) {
    // A row of three and a column of three meeting in column 3 row 1: with the winning number 3
    // both are lines, and the diagonal pair between them is not; with 4 neither is.
    ShownBoard board;
    board.Cleared(5, 5);
    const Int16 cells[] = {CellCode(0, 0, 5), CellCode(1, 0, 5), CellCode(2, 0, 5),
                           CellCode(2, 1, 5), CellCode(2, 2, 5)};
    board.Won(kHuman, cells);
    EXPECT_EQ(WinningLines(board, 3),
              (QStringList{QStringLiteral("from column 1, row 1 to column 3, row 1"),
                           QStringLiteral("from column 3, row 1 to column 3, row 3")}));
    EXPECT_TRUE(WinningLines(board, 4).isEmpty());
}

}  // namespace
}  // namespace kelmora::access_tests
