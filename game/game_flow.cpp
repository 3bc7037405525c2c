// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_flow.h"

#include <cmath>

namespace kelmora {

GameFlow::GameFlow(Settings& settings, GameState& state, DisplayRequests& display, DropTimer& timer,
                   RandomSource& random, FlowGeometry geometry)
    : settings_(settings),
      state_(state),
      display_(display),
      timer_(timer),
      random_(random),
      geometry_(geometry) {}

void GameFlow::NewGame() {
    display_.SetPointerEnabled(Enabling::Off);
    minimizedPause_ = false;
    timer_.Stop();
    display_.StopWinDisplay();
    display_.SetOptionsEnabled(Enabling::On);
    ResetBoard(state_);
    display_.SetStartPanels(Enabling::On, PanelBevel::Raised, PanelBevel::Raised);
    display_.DrawEmptyBoard();
}

void GameFlow::StarterChosen(StartPanel panel) {
    const bool human = panel == StartPanel::Human;
    display_.SetStartPanels(Enabling::Off, human ? PanelBevel::Inset : PanelBevel::Raised,
                            human ? PanelBevel::Raised : PanelBevel::Inset);
    display_.SetOptionsEnabled(Enabling::Off);
    if (human) {
        state_.Player = kHuman;
        display_.DrawMarker(0, kHuman, BandClearing::Keep);
        display_.SetPointerEnabled(Enabling::On);
        state_.MarkerCol = 0;
        state_.CurCol = 0;
        return;
    }
    state_.Player = kComputer;
    random_.SeedFromClock();
    // Columns ComputerWinNumber - 1 to Columns - ComputerWinNumber with equal chance: the middle
    // of the board, where the most lines of the computer's length pass. On a board too narrow
    // for that the value may fall off the board, and then any column will do.
    const Int16 cols = settings_.Columns;
    const Int16 win = settings_.ComputerWinNumber;
    // floor((cols - 2 * win + 2) * r) + win - 1, with the whole number win - 1 added after the
    // floor: added before it, the sum could round up to the next whole number for r just below 1
    // (on 8 columns, column 5 instead of 3 or 4).
    const double r = random_.Next();
    int col = static_cast<int>(std::floor((cols - 2 * win + 2) * r)) + win - 1;
    if (col < 0 || col > cols - 1) col = static_cast<int>(std::floor(cols * random_.Next()));
    state_.CurCol = static_cast<Int16>(col);
    StartDrop();
}

Int16 GameFlow::ColumnAt(double x) const {
    // Rounded half to even, then divided truncating towards zero.
    const double rounded = std::nearbyint(x);
    if (!(std::fabs(rounded) < 1e9)) return -1;  // NaN or absurdly far away
    const long long c = static_cast<long long>(rounded) / geometry_.cellSize;
    if (c < 0 || c > settings_.Columns - 1) return -1;
    return static_cast<Int16>(c);
}

void GameFlow::PointerMoved(double x) {
    const Int16 c = ColumnAt(x);
    if (c < 0) return;  // off the board's columns: ignored altogether
    state_.CurCol = c;
    if (c == state_.MarkerCol || IsFull(c)) return;
    display_.DrawMarker(c, kHuman, BandClearing::Clear);
    state_.MarkerCol = c;
}

void GameFlow::PointerPressed(double x) {
    const Int16 c = ColumnAt(x);
    if (c < 0) return;
    state_.CurCol = c;
    if (IsFull(c)) return;
    display_.SetPointerEnabled(Enabling::Off);
    if (c != state_.MarkerCol) display_.DrawMarker(c, kHuman, BandClearing::Clear);
    StartDrop();
}

void GameFlow::StartDrop() {
    const Int16 col = state_.CurCol;
    dropX_ = static_cast<Int16>(col * geometry_.cellSize + geometry_.holeInset);
    dropY_ = static_cast<Int16>(geometry_.markerY);
    const Int16 h = state_.ColHeight[col];
    state_.Board[col][h] = state_.Player;
    dropRow_ = h;
    // The picture's top when its disc fills the hole of row h.
    dropTargetY_ =
        static_cast<Int16>((settings_.Rows - h) * geometry_.cellSize + geometry_.holeInset);
    state_.ColHeight[col] = static_cast<Int16>(h + 1);
    timer_.Start();
}

void GameFlow::DropTick() {
    if (display_.IsMinimized()) {
        timer_.Stop();
        minimizedPause_ = true;
    } else {
        minimizedPause_ = false;
    }
    dropY_ = static_cast<Int16>(dropY_ + settings_.AniSpeed);
    if (dropY_ > dropTargetY_) dropY_ = dropTargetY_;
    const DropMotion motion =
        settings_.AniSpeed == kMaxAniSpeed ? DropMotion::Jump : DropMotion::Step;
    if (motion == DropMotion::Jump) dropY_ = dropTargetY_;
    const bool landed = dropY_ == dropTargetY_;
    display_.DrawDropStep({state_.Player, state_.CurCol, dropX_, dropY_, motion, dropRow_, landed});
    if (!landed) return;

    // Stopped before PieceLanded, which may start the computer's drop.
    timer_.Stop();
    minimizedPause_ = false;
    PieceLanded();
}

void GameFlow::WindowRestored() {
    if (minimizedPause_) timer_.Start();
}

void GameFlow::PieceLanded() {
    if (state_.Player == kHuman) {
        state_.Player = kComputer;
        const TurnOutcome outcome = ComputerTurn(settings_, state_, work_);
        switch (outcome.result) {
            case TurnResult::HumanWon:
                display_.ShowWin(kHuman, WinningCells());
                return;
            case TurnResult::ComputerMove:
                state_.CurCol = outcome.column;
                display_.DrawMarker(outcome.column, kComputer, BandClearing::Keep);
                StartDrop();
                return;
            case TurnResult::NoMove:
                return;
        }
        return;
    }
    if (state_.WinCount > 0) {
        display_.ShowWin(kComputer, WinningCells());
        return;
    }
    state_.Player = kHuman;
    state_.CurCol = -1;
    for (Int16 i = 0; i < settings_.Columns; ++i) {
        if (!IsFull(i)) {
            state_.MarkerCol = i;
            state_.CurCol = i;
            break;
        }
    }
    if (state_.CurCol == -1) return;
    display_.DrawMarker(state_.CurCol, kHuman, BandClearing::Keep);
    display_.SetPointerEnabled(Enabling::On);
}

std::span<const Int16> GameFlow::WinningCells() const {
    return std::span<const Int16>(state_.WinCells).first(static_cast<std::size_t>(state_.WinCount));
}

}  // namespace kelmora
