// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/computer_turn.h"
#include "game/display_requests.h"
#include "game/drop_timer.h"
#include "game/flow_geometry.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace kelmora {

// Which status-bar panel chose who begins.
enum class StartPanel { Human, Computer };

// Runs a game from New to one of its three endings: the human wins, the computer wins, or the
// board is full. The windows call its operations, in the pixels of the geometry they hand it; it
// answers through display requests and the drop timer. Which inputs are enabled and which timers
// run is the state of the game:
//
//   state                    band  panels              Options  timer
//   waiting for the starter  off   enabled, raised     on       -
//   human to move            on    off, chosen inset   off      -
//   piece falling            off   off                 off      drop timer
//   paused while minimized   off   off                 off      - (minimizedPause_)
//   game over                off   off                 off      teasing after a computer win
class GameFlow {
  public:
    GameFlow(Settings& settings, GameState& state, DisplayRequests& display, DropTimer& timer,
             RandomSource& random, FlowGeometry geometry);

    void NewGame();
    void StarterChosen(StartPanel panel);
    void PointerMoved(double x);
    void PointerPressed(double x);
    void DropTick();
    void WindowRestored();

  private:
    // The tests look at the falling piece through it.
    friend class GameFlowTestAccess;

    void StartDrop();
    void PieceLanded();
    // The entries of WinCells in use.
    std::span<const Int16> WinningCells() const;
    // The column under the pointer at x, or -1 when that lies outside the board's columns.
    Int16 ColumnAt(double x) const;
    bool IsFull(int col) const { return IsColumnFull(state_, settings_, col); }

    Settings& settings_;
    GameState& state_;
    DisplayRequests& display_;
    DropTimer& timer_;
    RandomSource& random_;
    const FlowGeometry geometry_;
    TurnWork work_;
    // The falling piece: its picture's position and the y where it stops; and whether a tick
    // paused it because the window was minimized.
    Int16 dropX_ = 0;
    Int16 dropY_ = 0;
    Int16 dropTargetY_ = 0;
    Int16 dropRow_ = 0;  // the row the falling piece lands in
    bool minimizedPause_ = false;
};

}  // namespace kelmora
