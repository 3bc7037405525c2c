// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's first column when it begins, and the seeding of the random generator.
#include <cmath>

#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

// The largest value below 1 that a generator of values in [0, 1) can give.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

struct FirstColumnCase {
    Int16 columns, computerWin;
    double r;
    double r2;  // < 0: the first value must land on the board, no second value is drawn
    Int16 column;
};

TEST(FlowStarter, ComputersFirstColumnByBoardWidthAndWinningNumber) {
    const FirstColumnCase cases[] = {
        // 8 columns, winning number 4: columns 3 and 4, split at r = 0.5.
        {8, 4, 0.0, -1, 3},
        {8, 4, 0.25, -1, 3},
        {8, 4, 0.4999, -1, 3},
        {8, 4, 0.5, -1, 4},
        {8, 4, 0.75, -1, 4},
        {8, 4, kJustBelowOne, -1, 4},
        // 7 and 6 columns, winning number 4: always column 3.
        {7, 4, 0.0, -1, 3},
        {7, 4, 0.5, -1, 3},
        {7, 4, kJustBelowOne, -1, 3},
        {6, 4, 0.0, -1, 3},
        {6, 4, 0.5, -1, 3},
        {6, 4, kJustBelowOne, -1, 3},
        // 3 columns, winning number 10: 9 - 15 r lies on the board only for r in (0.4, 0.6];
        // elsewhere Int(3 * r2) picks the column.
        {3, 10, 0.41, -1, 2},
        {3, 10, 0.5, -1, 1},
        {3, 10, 0.6, -1, 0},
        {3, 10, 0.0, 0.0, 0},
        {3, 10, 0.4, 0.5, 1},
        {3, 10, 0.61, kJustBelowOne, 2},
        {3, 10, kJustBelowOne, 0.34, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << " columns, winning number "
                                          << c.computerWin << ", r " << c.r << ", r2 " << c.r2);
        FlowHarness h;
        h.settings.Columns = c.columns;
        h.settings.ComputerWinNumber = c.computerWin;
        h.flow.NewGame();
        h.random.Queue({c.r});
        if (c.r2 >= 0) h.random.Queue({c.r2});

        h.flow.StarterChosen(StartPanel::Computer);

        EXPECT_EQ(h.state.CurCol, c.column);
        EXPECT_EQ(h.random.draws, c.r2 >= 0 ? 2 : 1);
        EXPECT_EQ(h.state.Board[c.column][0], kComputer);
        EXPECT_EQ(GameFlowTestAccess::DropX(h.flow), c.column * 36 + 5);
    }
}

TEST(FlowStarter, FirstColumnStaysInTheMiddleRangeForEveryBoardAndValue) {
    // Where F = Columns - 2 * ComputerWinNumber + 2 is at least 1 the first formula gives the
    // columns ComputerWinNumber - 1 to Columns - ComputerWinNumber; otherwise some column of the
    // board. Also for values just below 1, where a rounding of the sum could reach one more.
    std::vector<double> values;
    for (int i = 0; i < 64; ++i) values.push_back(i / 64.0);
    values.push_back(kJustBelowOne);
    for (Int16 cols = kMinBoardSize; cols <= kMaxBoardSize; ++cols) {
        for (Int16 win = kMinWinNumber; win <= kMaxWinNumber; ++win) {
            const int f = cols - 2 * win + 2;
            for (double r : values) {
                for (double r2 : {0.0, 0.5, kJustBelowOne}) {
                    SCOPED_TRACE(::testing::Message() << cols << " columns, winning number " << win
                                                      << ", r " << r << ", r2 " << r2);
                    FlowHarness h;
                    h.settings.Columns = cols;
                    h.settings.ComputerWinNumber = win;
                    h.flow.NewGame();
                    h.random.Queue({r, r2});
                    h.flow.StarterChosen(StartPanel::Computer);
                    const Int16 col = h.state.CurCol;
                    ASSERT_GE(col, 0);
                    ASSERT_LE(col, cols - 1);
                    if (f >= 1) {
                        ASSERT_GE(col, win - 1);
                        ASSERT_LE(col, cols - win);
                        ASSERT_EQ(h.random.draws, 1);
                    }
                }
            }
        }
    }
}

TEST(FlowStarter, GeneratorIsSeededOnlyWhenTheComputerBegins) {
    FlowHarness h;
    h.settings.AniSpeed = 4;

    h.flow.StarterChosen(StartPanel::Human);
    for (int col : {0, 1, 2}) {
        h.HumanPlays(col);
        h.ComputerLands();
    }
    h.flow.NewGame();
    EXPECT_EQ(h.random.seeds, 0);
    EXPECT_EQ(h.random.draws, 0);

    h.random.Queue({0.5});
    h.flow.StarterChosen(StartPanel::Computer);
    EXPECT_EQ(h.random.seeds, 1);
    h.ComputerLands();
    for (int col : {0, 1, 2}) {
        h.HumanPlays(col);
        h.ComputerLands();
    }
    h.flow.NewGame();
    EXPECT_EQ(h.random.seeds, 1);
    EXPECT_EQ(h.random.draws, 1);
}

}  // namespace
}  // namespace kelmora::testing
