// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The transitions of a game, row by row: for each event the display requests it makes, in
// order, and the state that the enabled inputs and the running timers show afterwards.
#include <cctype>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Human pieces in columns 0 to 2 of the bottom row: the human completes four with column 3.
void SetUpHumanThreat(FlowHarness& h) {
    // The starter is chosen first, so the human is to move, and the pieces are then stacked past
    // the flow. The computer thus gets no turn in which to block the line.
    h.flow.StarterChosen(StartPanel::Human);
    h.Stack(0, {kHuman});
    h.Stack(1, {kHuman});
    h.Stack(2, {kHuman});
}

// Computer pieces in columns 5 to 7 of the bottom row: any human move lets the computer win in
// column 4.
void SetUpComputerThreat(FlowHarness& h) {
    h.flow.StarterChosen(StartPanel::Human);
    // On the default eight columns these three pieces touch the right edge, so column 4 is the one
    // place that extends them to four.
    h.Stack(5, {kComputer});
    h.Stack(6, {kComputer});
    h.Stack(7, {kComputer});
}

// A 3 by 3 board on which nobody can win: every cell gets filled.
void UseDrawnBoard(FlowHarness& h) {
    // The longest line on this board has 3 cells, far short of the winning number 10. The settings
    // are changed before NewGame so that the game starts on the small board, and speed 4 lands a
    // piece in a single tick.
    h.settings.Rows = 3;
    h.settings.Columns = 3;
    h.settings.HumanWinNumber = 10;
    h.settings.ComputerWinNumber = 10;
    h.settings.AniSpeed = 4;
    h.flow.NewGame();
}

// Plays a drawn game with the human always taking the leftmost column with room, until the
// board is full.
void FillDrawnBoard(FlowHarness& h) {
    // HumanPlays returns with the computer's reply already falling, so the passes alternate
    // between the two branches until the last landing. If a state is neither of the expected ones,
    // the assertion leaves the function instead of looping for ever.
    while (h.Classify() != FlowState::BoardFull) {
        if (h.Classify() == FlowState::HumanToMove) {
            // The search for a column needs no bound, because the human gets the move only while
            // some column has room.
            int col = 0;
            while (IsColumnFull(h.state, h.settings, col)) ++col;
            h.HumanPlays(col);
        } else {
            ASSERT_EQ(h.Classify(), FlowState::PieceFalling);
            h.TickUntilLanded();
        }
    }
}

// Brings a harness fresh from its constructor into the target state by way of the flow's own
// events, and checks that it got there. Inconsistent has no route, so asking for it fails the last
// assertion. A failed assertion returns from this function alone, and the calling test goes on.
void Reach(FlowHarness& h, FlowState target) {
    switch (target) {
        case FlowState::WaitingForStarter:
            break;
        case FlowState::HumanToMove:
            h.flow.StarterChosen(StartPanel::Human);
            break;
        case FlowState::PieceFalling:
            h.flow.StarterChosen(StartPanel::Human);
            // 100 / 36 gives column 2. At the default speed one tick leaves the piece well above
            // its target, so it is still falling.
            h.flow.PointerPressed(100);
            h.Tick();
            break;
        case FlowState::PausedWhileMinimized:
            // The pause is entered by a tick that finds the window minimized, not by the
            // minimizing itself, so a piece must be falling first and one more tick is needed.
            Reach(h, FlowState::PieceFalling);
            h.display.minimized = true;
            h.Tick();
            break;
        case FlowState::HumanWon:
            SetUpHumanThreat(h);
            h.HumanPlays(3);
            break;
        case FlowState::ComputerWon:
            SetUpComputerThreat(h);
            // Column 0 leaves the threat open. HumanPlays ends with the computer's winning piece
            // in the air, and ComputerLands brings it down.
            h.HumanPlays(0);
            h.ComputerLands();
            break;
        case FlowState::BoardFull:
            // This calls NewGame, so it has to come before the starter is chosen. With nine cells
            // and the human beginning, the human also fills the last one.
            UseDrawnBoard(h);
            h.flow.StarterChosen(StartPanel::Human);
            FillDrawnBoard(h);
            break;
        case FlowState::Inconsistent:
            break;
    }
    ASSERT_EQ(h.Classify(), target);
}

class FromEveryState : public ::testing::TestWithParam<FlowState> {};

