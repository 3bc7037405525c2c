// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_state.h"
#include "game/window_scan.h"

namespace kelmora {

// Working arrays of one computer turn. Every value a turn reads it has written earlier in the
// same turn; keeping them outside the turn only spares the stack.
struct TurnWork {
    Tallies tallies;
    // Highest count among the human's windows through a human probe piece in the column.
    Int16 HumanBest[kMaxColumns]{};
    // Flag: a human piece here would leave exactly one column that completes a human line.
    Int16 SingleThreat[kMaxColumns]{};
    // Flag: the computer must not play here, the human could complete a line on top of it.
    Int16 Forbidden[kMaxColumns]{};
};

enum class TurnResult { HumanWon, ComputerMove, NoMove };

struct TurnOutcome {
    TurnResult result;
    Int16 column;  // the computer's column for ComputerMove, otherwise -1
};

// The computer player, called when the human's piece has landed (WinCount 0). Reports the
// human's completed line (HumanWon, WinCells holding it), or chooses a column with room
// (ComputerMove, in CurCol; WinCells holds the computer's winning line when the move wins, and
// then the winning probe piece stays in the column's landing cell without its height raised), or
// finds every column full (NoMove, CurCol -1).
//
// All look-ahead happens in place on the one board and allocates nothing; Board and ColHeight are
// as on entry when it returns, but for the winning probe piece.
TurnOutcome ComputerTurn(const Settings& s, GameState& g, TurnWork& w);

}  // namespace kelmora
