// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>

#include "board_fixture.h"
#include "game/window_scan.h"

namespace kelmora {
namespace {

// The four directions as (RowStep, ColStep).
constexpr Int16 kDirections[4][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

struct ScanCase {
    const char* name;
    const char* position;
    int probeCol;  // a computer piece entered in this column's landing cell, height not raised
    Int16 recordWins;
    // The call's arguments.
    Int16 winNumber, tallySel, owner, blocker, col, rowStep, colStep;
    const char* tallies;  // every entry not 0 afterwards
    const char* codes;    // WinCells afterwards
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << '"' << c.position << '"';
}

class ScanTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTable, CountsValidWindowsAndRecordsCompleteOnes) {
    const ScanCase& c = GetParam();
    probe::Position p = Position(c.position);
    if (c.probeCol >= 0) p.state.Board[c.probeCol][p.state.ColHeight[c.probeCol]] = kComputer;
    p.state.RecordWins = c.recordWins;
    const GameState before = p.state;
    Tallies t;

    ScanWindows(p.settings, p.state, t, c.winNumber, c.tallySel, c.owner, c.blocker, c.col,
                c.rowStep, c.colStep);

    EXPECT_EQ(NonZeroTallies(t), c.tallies);
    EXPECT_EQ(RecordedCodes(p.state), c.codes);
    EXPECT_EQ(p.state.Board, before.Board);
    EXPECT_EQ(p.state.ColHeight, before.ColHeight);
}

// Positions: rows, columns, winning numbers, level | each column from the bottom up.
const ScanCase kScanCases[] = {
    // Windows 1..4 on row 0 through (4, 0): columns 1-4 and 2-5 hold two computer pieces; 3-6
    // and 4-7 meet the human piece in column 6.
    {"HorizontalCountsWindowsWithoutBlocker", "6 8 4 4 0 | . . c c . . h .", -1, kFalse, 4, 0, 1, 0,
     4, 0, 1, "CompBefore(2,4)=2", ""},
    {"ProbeRaisesTheCountsOfTheSameWindows", "6 8 4 4 0 | . . c c . . h .", 4, kFalse, 4, 1, 1, 0,
     4, 0, 1, "CompAfter(3,4)=2", ""},
    // Only rows 3 down to 0 stay on the board.
    {"VerticalFromBottomRowHasOneValidWindow", "6 8 4 4 0 | . . c c . . h .", 4, kFalse, 4, 1, 1, 0,
     4, -1, 0, "CompAfter(1,4)=1", ""},
    // Windows 1 and 2 start at (9, 6) and (8, 5), off the board; window 3 runs (7, 4) to (4, 1)
    // with three pieces; window 4 runs (6, 3) to (3, 0) and is complete.
    {"RecordsCompleteWindowInWalkOrder", "6 8 4 4 0 | . . . c hc hhc hhh .", 6, kTrue, 4, 1, 1, 0,
     6, -1, -1, "CompAfter(3,6)=1 CompAfter(4,6)=1", "76 65 54 43"},
    // Columns 5..9 and rows 4..9 exist in the arrays (empty) but not on this board.
    {"WindowPastLastColumnIsInvalid", "4 5 4 4 0 | . . c c .", -1, kFalse, 4, 0, 1, 0, 4, 0, 1,
     "CompBefore(2,4)=1", ""},
    {"WindowPastTopRowIsInvalid", "4 5 4 4 0 | . c . . .", 1, kFalse, 4, 1, 1, 0, 1, -1, 0,
     "CompAfter(2,1)=1", ""},
    {"NoVerticalWindowWhenWinNumberExceedsRows", "3 5 4 4 0 | . cc . . .", 1, kTrue, 4, 1, 1, 0, 1,
     -1, 0, "-", ""},
    {"WinNumberTenOnTenColumnsHasOneHorizontalWindow", "10 10 10 10 0 | c c c c c . c c c c", 5,
     kTrue, 10, 1, 1, 0, 5, 0, 1, "CompAfter(10,5)=1", "0 1 2 3 4 5 6 7 8 9"},
    // Five computer pieces in columns 1..5 of row 0, winning number 4.
    {"FiveInLineThroughMiddleGiveTwoCompleteWindows", "6 8 4 4 0 | . c c . c c . .", 3, kTrue, 4, 1,
     1, 0, 3, 0, 1, "CompAfter(3,3)=2 CompAfter(4,3)=2", "41 42 43 44 42 43 44 45"},
    {"FiveInLineThroughEndGiveOneCompleteWindow", "6 8 4 4 0 | . c c c c . . .", 5, kTrue, 4, 1, 1,
     0, 5, 0, 1, "CompAfter(2,5)=1 CompAfter(3,5)=1 CompAfter(4,5)=1", "42 43 44 45"},
    {"CompleteWindowCountedButNotRecordedWhenRecordingIsOff", "6 8 4 4 0 | . c c . c c . .", 3,
     kFalse, 4, 1, 1, 0, 3, 0, 1, "CompAfter(3,3)=2 CompAfter(4,3)=2", ""},
    // Through the empty (3, 0): columns 0-3 and 1-4 hold two pieces, 2-5 one, 3-6 none.
    {"ComputerTallySelZeroFillsCompBefore", "6 8 4 4 0 | . c c . . . . .", -1, kFalse, 4, 0, 1, 0,
     3, 0, 1, "CompBefore(1,3)=1 CompBefore(2,3)=2", ""},
    {"ComputerTallySelOneFillsCompAfter", "6 8 4 4 0 | . c c . . . . .", -1, kFalse, 4, 1, 1, 0, 3,
     0, 1, "CompAfter(1,3)=1 CompAfter(2,3)=2", ""},
    {"ComputerTallySelTwoActsAsZero", "6 8 4 4 0 | . c c . . . . .", -1, kFalse, 4, 2, 1, 0, 3, 0,
     1, "CompBefore(1,3)=1 CompBefore(2,3)=2", ""},
    {"ComputerTallySelMinusOneActsAsZero", "6 8 4 4 0 | . c c . . . . .", -1, kFalse, 4, -1, 1, 0,
     3, 0, 1, "CompBefore(1,3)=1 CompBefore(2,3)=2", ""},
    {"HumanTallySelZeroFillsHumanTally", "6 8 4 4 0 | . h h . . . . .", -1, kFalse, 4, 0, 0, 1, 3,
     0, 1, "HumanTally(1)=1 HumanTally(2)=2", ""},
    {"HumanTallySelOneFillsFollowUp", "6 8 4 4 0 | . h h . . . . .", -1, kFalse, 4, 1, 0, 1, 3, 0,
     1, "FollowUp(1,3)=1 FollowUp(2,3)=2", ""},
    {"HumanTallySelTwoActsAsZero", "6 8 4 4 0 | . h h . . . . .", -1, kFalse, 4, 2, 0, 1, 3, 0, 1,
     "HumanTally(1)=1 HumanTally(2)=2", ""},
    // Any owner but 1 counts for the human, even -1, whose "pieces" are the empty cells: on a board
    // of 4 columns only the window of columns 0..3 is valid, and it holds four.
    {"OwnerOtherThanOneCountsIntoHumanTally", "4 4 4 4 0 | . . . .", -1, kFalse, 4, 0, -1, 1, 0, 0,
     1, "HumanTally(4)=1", ""},
};

INSTANTIATE_TEST_SUITE_P(ScanWindows, ScanTable, ::testing::ValuesIn(kScanCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Runs every direction for both owners and both tallies, recording on, and returns all it found.
std::string ScanAllWays(probe::Position& p, Int16 col) {
    p.state.RecordWins = kTrue;
    Tallies t;
    for (Int16 owner = 0; owner <= 1; ++owner) {
        for (Int16 sel = 0; sel <= 1; ++sel) {
            for (const auto& d : kDirections) {
                ScanWindows(p.settings, p.state, t, 4, sel, owner, static_cast<Int16>(1 - owner),
                            col, d[0], d[1]);
            }
        }
    }
    return NonZeroTallies(t) + " | " + RecordedCodes(p.state);
}

TEST(ScanWindows, FullColumnChangesNothingWhateverRecordWins) {
    // Column 1 is full; above it, the array cells of row 6 exist but are off the board. The
    // diagonals from (1, 6) would reach the computer's pieces below.
    probe::Position p = Position("6 8 4 4 0 | cccccc cccccc cccccc cccccc . . . .");
    EXPECT_EQ(ScanAllWays(p, 1), "- | ");
    p.state.RecordWins = kFalse;
    Tallies t;
    for (const auto& d : kDirections) {
        ScanWindows(p.settings, p.state, t, 4, 1, 1, 0, 1, d[0], d[1]);
    }
    EXPECT_EQ(NonZeroTallies(t), "-");
}

TEST(ScanWindows, BlockerInReferenceCellChangesNothing) {
    // The human's top piece in column 0 becomes the reference cell, as in the check for the
    // human's win; scanning it for the computer finds no valid window.
    probe::Position p = Position("6 8 4 4 0 | cch cc ccc c . . . .");
    p.state.ColHeight[0] = 2;
    Tallies t;
    p.state.RecordWins = kTrue;
    for (const auto& d : kDirections) {
        ScanWindows(p.settings, p.state, t, 4, 1, 1, 0, 0, d[0], d[1]);
    }
    EXPECT_EQ(NonZeroTallies(t), "-");
    EXPECT_EQ(p.state.WinCount, 0);
}

TEST(ScanWindows, EmptyColumnWithHeightLoweredChangesNothing) {
    probe::Position p = Position("6 8 4 4 0 | . hhh h h . . . .");
    p.state.ColHeight[0] = -1;
    EXPECT_EQ(ScanAllWays(p, 0), "- | ");
}

TEST(ScanWindows, WindowsWithoutPiecesAreCountedNowhere) {
    probe::Position p = Position("6 8 4 4 0 | . . . . . . . .");
    for (Int16 col = 0; col < 8; ++col) EXPECT_EQ(ScanAllWays(p, col), "- | ") << col;
}

}  // namespace
}  // namespace kelmora
