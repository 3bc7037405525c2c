// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop of a piece: its ticks and steps by speed, where it stops, speed changes while it
// falls, and the pause while the window is minimized.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SpeedCase {
    Int16 speed;
    int ticks;
};

// Into an empty column of the default board the picture moves from y 8 to y 221.
const SpeedCase kSpeedCases[] = {{1, 213}, {2, 107}, {3, 71}, {4, 1}};

TEST(FlowDrop, TicksOfADropIntoAnEmptyColumnBySpeed) {
    for (const auto& c : kSpeedCases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        FlowHarness h;
        h.settings.AniSpeed = c.speed;
        h.random.Queue({0.5});
        h.flow.StarterChosen(StartPanel::Computer);  // column 4
        ASSERT_EQ(GameFlowTestAccess::DropTargetY(h.flow), 221);

        int ticks = 0;
        while (h.timer.running && ticks < 1000) {
            h.Tick();
            ++ticks;
        }

        EXPECT_EQ(ticks, c.ticks);
        ASSERT_EQ(h.display.steps.size(), static_cast<size_t>(c.ticks));
        Int16 expectedY = 8;
        for (const auto& step : h.display.steps) {
            expectedY = std::min<Int16>(static_cast<Int16>(expectedY + c.speed), 221);
            if (c.speed == 4) expectedY = 221;
            EXPECT_EQ(step.player, kComputer);
            EXPECT_EQ(step.column, 4);
            EXPECT_EQ(step.landingRow, 0);
            EXPECT_EQ(step.x, 4 * 36 + 5);
            EXPECT_EQ(step.y, expectedY);
            EXPECT_EQ(step.motion == DropMotion::Jump, c.speed == 4);
        }
        EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    }
}

TEST(FlowDrop, HumansDropTakesAsManyTicksAsTheComputers) {
    for (const auto& c : kSpeedCases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        FlowHarness h;
        h.settings.AniSpeed = c.speed;
        h.flow.StarterChosen(StartPanel::Human);
        h.flow.PointerPressed(0);
        EXPECT_EQ(h.TickUntilLanded(), c.ticks);
        EXPECT_EQ(h.state.Player, kComputer);  // its reply is falling
    }
}

TEST(FlowDrop, TargetDependsOnTheLandingRowAndTheBoardHeight) {
    struct TargetCase {
        Int16 rows;
        int piecesBelow;
        Int16 target;
        int ticksAtSpeed1;
    };
    const TargetCase cases[] = {
        {6, 0, 221, 213}, {6, 5, 41, 33},   {6, 2, 149, 141}, {10, 0, 365, 357},
        {10, 9, 41, 33},  {3, 0, 113, 105}, {3, 2, 41, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.piecesBelow << " below");
        FlowHarness h;
        h.settings.Rows = c.rows;
        h.settings.AniSpeed = 1;
        h.flow.NewGame();
        h.flow.StarterChosen(StartPanel::Human);
        for (int i = 0; i < c.piecesBelow; ++i) h.Stack(1, {static_cast<Int16>(i % 2)});

        h.flow.PointerPressed(36);

        EXPECT_EQ(GameFlowTestAccess::DropX(h.flow), 41);
        EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);
        EXPECT_EQ(GameFlowTestAccess::DropTargetY(h.flow), c.target);
        EXPECT_EQ(h.TickUntilLanded(), c.ticksAtSpeed1);
    }
}

// The pointer's column and the drop's pixels come from the geometry the flow is handed.
TEST(FlowDrop, ColumnsAndPositionsFollowTheGeometryHandedIn) {
    FlowHarness h;  // its fakes, for a flow of its own
    GameFlow flow(h.settings, h.state, h.display, h.timer, h.random, FlowGeometry{30, 4, 7});
    flow.NewGame();
    flow.StarterChosen(StartPanel::Human);
    flow.PointerPressed(65);  // column 2 of 30 pixels (column 1 of 36)
    EXPECT_EQ(h.state.CurCol, 2);
    EXPECT_EQ(GameFlowTestAccess::DropX(flow), 2 * 30 + 4);
    EXPECT_EQ(GameFlowTestAccess::DropY(flow), 7);
    EXPECT_EQ(GameFlowTestAccess::DropTargetY(flow), 6 * 30 + 4);
}