TEST_P(FromEveryState, NewGameEmptiesTheBoardAndWaitsForTheStarter) {
    FlowHarness h;
    Reach(h, GetParam());
    // These values are set by hand after the state is reached, so that the checks at the end can
    // tell whether NewGame touches them.
    h.state.Player = 1;
    h.state.CurCol = 2;
    h.state.MarkerCol = 1;
    h.log.clear();

    h.flow.NewGame();

    // The same requests are expected from all the states, even where the timer is already stopped
    // or no win is on show: NewGame does not depend on what was going on.
    EXPECT_THAT(h.log, ElementsAre("SetPointerEnabled(off)", "TimerStop", "StopWinDisplay",
                                   "SetOptionsEnabled(on)", "SetStartPanels(enabled,raised,raised)",
                                   "DrawEmptyBoard"));
    EXPECT_EQ(h.Classify(), FlowState::WaitingForStarter);
    EXPECT_FALSE(GameFlowTestAccess::MinimizedPause(h.flow));
    EXPECT_EQ(h.state.WinCount, 0);
    // The loops cover the full arrays and not just the columns and rows in play, so that nothing
    // is left over when a later game uses a larger board.
    for (int c = 0; c < kMaxColumns; ++c) {
        EXPECT_EQ(h.state.ColHeight[c], 0);
        for (int r = 0; r < kMaxRows; ++r) EXPECT_EQ(h.state.Board[c][r], kEmpty);
    }
    // Each is written again before it is next read.
    EXPECT_EQ(h.state.Player, 1);
    EXPECT_EQ(h.state.CurCol, 2);
    EXPECT_EQ(h.state.MarkerCol, 1);
}

INSTANTIATE_TEST_SUITE_P(FlowTransitions, FromEveryState,
                         ::testing::Values(FlowState::WaitingForStarter, FlowState::HumanToMove,
                                           FlowState::PieceFalling, FlowState::PausedWhileMinimized,
                                           FlowState::HumanWon, FlowState::ComputerWon,
                                           FlowState::BoardFull),
                         [](const auto& test) {
                             // GoogleTest accepts no spaces or colons in the name of a
                             // parameterized test, so only the letters are kept: "game over: human
                             // won" becomes "gameoverhumanwon". The shortened names must stay
                             // distinct.
                             std::string name = Name(test.param);
                             std::string out;
                             for (char ch : name) {
                                 // std::isalpha is undefined for negative values, which a plain
                                 // char may hold, hence the cast.
                                 if (std::isalpha(static_cast<unsigned char>(ch))) out += ch;
                             }
                             return out;
                         });

TEST(FlowTransitions, HumanPanelPutsTheMarkerOverColumnZeroAndOpensTheBand) {
    FlowHarness h;
    h.state.CurCol = 5;  // wherever the pointer rests
    h.state.MarkerCol = 5;

    h.flow.StarterChosen(StartPanel::Human);

    // The band is opened last, when the marker already stands over column 0.
    EXPECT_THAT(h.log,
                ElementsAre("SetStartPanels(disabled,inset,raised)", "SetOptionsEnabled(off)",
                            "DrawMarker(0,human,keep)", "SetPointerEnabled(on)"));
    EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    EXPECT_EQ(h.state.Player, kHuman);
    EXPECT_EQ(h.state.MarkerCol, 0);
    EXPECT_EQ(h.state.CurCol, 0);
    EXPECT_EQ(h.random.seeds, 0);
    EXPECT_EQ(h.random.draws, 0);
}

TEST(FlowTransitions, ComputerPanelDropsTheComputersFirstPieceWithoutAMarker) {
    FlowHarness h;
    // With eight columns and winning number 4, a first value below 0.5 gives column 3 and one from
    // 0.5 up gives column 4.
    h.random.Queue({0.25});

    h.flow.StarterChosen(StartPanel::Computer);

    EXPECT_THAT(h.log, ElementsAre("SetStartPanels(disabled,raised,inset)",
                                   "SetOptionsEnabled(off)", "TimerStart"));
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
    EXPECT_EQ(h.state.Player, kComputer);
    EXPECT_EQ(h.state.CurCol, 3);
    // The piece belongs to the board from the start of its drop.
    EXPECT_EQ(h.state.Board[3][0], kComputer);
    EXPECT_EQ(h.state.ColHeight[3], 1);
    EXPECT_EQ(GameFlowTestAccess::DropX(h.flow), 3 * 36 + 5);
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);
    // A piece in row r comes to rest at (Rows - r) * 36 + 5, so the bottom row gives 6 * 36 + 5 =
    // 221. Row 0 is the lowest, while y grows downwards.
    EXPECT_EQ(GameFlowTestAccess::DropTargetY(h.flow), 221);
}

TEST(FlowTransitions, PointerMoveKeepsTheHumanToMove) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    h.log.clear();

    h.flow.PointerMoved(100);

    EXPECT_THAT(h.log, ElementsAre("DrawMarker(2,human,clear)"));
    EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    EXPECT_EQ(h.state.MarkerCol, 2);
    EXPECT_EQ(h.state.CurCol, 2);
}

