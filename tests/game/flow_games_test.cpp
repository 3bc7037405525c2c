// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games, with the human's moves scripted, to each of the three endings on several board
// sizes, levels and speeds. The computer answers as it always does: its replies are part of what
// these games check.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct GameSettings {
    Int16 rows, columns, humanWin, computerWin, level, speed;
};

// For a game the human begins; otherwise the computer begins with this first random value.
constexpr double kHumanBegins = -1;

struct ScriptedGame {
    const char* name;
    GameSettings settings;
    double r;
    std::vector<int> humanMoves;
    FlowState ending;
    Int16 lastPlayer;  // whose piece ends the game
};

ScriptedGame Game(const char* name, GameSettings settings, double r, std::vector<int> humanMoves,
                  FlowState ending, Int16 lastPlayer) {
    return {name, settings, r, std::move(humanMoves), ending, lastPlayer};
}

void PrintTo(const ScriptedGame& g, std::ostream* os) {
    *os << g.name;
}

// rows, columns, human's and computer's winning numbers, level, speed
const ScriptedGame kGames[] = {
    Game("HumanWinsOnTheDefaultBoard", {6, 8, 4, 4, kBeginner, 2}, kHumanBegins,
         {0, 3, 3, 4, 4, 1, 2}, FlowState::HumanWon, kHuman),
    Game("HumanWinsAgainstTheExpert", {6, 8, 4, 4, kExpert, 4}, kHumanBegins,
         {0, 0, 3, 2, 3, 0, 1, 1}, FlowState::HumanWon, kHuman),
    Game("HumanWinsWithThreeOnFiveByFive", {5, 5, 3, 5, kBeginner, 3}, kHumanBegins, {1, 0, 1, 2},
         FlowState::HumanWon, kHuman),
    Game("HumanWinsAfterTheComputerBegins", {4, 6, 3, 4, kIntermediate, 1}, 0.5, {1, 1, 2, 3},
         FlowState::HumanWon, kHuman),
    Game("ComputerWinsOnTheDefaultBoard", {6, 8, 4, 4, kBeginner, 2}, kHumanBegins, {0, 0, 0, 0, 0},
         FlowState::ComputerWon, kComputer),
    Game("ComputerWinsAfterBeginning", {6, 8, 4, 4, kExpert, 3}, 0.5, {0, 0, 0, 0},
         FlowState::ComputerWon, kComputer),
    Game("ComputerWinsWithThreeOnFourColumns", {5, 4, 4, 3, kIntermediate, 1}, kHumanBegins,
         {3, 3, 3}, FlowState::ComputerWon, kComputer),
    Game("ComputerWinsOnTheLargestBoard", {10, 10, 4, 4, kExpert, 4}, kHumanBegins,
         {0, 0, 0, 0, 0, 0}, FlowState::ComputerWon, kComputer),
    Game("HumanFillsTheLastCellOfThreeByThree", {3, 3, 10, 10, kBeginner, 2}, kHumanBegins,
         {0, 0, 1, 2, 2}, FlowState::BoardFull, kHuman),
    Game("HumanFillsTheLastCellOfFiveByFour", {5, 4, 10, 10, kBeginner, 4}, 0.5,
         {3, 3, 3, 3, 3, 2, 2, 2, 2, 1}, FlowState::BoardFull, kHuman),
    Game("ComputerFillsTheLastCellOfThreeByThree", {3, 3, 10, 10, kBeginner, 3}, 0.5, {0, 0, 1, 2},
         FlowState::BoardFull, kComputer),
    Game("ComputerFillsTheLastCellOfFourByFive", {4, 5, 10, 10, kIntermediate, 2}, kHumanBegins,
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}, FlowState::BoardFull, kComputer),
};

class WholeGame : public ::testing::TestWithParam<ScriptedGame> {};

// Every cell of WinCells holds a piece of the winner, and the piece that ended the game lies
// in the line.
void ExpectWinCellsOf(const FlowHarness& h, Int16 winner, int lastCol) {
    ASSERT_GE(h.state.WinCount, 1);
    const Int16 lastCode = CellCode(lastCol, h.state.ColHeight[lastCol] - 1, h.settings.Rows);
    bool hasLast = false;
    for (int i = 0; i < h.state.WinCount; ++i) {
        const Int16 code = h.state.WinCells[i];
        const int col = CellCodeColumn(code);
        const int row = CellCodeRow(code, h.settings.Rows);
        ASSERT_LT(col, h.settings.Columns);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, h.settings.Rows);
        EXPECT_EQ(h.state.Board[col][row], winner) << "code " << code;
        hasLast = hasLast || code == lastCode;
    }
    EXPECT_TRUE(hasLast);
}