TEST(FlowDrop, SpeedChangeAppliesFromTheNextTick) {
    FlowHarness h;
    h.settings.AniSpeed = 1;
    h.random.Queue({0.0});
    h.flow.StarterChosen(StartPanel::Computer);  // column 3
    h.log.clear();

    h.Tick();
    h.Tick();
    h.settings.AniSpeed = 3;
    h.Tick();
    h.settings.AniSpeed = 2;
    h.Tick();
    EXPECT_THAT(h.log,
                ElementsAre("DrawDropStep(computer,3,113,9)", "DrawDropStep(computer,3,113,10)",
                            "DrawDropStep(computer,3,113,13)", "DrawDropStep(computer,3,113,15)"));

    // The top speed lands the piece in the very next tick.
    h.settings.AniSpeed = 4;
    h.log.clear();
    h.Tick();
    EXPECT_THAT(h.log, ElementsAre("DrawDropStep(computer,3,113,221,jump)", "TimerStop",
                                   "DrawMarker(0,human,keep)", "SetPointerEnabled(on)"));
}

TEST(FlowDrop, LastStepStopsAtTheTarget) {
    // 221 - 8 = 213 is not a multiple of 2: the last step moves one pixel only.
    FlowHarness h;
    h.settings.AniSpeed = 2;
    h.random.Queue({0.0});
    h.flow.StarterChosen(StartPanel::Computer);
    while (h.timer.running) h.Tick();
    ASSERT_GE(h.display.steps.size(), 2u);
    EXPECT_EQ(h.display.steps[h.display.steps.size() - 2].y, 220);
    EXPECT_EQ(h.display.steps.back().y, 221);
}

TEST(FlowDrop, MinimizingPausesAfterTheTicksStepAndRestoringResumes) {
    FlowHarness h;
    h.settings.AniSpeed = 2;
    h.random.Queue({0.0});
    h.flow.StarterChosen(StartPanel::Computer);
    h.Tick();
    h.Tick();  // y 12

    h.display.minimized = true;
    h.Tick();
    EXPECT_EQ(h.display.steps.back().y, 14);
    EXPECT_FALSE(h.timer.running);
    EXPECT_TRUE(GameFlowTestAccess::MinimizedPause(h.flow));
    EXPECT_EQ(h.Classify(), FlowState::PausedWhileMinimized);

    h.display.minimized = false;
    h.flow.WindowRestored();
    EXPECT_TRUE(h.timer.running);
    EXPECT_TRUE(
        GameFlowTestAccess::MinimizedPause(h.flow));  // until a tick finds the window restored
    h.Tick();
    EXPECT_EQ(h.display.steps.back().y, 16);
    EXPECT_FALSE(GameFlowTestAccess::MinimizedPause(h.flow));

    // A resize while nothing is paused starts nothing.
    const int starts = h.timer.starts;
    h.flow.WindowRestored();
    EXPECT_EQ(h.timer.starts, starts);

    // The pause neither lost nor added a step.
    while (h.timer.running) h.Tick();
    EXPECT_EQ(h.display.steps.size(), 107u);
}

TEST(FlowDrop, LandingInTheTickThatFindsTheWindowMinimizedPlaysOn) {
    FlowHarness h;
    h.settings.AniSpeed = 2;
    h.flow.StarterChosen(StartPanel::Human);
    h.flow.PointerPressed(0);
    for (int i = 0; i < 106; ++i) h.Tick();
    ASSERT_EQ(h.state.Player, kHuman);

    // The human's piece lands in this tick, and the computer's reply starts to fall.
    h.display.minimized = true;
    h.Tick();
    ASSERT_EQ(h.state.Player, kComputer);
    EXPECT_EQ(h.display.steps.back().y, 221);
    EXPECT_TRUE(h.timer.running);
    EXPECT_FALSE(GameFlowTestAccess::MinimizedPause(h.flow));
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 8);

    // A resize now has nothing to resume.
    h.log.clear();
    h.flow.WindowRestored();
    EXPECT_THAT(h.log, IsEmpty());

    // The reply pauses at its first tick.
    h.Tick();
    EXPECT_THAT(h.log, ElementsAre("TimerStop", ::testing::StartsWith("DrawDropStep(computer,")));
    EXPECT_EQ(GameFlowTestAccess::DropY(h.flow), 10);
    EXPECT_EQ(h.Classify(), FlowState::PausedWhileMinimized);
}

TEST(FlowDrop, AtTopSpeedThePressLandsInOneTickAndTheReplyInTheNext) {
    FlowHarness h;
    h.settings.AniSpeed = 4;
    h.flow.StarterChosen(StartPanel::Human);
    h.flow.PointerPressed(5 * 36);

    h.Tick();
    EXPECT_EQ(h.state.Player, kComputer);
    EXPECT_EQ(h.Classify(), FlowState::PieceFalling);

    h.Tick();
    EXPECT_EQ(h.Classify(), FlowState::HumanToMove);
    EXPECT_EQ(h.display.steps.size(), 2u);
    EXPECT_TRUE(h.display.steps[0].motion == DropMotion::Jump);
    EXPECT_TRUE(h.display.steps[1].motion == DropMotion::Jump);
}

}  // namespace
}  // namespace kelmora::testing
