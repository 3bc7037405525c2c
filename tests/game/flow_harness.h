// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "flow_test_access.h"
#include "game/game_flow.h"
#include "manual_drop_timer.h"
#include "recording_display.h"
#include "scripted_random.h"

namespace kelmora::testing {

// The states of a game, as the enabling of the inputs and the running timers show them.
enum class FlowState {
    WaitingForStarter,
    HumanToMove,
    PieceFalling,
    PausedWhileMinimized,
    HumanWon,
    ComputerWon,
    BoardFull,
    Inconsistent,  // no state has this combination of enabled inputs and timers
};

inline const char* Name(FlowState s) {
    switch (s) {
        case FlowState::WaitingForStarter:
            return "waiting for the starter";
        case FlowState::HumanToMove:
            return "human to move";
        case FlowState::PieceFalling:
            return "piece falling";
        case FlowState::PausedWhileMinimized:
            return "paused while minimized";
        case FlowState::HumanWon:
            return "game over: human won";
        case FlowState::ComputerWon:
            return "game over: computer won";
        case FlowState::BoardFull:
            return "game over: board full";
        case FlowState::Inconsistent:
            return "inconsistent";
    }
    return "?";
}

inline void PrintTo(FlowState s, std::ostream* os) {
    *os << Name(s);
}

// The pixel layout the main window hands the flow, in which the cases give their pixels: columns
// and cells 36 pixels, holes 5 pixels into their cells, the marker's picture at y 8.
inline constexpr FlowGeometry kWindowGeometry{36, 5, 8};

// A game flow wired to recording fakes, on the default settings, after the load's NewGame.
struct FlowHarness {
    Settings settings;
    GameState state;
    std::vector<std::string> log;  // display requests and timer starts and stops, in order
    RecordingDisplay display{log};
    ManualDropTimer timer{log};
    ScriptedRandom random;
    GameFlow flow{settings, state, display, timer, random, kWindowGeometry};

    FlowHarness() {
        SetDefaultSettings(settings);
        flow.NewGame();
        log.clear();
    }

    bool AllColumnsFull() const {
        for (int c = 0; c < settings.Columns; ++c) {
            if (!IsColumnFull(state, settings, c)) return false;
        }
        return true;
    }

    // Reads the state off the enabled inputs and the running timers, and tells it only when the
    // whole combination is one row of the state table.
    FlowState Classify() const {
        const bool band = display.pointerEnabled;
        const bool panels = display.panelsEnabled;
        const bool options = display.optionsEnabled;
        const bool falling = timer.running;
        const bool teasing = display.teasing;
        const bool oneInset = display.humanInset != display.computerInset;
        if (!band && panels && !display.humanInset && !display.computerInset && options &&
            !falling && !teasing && !GameFlowTestAccess::MinimizedPause(flow) &&
            display.winner < 0) {
            return FlowState::WaitingForStarter;
        }
        if (panels || options || !oneInset) return FlowState::Inconsistent;
        if (band) {
            return !falling && !teasing && !GameFlowTestAccess::MinimizedPause(flow) &&
                           display.winner < 0
                       ? FlowState::HumanToMove
                       : FlowState::Inconsistent;
        }
        if (falling) {
            return !teasing && display.winner < 0 ? FlowState::PieceFalling
                                                  : FlowState::Inconsistent;
        }
        if (GameFlowTestAccess::MinimizedPause(flow)) {
            return !teasing && display.winner < 0 ? FlowState::PausedWhileMinimized
                                                  : FlowState::Inconsistent;
        }
        if (display.winner == kHuman && !teasing) return FlowState::HumanWon;
        if (display.winner == kComputer && teasing) return FlowState::ComputerWon;
        if (display.winner < 0 && !teasing && AllColumnsFull()) return FlowState::BoardFull;
        return FlowState::Inconsistent;
    }

    // One tick of the drop timer, which must be running.
    void Tick() {
        EXPECT_TRUE(timer.running) << "a tick while the drop timer is stopped";
        flow.DropTick();
    }

    // Ticks until the piece now falling has landed, and tells how many ticks that took. The
    // landing of the human's piece may start the computer's drop in the same tick, so the
    // landing is told by the last drawn step reaching the target, not by the timer.
    int TickUntilLanded(int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            const Int16 target = GameFlowTestAccess::DropTargetY(flow);
            Tick();
            if (display.steps.back().y == target) return n;
        }
        ADD_FAILURE() << "no landing within " << limit << " ticks";
        return -1;
    }

    // Plays the human's move into column col (the band taking input) and lands it, with the
    // computer's reply started but not landed.
    void HumanPlays(int col) {
        ASSERT_EQ(Classify(), FlowState::HumanToMove) << "human to play column " << col;
        flow.PointerMoved(col * 36 + 18);
        flow.PointerPressed(col * 36 + 18);
        ASSERT_EQ(state.Player, kHuman);
        TickUntilLanded();
    }

    // Lands the computer's piece now falling.
    void ComputerLands() {
        ASSERT_TRUE(timer.running);
        ASSERT_EQ(state.Player, kComputer);
        TickUntilLanded();
    }

    // Puts pieces into column col as if they had been played: used to set up positions.
    void Stack(int col, std::initializer_list<Int16> pieces) {
        for (Int16 p : pieces) state.Board[col][state.ColHeight[col]++] = p;
    }
};

}  // namespace kelmora::testing