TEST(FlowTransitions, PressOverAColumnWithRoomDropsTheHumansPiece) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    // Two pieces already in the column send the new one to row 2, with its target at 149 instead
    // of 221.
    h.Stack(2, {kComputer, kHuman});
    h.log.clear();

    h.flow.PointerPressed(100);

    EXPECT_THAT(h.log,
                ElementsAre("SetPointerEnabled(off)", "DrawMarker(2,human,clear)", "TimerStart"));
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
    EXPECT_EQ(h.state.Board[2][2], kHuman);
    EXPECT_EQ(h.state.ColHeight[2], 3);
    EXPECT_EQ(GameFlowTestAccess::DropX(h.flow), 77);
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);
    EXPECT_EQ(GameFlowTestAccess::DropTargetY(h.flow), (6 - 2) * 36 + 5);
}

TEST(FlowTransitions, TickBeforeTheLandingKeepsThePieceFalling) {
    FlowHarness h;
    Reach(h, FlowState::PieceFalling);
    h.log.clear();

    h.Tick();

    // The step is at y 12, still short of the target 221. The timer keeps running, so nothing else
    // is requested.
    EXPECT_THAT(h.log, ElementsAre("DrawDropStep(human,2,77,12)"));
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
}

TEST(FlowTransitions, TickWhileMinimizedPausesAndRestoringResumes) {
    FlowHarness h;
    Reach(h, FlowState::PieceFalling);
    h.display.minimized = true;
    h.log.clear();

    h.Tick();

    // The tick still makes its step after stopping the timer.
    EXPECT_THAT(h.log, ElementsAre("TimerStop", "DrawDropStep(human,2,77,12)"));
    EXPECT_EQ(h.Classify(), FlowState::PausedWhileMinimized);

    h.display.minimized = false;
    h.log.clear();
    // Restoring starts the timer but draws no step itself; the fall goes on with the next tick.
    h.flow.WindowRestored();

    EXPECT_THAT(h.log, ElementsAre("TimerStart"));
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
}

TEST(FlowTransitions, HumanLandingThatCompletesALineShowsTheHumansWinAndNothingElse) {
    FlowHarness h;
    SetUpHumanThreat(h);
    h.settings.AniSpeed = 4;
    h.flow.PointerPressed(3 * 36);
    h.log.clear();

    h.Tick();

    // The landing tick stops the timer before it shows the win. There is no second TimerStart, so
    // the computer gets no reply.
    EXPECT_THAT(h.log,
                ElementsAre("DrawDropStep(human,3,113,221,jump)", "TimerStop", "ShowWin(human)"));
    EXPECT_EQ(h.Classify(), FlowState::HumanWon);
    EXPECT_GE(h.state.WinCount, 1);
}

TEST(FlowTransitions, HumanLandingHandsOverToTheComputersDrop) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    h.settings.AniSpeed = 4;
    h.flow.PointerPressed(3 * 36);
    h.log.clear();

    h.Tick();

    // On the empty board the computer answers a piece in column 3 on top of it.
    EXPECT_THAT(h.log, ElementsAre("DrawDropStep(human,3,113,221,jump)", "TimerStop",
                                   "DrawMarker(3,computer,keep)", "TimerStart"));
    // One tick both lands the human's piece and starts the computer's drop. The timer is stopped
    // and started within it, so a running timer does not mean that the human's piece is still
    // falling.
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
    EXPECT_EQ(h.state.Player, kComputer);
    EXPECT_EQ(h.state.CurCol, 3);
    EXPECT_EQ(h.state.Board[3][1], kComputer);
    EXPECT_EQ(h.state.ColHeight[3], 2);
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);
    // The reply rests in row 1: (6 - 1) * 36 + 5 = 185.
    EXPECT_EQ(GameFlowTestAccess::DropTargetY(h.flow), 185);
}