TEST_P(WholeGame, EndsAsScripted) {
    const ScriptedGame& g = GetParam();
    FlowHarness h;
    h.settings.Rows = g.settings.rows;
    h.settings.Columns = g.settings.columns;
    h.settings.HumanWinNumber = g.settings.humanWin;
    h.settings.ComputerWinNumber = g.settings.computerWin;
    h.settings.Level = g.settings.level;
    h.settings.AniSpeed = g.settings.speed;
    h.flow.NewGame();
    const bool humanBegins = g.r == kHumanBegins;

    int lastCol = -1;
    if (humanBegins) {
        h.flow.StarterChosen(StartPanel::Human);
    } else {
        h.random.Queue({g.r});
        h.flow.StarterChosen(StartPanel::Computer);
        lastCol = h.state.CurCol;
        h.ComputerLands();
    }
    for (size_t i = 0; i < g.humanMoves.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "human move " << i);
        const int col = g.humanMoves[i];
        ASSERT_EQ(h.Classify(), FlowState::HumanToMove);
        ASSERT_FALSE(IsColumnFull(h.state, h.settings, col));
        h.HumanPlays(col);
        lastCol = col;
        if (h.timer.running) {
            lastCol = h.state.CurCol;
            h.ComputerLands();
        }
    }

    ASSERT_EQ(h.Classify(), g.ending);
    EXPECT_FALSE(h.timer.running);
    EXPECT_FALSE(h.display.pointerEnabled);
    EXPECT_EQ(h.random.seeds, humanBegins ? 0 : 1);

    // What the tick that ended the game asked for, from its step on.
    const auto lastStep = std::find_if(h.log.rbegin(), h.log.rend(), [](const std::string& e) {
        return e.rfind("DrawDropStep(", 0) == 0;
    });
    const std::vector<std::string> tail(lastStep.base() - 1, h.log.end());
    const std::string who = g.lastPlayer == kHuman ? "human" : "computer";
    const auto step = StartsWith("DrawDropStep(" + who + ",");
    switch (g.ending) {
        case FlowState::HumanWon:
            // The computer makes no move after the human's winning piece.
            EXPECT_THAT(tail, ElementsAre(step, "TimerStop", "ShowWin(human)"));
            ExpectWinCellsOf(h, kHuman, lastCol);
            break;
        case FlowState::ComputerWon:
            // The faces come after the computer's piece has landed.
            EXPECT_THAT(tail, ElementsAre(step, "TimerStop", "ShowWin(computer)"));
            EXPECT_TRUE(h.display.teasing);
            ExpectWinCellsOf(h, kComputer, lastCol);
            break;
        case FlowState::BoardFull:
            // No message, and after the computer's last piece no marker for the human.
            EXPECT_THAT(tail, ElementsAre(step, "TimerStop"));
            EXPECT_EQ(h.state.WinCount, 0);
            EXPECT_TRUE(h.AllColumnsFull());
            break;
        default:
            FAIL();
    }
    EXPECT_EQ(std::count_if(h.log.begin(), h.log.end(),
                            [](const std::string& e) { return e.rfind("ShowWin", 0) == 0; }),
              g.ending == FlowState::BoardFull ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(FlowGames, WholeGame, ::testing::ValuesIn(kGames),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FlowGames, NewDuringTheComputersDropLeavesNothingOfItBehind) {
    FlowHarness h;
    h.settings.AniSpeed = 1;
    h.flow.StarterChosen(StartPanel::Human);
    h.HumanPlays(2);
    h.Tick();
    ASSERT_EQ(h.Classify(), FlowState::PieceFalling);

    h.flow.NewGame();
    EXPECT_FALSE(h.timer.running);
    EXPECT_EQ(h.state.ColHeight[2], 0);
    EXPECT_EQ(h.state.Board[2][1], kEmpty);

    // The next game starts cleanly: the human's first piece falls from the top into row 0.
    h.flow.StarterChosen(StartPanel::Human);
    h.flow.PointerPressed(2 * 36);
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);
    EXPECT_EQ(GameFlowTestAccess::DropTargetY(h.flow), 221);
    EXPECT_EQ(h.state.ColHeight[2], 1);
}

TEST(FlowGames, NewDuringTheTeasingStopsIt) {
    const auto& g = *std::find_if(std::begin(kGames), std::end(kGames), [](const auto& game) {
        return std::string(game.name) == "ComputerWinsOnTheDefaultBoard";
    });
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    for (int col : g.humanMoves) {
        h.HumanPlays(col);
        if (h.timer.running) h.ComputerLands();
    }
    ASSERT_TRUE(h.display.teasing);
    h.log.clear();

    h.flow.NewGame();

    EXPECT_THAT(h.log, ::testing::Contains("StopWinDisplay"));
    EXPECT_FALSE(h.display.teasing);
    EXPECT_EQ(h.Classify(), FlowState::WaitingForStarter);
}

}  // namespace
}  // namespace kelmora::testing
