// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marker following the pointer over the band, and presses that drop the human's piece.
#include <cmath>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One pointer position in band pixels and the column it must select. The column is expected for
// both CurCol and MarkerCol, while the note only labels the failure trace.
struct PositionCase {
    double x;
    Int16 column;
    const char* note;
};

TEST(FlowPointer, ColumnIsThePositionRoundedHalfToEvenOver36) {
    const PositionCase cases[] = {
        {0, 0, ""},
        {35, 0, "last pixel of column 0"},
        {35.4, 0, "rounds to 35"},
        {34.5, 0, "rounds to the even 34"},
        {35.5, 1, "rounds to the even 36"},
        {36, 1, "first pixel of column 1"},
        {36.5, 1, "rounds to the even 36"},
        {71.5, 2, "rounds to 72"},
        {107.5, 3, "rounds to 108"},
        {143.5, 4, "rounds to 144"},
        {287, 7, "last pixel of the default band"},
        {287.4, 7, "rounds to 287"},
        {-0.5, 0, "rounds to -0"},
        {-35, 0, "-35 / 36 truncates towards zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " " << c.note);
        // A fresh harness for each case puts the marker back over column 0. With a shared one, the
        // expected log would depend on where the previous case left the marker.
        FlowHarness h;
        h.flow.StarterChosen(StartPanel::Human);
        // Choosing the starter logs requests of its own, among them the first marker drawing, so
        // they are dropped before the move under test.
        h.log.clear();

        h.flow.PointerMoved(c.x);

        EXPECT_EQ(h.state.CurCol, c.column);
        EXPECT_EQ(h.state.MarkerCol, c.column);
        if (c.column == 0) {
            EXPECT_THAT(h.log, IsEmpty());  // the marker already stands over column 0
        } else {
            EXPECT_THAT(h.log,
                        ElementsAre("DrawMarker(" + std::to_string(c.column) + ",human,clear)"));
        }
    }
}

TEST(FlowPointer, PositionsOffTheBoardsColumnsAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct OffCase {
        Int16 columns;
        double x;
    };
    // 287.5 rounds to 288, column 8 of 8; -35.5 rounds to -36, column -1.
    const OffCase cases[] = {
        {8, 288},  {8, 287.5}, {8, -35.5}, {8, -40},  {8, nan}, {8, inf},
        {8, -inf}, {8, 1e12},  {8, -1e12}, {10, 360}, {3, 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << " columns, x " << c.x);
        FlowHarness h;
        // The harness constructor has already begun a game on the default settings, so a changed
        // width is followed by another NewGame. The positions 360 for 10 columns and 108 for 3 are
        // then the first pixels past the last column.
        h.settings.Columns = c.columns;
        h.flow.NewGame();
        h.flow.StarterChosen(StartPanel::Human);
        // Column 1 differs from the starting column 0, so a position wrongly cut to 0, such as -40
        // or nan, would show up in CurCol and MarkerCol.
        h.flow.PointerMoved(40);  // marker and current column 1
        const GameState before = h.state;
        h.log.clear();

        h.flow.PointerMoved(c.x);
        // The press is tried as well as the move: it must neither drop a piece nor switch the band
        // off, which the unchanged board and the HumanToMove state confirm.
        h.flow.PointerPressed(c.x);

        // Not even the current column follows such a position.
        EXPECT_THAT(h.log, IsEmpty());
        EXPECT_EQ(h.state.CurCol, 1);
        EXPECT_EQ(h.state.MarkerCol, 1);
        EXPECT_EQ(h.state.Board, before.Board);
        EXPECT_EQ(h.state.ColHeight, before.ColHeight);
        EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    }
}

TEST(FlowPointer, MarkerStaysOffAFullColumnWhileTheCurrentColumnFollows) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    // Six pieces fill the column on the default six rows. Stack writes Board and ColHeight
    // directly, so no turn passes and it is still the human's move.
    h.Stack(2, {kHuman, kComputer, kHuman, kComputer, kHuman, kComputer});
    h.log.clear();

    h.flow.PointerMoved(2 * 36 + 10);
    EXPECT_THAT(h.log, IsEmpty());
    EXPECT_EQ(h.state.CurCol, 2);
    // CurCol and MarkerCol may differ: the first tells where the pointer is, the second where the
    // marker was last put by a move or a new turn.
    EXPECT_EQ(h.state.MarkerCol, 0);

    // Back onto the marker's column: nothing to draw.
    h.flow.PointerMoved(10);
    EXPECT_THAT(h.log, IsEmpty());
    EXPECT_EQ(h.state.CurCol, 0);

    h.flow.PointerMoved(3 * 36 + 10);
    EXPECT_THAT(h.log, ElementsAre("DrawMarker(3,human,clear)"));
    EXPECT_EQ(h.state.CurCol, 3);
    EXPECT_EQ(h.state.MarkerCol, 3);
}

TEST(FlowPointer, PressOverAFullColumnIsIgnoredAndTheBandKeepsItsInput) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    h.Stack(2, {kHuman, kComputer, kHuman, kComputer, kHuman, kComputer});
    const GameState before = h.state;
    h.log.clear();

    // No move comes before the press, so the press itself must set CurCol to 2 before it is
    // refused.
    h.flow.PointerPressed(2 * 36 + 10);

    EXPECT_THAT(h.log, IsEmpty());
    EXPECT_EQ(h.state.CurCol, 2);
    EXPECT_EQ(h.state.MarkerCol, 0);
    EXPECT_EQ(h.state.Board, before.Board);
    EXPECT_EQ(h.state.ColHeight, before.ColHeight);
    EXPECT_EQ(h.Classify(), FlowState::HumanToMove);

    // The band still takes input: the next press drops the piece.
    h.flow.PointerPressed(10);
    // Position 10 lies in column 0, which is empty.
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);
}

TEST(FlowPointer, PressOverTheMarkersColumnDropsWithoutRedrawingIt) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    // 4 * 36 = 144 is the first pixel of column 4 and 144 + 35 = 179 its last, so the move and the
    // press name the same column and the marker needs no drawing.
    h.flow.PointerMoved(4 * 36);
    h.log.clear();

    h.flow.PointerPressed(4 * 36 + 35);

    EXPECT_THAT(h.log, ElementsAre("SetPointerEnabled(off)", "TimerStart"));
    EXPECT_EQ(h.state.CurCol, 4);
    // No tick has run yet: the press puts the piece on the board and the drop only shows it
    // falling there.
    EXPECT_EQ(h.state.Board[4][0], kHuman);
}

TEST(FlowPointer, PressOverAnotherColumnRedrawsTheMarkerButLeavesMarkerColumn) {
    FlowHarness h;
    h.flow.StarterChosen(StartPanel::Human);
    h.log.clear();

    // A press without a move first, as after the marker was placed over column 0.
    h.flow.PointerPressed(6 * 36);

    // The band is switched off before anything else, and the timer starts last, once the marker
    // stands over the pressed column.
    EXPECT_THAT(h.log,
                ElementsAre("SetPointerEnabled(off)", "DrawMarker(6,human,clear)", "TimerStart"));
    EXPECT_EQ(h.state.CurCol, 6);
    EXPECT_EQ(h.state.MarkerCol, 0);  // written only by moves and by the start of a turn
    // The piece falls in the pressed column, 6 * 36 + 5 = 221, although MarkerCol still says 0.
    EXPECT_EQ(GameFlowTestAccess::DropX(h.flow), 6 * 36 + 5);
}

}  // namespace
}  // namespace kelmora::testing
