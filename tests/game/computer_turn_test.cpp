// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/computer_turn.h"

namespace kelmora {
namespace {

struct TurnCase {
    const char* name;
    const char* position;
    const char* outcome;  // as kelmora-probe prints it
    // The flags the turn leaves, as the columns where they are set ("-" none); nullptr: not
    // checked.
    const char* forbidden = nullptr;
    const char* singleThreat = nullptr;
};

// Sets every entry of the working arrays, as a previous turn might have left them.
void FillWork(TurnWork& w, Int16 value) {
    const auto fill = [value](auto& array) {
        std::fill_n(&array[0], sizeof array / sizeof array[0], value);
    };
    for (auto& row : w.tallies.CompBefore) fill(row);
    for (auto& row : w.tallies.CompAfter) fill(row);
    for (auto& row : w.tallies.FollowUp) fill(row);
    fill(w.tallies.HumanTally);
    fill(w.HumanBest);
    fill(w.SingleThreat);
    fill(w.Forbidden);
}

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << '"' << c.position << '"';
}

class TurnTable : public ::testing::TestWithParam<TurnCase> {};

// Besides the outcome, every case checks the state on return: Board and ColHeight as on entry
// (but for a winning probe piece, left in the landing cell with the height not raised), CurCol,
// and that the turn reads nothing a previous turn left in the working arrays.
TEST_P(TurnTable, ChoosesAndRestoresTheBoard) {
    const TurnCase& c = GetParam();
    probe::Position p = Position(c.position);
    p.state.CurCol = 7;  // the human's column, which HumanWon leaves alone
    const GameState before = p.state;
    TurnWork w;

    EXPECT_EQ(Play(p, w), c.outcome);

    const GameState& g = p.state;
    EXPECT_EQ(g.ColHeight, before.ColHeight);
    auto expectedBoard = before.Board;
    const std::string outcome = c.outcome;
    if (outcome.starts_with("ComputerMove")) {
        ASSERT_GE(g.CurCol, 0);
        EXPECT_FALSE(IsColumnFull(g, p.settings, g.CurCol));
        EXPECT_EQ(outcome.substr(0, 14), "ComputerMove " + std::to_string(g.CurCol));
        if (g.WinCount > 0) expectedBoard[g.CurCol][g.ColHeight[g.CurCol]] = kComputer;
    } else if (outcome == "NoMove") {
        EXPECT_EQ(g.CurCol, -1);
        EXPECT_EQ(g.WinCount, 0);
    } else {
        EXPECT_EQ(g.CurCol, 7);
    }
    EXPECT_EQ(g.Board, expectedBoard);

    if (c.forbidden) {
        EXPECT_EQ(FlaggedColumns(w.Forbidden, p.settings.Columns), c.forbidden);
    }
    if (c.singleThreat) {
        EXPECT_EQ(FlaggedColumns(w.SingleThreat, p.settings.Columns), c.singleThreat);
    }

    // Working arrays full of what a previous turn might have left: the same choice.
    probe::Position again = Position(c.position);
    TurnWork dirty;
    FillWork(dirty, kTrue);
    EXPECT_EQ(Play(again, dirty), c.outcome);
}

// Positions: rows, columns, the human's and the computer's winning numbers, level | each column
// from the bottom up (h human, c computer, . empty). Codes: column + (row - rows + 10) * 10.
const TurnCase kTurnCases[] = {
    // Row 0: c h c . c . . h; row 1: . h h. Nobody can win at once.
    // Beginner: (3, 0) brings row 0's window of columns 2..5 to three computer pieces; column 5
    // rates the same through the same window and comes later.
    {"WorkedExampleBeginnerPlaysColumnThree", "6 8 4 4 0 | c hh ch . c . . h", "ComputerMove 3",
     "-", "1"},
    // Intermediate: the reply at (3, 1) would make three in row 1, completed at (0, 1) and (4, 1).
    {"WorkedExampleIntermediateForbidsColumnThreeAndPlaysFive", "6 8 4 4 1 | c hh ch . c . . h",
     "ComputerMove 5", "3", "1"},
    // Expert: a human piece at (1, 2) would make three in column 1, completed only at (1, 3).
    {"WorkedExampleExpertTakesTheSingleThreatInColumnOne", "6 8 4 4 2 | c hh ch . c . . h",
     "ComputerMove 1", "3", "1"},

    {"HumanWinComesBeforeTheComputersOwnWin", "6 8 4 4 0 | hhhh ccc . . . . . .",
     "HumanWon 70 60 50 40"},
    // Each of the four top pieces finds the line once.
    {"HumanWinRecordsTheLineOncePerTopPieceInIt", "6 8 4 4 0 | h h h h . . . .",
     "HumanWon 40 41 42 43 40 41 42 43 40 41 42 43 40 41 42 43"},
    // Windows 0-3 and 1-4, each once for each of its four top pieces: columns 0 / 1, 2, 3 / 4.
    {"FiveHumanTopPiecesRecordBothWindowsFourTimes", "6 8 4 4 0 | h h h h h . . .",
     "HumanWon 40 41 42 43 40 41 42 43 41 42 43 44 40 41 42 43 41 42 43 44 40 41 42 43 "
     "41 42 43 44 41 42 43 44"},
    // Six top pieces with winning number 4: 12 windows, 48 codes, more than 41.
    {"SixHumanTopPiecesKeepAllFortyEightCodes", "6 8 4 4 0 | h h h h h h . .",
     "HumanWon 40 41 42 43 40 41 42 43 41 42 43 44 40 41 42 43 41 42 43 44 42 43 44 45 "
     "40 41 42 43 41 42 43 44 42 43 44 45 41 42 43 44 42 43 44 45 42 43 44 45"},
    {"NoMoveWhenTheHumanFillsTheLastCell", "3 3 4 4 0 | hch chc hch", "NoMove"},

    // (3, 1) lies in 9 valid, empty computer windows, more than any other landing cell.
    {"FirstMoveInColumnThreeIsAnsweredThereAtBeginner", "6 8 4 4 0 | . . . h . . . .",
     "ComputerMove 3"},
    {"FirstMoveInColumnThreeIsAnsweredThereAtIntermediate", "6 8 4 4 1 | . . . h . . . .",
     "ComputerMove 3"},
    {"FirstMoveInColumnThreeIsAnsweredThereAtExpert", "6 8 4 4 2 | . . . h . . . .",
     "ComputerMove 3"},

    {"BlocksTheLowestColumnWhereTheHumanWouldWin", "6 8 4 4 0 | . h h h . . . .", "ComputerMove 0"},
    {"BlocksTheLowestColumnWhereTheHumanWouldWinAtExpert", "6 8 4 4 2 | . h h h . . . .",
     "ComputerMove 0"},
    // A human piece at (1, 0) leaves (0, 0) and (4, 0) to complete; one at (0, 0) only (1, 0);
    // one at (4, 0) also two, but column 1 comes first.
    {"StopsTheDoubleThreatInColumnOneAtBeginner", "6 8 4 4 0 | . . h h . . . c", "ComputerMove 1",
     "-", "0"},
    {"StopsTheDoubleThreatInColumnOneAtIntermediate", "6 8 4 4 1 | . . h h . . . c",
     "ComputerMove 1", "-", "0"},
    {"StopsTheDoubleThreatInColumnOneAtExpert", "6 8 4 4 2 | . . h h . . . c", "ComputerMove 1",
     "-", "0"},
    // A human piece at (0, 2) leaves (0, 3), on top of it, and (3, 2) to complete.
    {"DoubleThreatCountsASecondPieceOnTopOfTheFirst", "6 8 4 4 0 | hh cch cch hc . . . .",
     "ComputerMove 0"},

    {"WinsInTheLowerOfTwoWinningColumnsAndRecordsOnlyItsLine", "6 8 4 4 0 | h h ccc h h ccc h .",
     "ComputerMove 2 72 62 52 42"},
    {"WinsBeforeBlockingTheHuman", "6 8 4 4 0 | . h h h . ccc . .", "ComputerMove 5 75 65 55 45"},
    // Rows 0 and 1 hold human pieces in columns 1..3: a reply at (0, 1) or (4, 1) would complete
    // row 1, so both are Forbidden, and (0, 0) is blocked all the same.
    {"BlocksAHumanWinInAForbiddenColumn", "6 8 4 4 0 | . hh hh hh . . . .", "ComputerMove 0",
     "0 4"},
    // The probe at (3, 0) and a reply at (3, 1) leave three of four in row 1, which only (0, 1)
    // completes, since (4, 1) is the computer's: one complete window does not forbid.
    {"DeeperTestNeedsTwoCompleteWindows", "6 8 4 4 1 | c hh ch . cc . . h", "ComputerMove 3", "-"},
    // Row 1: . r h _ h h . . with the reply r at (1, 1); a second piece at (3, 1) completes
    // columns 1-4 and 2-5, two windows from one column. Column 6 mirrors it.
    {"DeeperTestCountsTwoWindowsOfOneSecondPiece", "6 8 4 4 1 | . . ch h ch hh . .",
     "ComputerMove 3", "1 6"},
    {"BeginnerHasNoDeeperTest", "6 8 4 4 0 | . . ch h ch hh . .", "ComputerMove 3", "-"},
    // Ten rows: the reply above column 0's last free cell would lie outside the board's arrays;
    // with no reply test the piece at the bottom of column 1 stays unharmed.
    {"ColumnWithOneFreeCellGetsNoReplyTest", "10 5 4 4 1 | chchchchc h . . .", "ComputerMove 1",
     "-"},

    // Human pairs in columns 0 and 7 are single threats (completed only on top).
    {"ExpertTakesTheHighestSingleThreat", "6 8 4 4 2 | hh . . . . . . hh", "ComputerMove 7", "-",
     "0 7"},
    {"IntermediateIgnoresSingleThreats", "6 8 4 4 1 | hh . . . . . . hh", "ComputerMove 3", "-",
     "0 7"},
    {"BeginnerIgnoresSingleThreats", "6 8 4 4 0 | hh . . . . . . hh", "ComputerMove 3", "-", "0 7"},

    // Computer winning number 10 on small boards: no computer window is valid, so the longest own
    // window never chooses and the fallbacks decide.
    // Column 0 has room, and is played although a reply on top would complete row 1.
    {"FallbackPlaysColumnZeroEvenWhenForbidden", "3 3 3 10 0 | . ch ch", "ComputerMove 0", "0",
     "2"},
    {"ExpertTakesTheSingleThreatInsteadOfTheFallback", "3 3 3 10 2 | . ch ch", "ComputerMove 2",
     "0", "2"},
    // Column 0 full: the first column with room that is not Forbidden.
    {"FallbackSkipsForbiddenColumnsWhenColumnZeroIsFull", "3 4 3 10 0 | ccc . ch ch",
     "ComputerMove 2", "1"},
    // Column 0 full, every column with room Forbidden: the first with room.
    {"FallbackTakesTheFirstColumnWithRoomWhenAllAreForbidden", "3 5 3 10 0 | hcc . chc chc .",
     "ComputerMove 1", "1 4"},

    // Human 3, computer 5.
    {"HumanWinsWithItsOwnNumber", "6 8 3 5 0 | h h h . . . . .",
     "HumanWon 40 41 42 40 41 42 40 41 42"},
    {"BlocksTheHumansShorterLine", "6 8 3 5 0 | . h h . . . . .", "ComputerMove 0"},
    {"FourComputerPiecesAreNoWinWhenItNeedsFive", "6 8 3 5 0 | ccc . h h . . . .",
     "ComputerMove 1"},
    {"ComputerWinsWithItsOwnNumber", "6 8 3 5 0 | cccc . h h . . . .",
     "ComputerMove 0 80 70 60 50 40"},
    // A computer piece at (3, 3) completes 13 windows: 52 codes, more than 41, in the order
    // horizontal, down-right, vertical, down-left, each from the window ending at (3, 3).
    {"ComputerWinKeepsAllFiftyTwoCodes",
     "7 8 4 4 0 | ccccccc ccccccc ccccccc ccc ccccccc ccccccc ccccccc h",
     "ComputerMove 3 60 61 62 63 61 62 63 64 62 63 64 65 63 64 65 66 "
     "90 81 72 63 81 72 63 54 72 63 54 45 63 54 45 36 63 53 43 33 "
     "96 85 74 63 85 74 63 52 74 63 52 41 63 52 41 30"},
};

INSTANTIATE_TEST_SUITE_P(ComputerTurn, TurnTable, ::testing::ValuesIn(kTurnCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ComputerTurn, FirstMoveRatesNineEmptyWindowsThroughColumnThree) {
    probe::Position p = Position("6 8 4 4 0 | . . . h . . . .");
    TurnWork w;
    ComputerTurn(p.settings, p.state, w);
    EXPECT_EQ(w.tallies.CompAfter[1][3], 9);
    for (int c = 0; c < 8; ++c) {
        if (c != 3) {
            EXPECT_LT(w.tallies.CompAfter[1][c], 9) << c;
        }
    }
}

// All-human columns of heights 10, 9, 8 and seven times 7, winning number 7: the check for the
// human's win records 46 windows, 322 codes.
TEST(ComputerTurn, NearWorstCaseHumanWinKeepsEveryCodeInOrder) {
    const int heights[10] = {10, 9, 8, 7, 7, 7, 7, 7, 7, 7};
    std::string line = "10 10 7 4 0 |";
    for (int h : heights) line += " " + std::string(h, 'h');
    probe::Position p = Position(line);
    TurnWork w;
    const TurnOutcome outcome = ComputerTurn(p.settings, p.state, w);
    ASSERT_EQ(outcome.result, TurnResult::HumanWon);
    const GameState& g = p.state;
    ASSERT_EQ(g.WinCount, 322);

    // Every group of 7 codes is a straight line of 7 cells through the top piece of the column
    // being checked, and the columns come in order. With 10 rows a code is 10 * row + column.
    int lastColumn = 0;
    for (int start = 0; start < g.WinCount; start += 7) {
        SCOPED_TRACE(start);
        const int col0 = g.WinCells[start] % 10, row0 = g.WinCells[start] / 10;
        const int dc = g.WinCells[start + 1] % 10 - col0, dr = g.WinCells[start + 1] / 10 - row0;
        int topColumn = -1;
        for (int i = 0; i < 7; ++i) {
            const int col = col0 + i * dc, row = row0 + i * dr;
            ASSERT_EQ(g.WinCells[start + i], 10 * row + col);
            if (row == heights[col] - 1 && topColumn < 0 && col >= lastColumn) topColumn = col;
        }
        ASSERT_TRUE((dr == 0 && dc == 1) || (dr == -1 && (dc == 1 || dc == 0 || dc == -1)));
        ASSERT_GE(topColumn, 0);
        lastColumn = topColumn;
    }
    const std::vector<int> first(g.WinCells.begin(), g.WinCells.begin() + 7);
    const std::vector<int> last(g.WinCells.begin() + 315, g.WinCells.begin() + 322);
    EXPECT_EQ(first, (std::vector<int>{90, 81, 72, 63, 54, 45, 36}));
    EXPECT_EQ(last, (std::vector<int>{69, 58, 47, 36, 25, 14, 3}));
}

}  // namespace
}  // namespace kelmora
