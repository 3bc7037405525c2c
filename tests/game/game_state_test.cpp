// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace kelmora {
namespace {

// Checks the basic operations on settings and board: clearing, the defaults, the two-digit cell
// code and the test for a full column. The tests share no state and can run in any order. Those
// that need a board height take it from SetDefaultSettings or pass it as a number.
TEST(GameState, ResetEmptiesAllHundredCellsWhateverTheBoardSize) {
    Settings s;
    SetDefaultSettings(s);
    s.Rows = 3;
    s.Columns = 3;
    GameState g;
    // The whole array starts dirty, so a reset that stopped at 3 by 3 would leave a piece or a
    // height of 7 behind.
    for (auto& column : g.Board) column.fill(kComputer);
    g.ColHeight.fill(7);
    g.WinCount = 12;
    ResetBoard(g);
    for (int c = 0; c < kMaxColumns; ++c) {
        for (int r = 0; r < kMaxRows; ++r) EXPECT_EQ(g.Board[c][r], kEmpty) << c << "," << r;
        EXPECT_EQ(g.ColHeight[c], 0);
    }
    EXPECT_EQ(g.WinCount, 0);
}

TEST(GameState, DefaultsAreTheDesignDefaults) {
    Settings s;
    EXPECT_EQ(s.Rows, 0);  // every number starts at 0 until the defaults are set
    SetDefaultSettings(s);
    EXPECT_EQ(s.Rows, 6);
    EXPECT_EQ(s.Columns, 8);
    EXPECT_EQ(s.HumanWinNumber, 4);
    EXPECT_EQ(s.ComputerWinNumber, 4);
    EXPECT_EQ(s.Level, kBeginner);
    EXPECT_EQ(s.AniSpeed, 2);
}

struct CodeCase {
    int col, row, rows;
    int code;
};

// The ones digit is the column, the tens digit row + 10 - rows. Column 3, row 0 of 6 rows gives 0
// + 10 - 6 = 4, hence 43; decoding the row needs rows again.
TEST(CellCode, EncodesAndDecodesColumnAndTensDigit) {
    const CodeCase cases[] = {
        {3, 0, 6, 43},  {3, 5, 6, 93}, {0, 0, 10, 0}, {9, 9, 10, 99},
        {4, 7, 10, 74}, {2, 0, 3, 72}, {2, 2, 3, 92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CellCode(c.col, c.row, c.rows), c.code);
        EXPECT_EQ(CellCodeColumn(c.code), c.col);
        EXPECT_EQ(CellCodeRow(c.code, c.rows), c.row);
    }
    EXPECT_EQ(CellCodeTens(43), 4);
}

TEST(GameState, ColumnIsFullOnlyWhenHeightReachesRows) {
    Settings s;
    SetDefaultSettings(s);
    GameState g;
    g.ColHeight[2] = 6;
    g.ColHeight[3] = 5;
    EXPECT_TRUE(IsColumnFull(g, s, 2));
    EXPECT_FALSE(IsColumnFull(g, s, 3));
}

}  // namespace
}  // namespace kelmora