TEST(FlowTransitions, HumanLandingOnTheLastFreeCellEndsTheGameSilently) {
    FlowHarness h;
    UseDrawnBoard(h);
    h.flow.StarterChosen(StartPanel::Human);
    // Fill all but the last cell, with the human to move.
    while (h.state.ColHeight[0] + h.state.ColHeight[1] + h.state.ColHeight[2] < 8) {
        // Every pass adds one human and one computer piece, so the heights sum to 0, 2, 4, 6 and
        // finally 8, which leaves one free cell and the human to move.
        int col = 0;
        while (IsColumnFull(h.state, h.settings, col)) ++col;
        h.HumanPlays(col);
        h.ComputerLands();
    }
    ASSERT_EQ(h.Classify(), FlowState::HumanToMove);
    // At the start of the human's turn the marker is put over the leftmost column with room, which
    // is now the column of the last free cell.
    h.flow.PointerPressed(h.state.MarkerCol * 36);
    h.log.clear();

    h.Tick();

    EXPECT_THAT(h.log, ElementsAre(::testing::StartsWith("DrawDropStep(human,"), "TimerStop"));
    EXPECT_EQ(h.Classify(), FlowState::BoardFull);
    // With no column left to play, CurCol ends as -1 and must not be used as an index after such
    // an ending.
    EXPECT_EQ(h.state.CurCol, -1);
}

TEST(FlowTransitions, ComputerLandingThatCompletesALineStartsTheTeasing) {
    FlowHarness h;
    SetUpComputerThreat(h);
    h.HumanPlays(0);
    EXPECT_EQ(h.state.CurCol, 4);
    // WinCount is thus no sign that the game is over: it is already set while the winning piece is
    // falling, and the win is shown only on landing.
    EXPECT_GT(h.state.WinCount, 0);  // recorded when the column was chosen
    // The computer's drop has already begun at the default speed. The single tick below relies on
    // the new speed taking effect in the middle of a drop.
    h.settings.AniSpeed = 4;
    h.log.clear();

    h.Tick();

    EXPECT_THAT(h.log, ElementsAre("DrawDropStep(computer,4,149,221,jump)", "TimerStop",
                                   "ShowWin(computer)"));
    EXPECT_EQ(h.Classify(), FlowState::ComputerWon);
}

TEST(FlowTransitions, ComputerLandingGivesTheHumanTheLeftmostColumnWithRoom) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    h.Stack(0, {kHuman, kComputer, kHuman, kComputer, kHuman, kComputer});  // full
    h.HumanPlays(5);
    h.settings.AniSpeed = 4;
    h.log.clear();

    h.Tick();

    // The computer's column is left open here, since the test is about the handover. The marker is
    // drawn before the band opens, and over column 1 because column 0 is full.
    EXPECT_THAT(h.log, ElementsAre(::testing::StartsWith("DrawDropStep(computer,"), "TimerStop",
                                   "DrawMarker(1,human,keep)", "SetPointerEnabled(on)"));
    EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    EXPECT_EQ(h.state.Player, kHuman);
    EXPECT_EQ(h.state.MarkerCol, 1);
    EXPECT_EQ(h.state.CurCol, 1);
}

TEST(FlowTransitions, ComputerLandingOnTheLastFreeCellLeavesTheBandOff) {
    FlowHarness h;
    UseDrawnBoard(h);
    // For three columns and winning number 10 the first formula gives 9 - 15 * 0.5 = 1.5, so
    // column 1. That lies on the board, and no second value is needed.
    h.random.Queue({0.5});
    h.flow.StarterChosen(StartPanel::Computer);
    // A piece counts in ColHeight from the start of its drop. The sum is 1 after the computer's
    // opening and grows by 2 a pass, so at 9 the loop ends with the computer's last piece still in
    // the air.
    while (h.state.ColHeight[0] + h.state.ColHeight[1] + h.state.ColHeight[2] < 9) {
        h.ComputerLands();
        int col = 0;
        while (IsColumnFull(h.state, h.settings, col)) ++col;
        h.HumanPlays(col);
    }
    ASSERT_EQ(h.state.Player, kComputer);
    h.log.clear();

    // UseDrawnBoard set speed 4, so this one tick lands the ninth piece.
    h.Tick();

    EXPECT_THAT(h.log, ElementsAre(::testing::StartsWith("DrawDropStep(computer,"), "TimerStop"));
    EXPECT_EQ(h.Classify(), FlowState::BoardFull);
    EXPECT_FALSE(h.display.pointerEnabled);
    EXPECT_EQ(h.state.CurCol, -1);
}

TEST(FlowTransitions, RestoringTheWindowAfterAnEndingStartsNothing) {
    for (FlowState ending : {FlowState::HumanWon, FlowState::ComputerWon, FlowState::BoardFull}) {
        SCOPED_TRACE(Name(ending));
        FlowHarness h;
        Reach(h, ending);
        h.log.clear();
        // Only a paused drop may be resumed. A timer started here would go on ticking for a piece
        // that has already landed.
        h.flow.WindowRestored();
        EXPECT_THAT(h.log, IsEmpty());
        EXPECT_EQ(h.Classify(), ending);
    }
}

}  // namespace
}  // namespace kelmora::testing
