// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "game/computer_turn.h"
#include "game/position_line.h"

namespace kelmora {

// A position written as kelmora-probe reads it, e.g. "6 8 4 4 0 | c hh ch . c . . h": rows,
// columns, the human's and the computer's winning numbers and the level, then each column's
// pieces from the bottom up (h human, c computer, . empty). A line that does not parse fails the
// test that wrote it.
probe::Position Position(std::string_view line);

// Runs the computer's turn on the position and gives the outcome as kelmora-probe prints it:
// "HumanWon 40 41 ...", "ComputerMove 3 ..." or "NoMove".
std::string Play(probe::Position& p, TurnWork& w);
std::string Play(std::string_view line);

// The columns whose flag is set, e.g. "0 4", or "-" for none.
std::string FlaggedColumns(const Int16 (&flags)[kMaxColumns], int columns);

// Every tally entry that is not 0, e.g. "CompBefore(2,4)=2 HumanTally(3)=1", or "-" for none.
std::string NonZeroTallies(const Tallies& t);

// The codes of WinCells in use, separated by blanks.
std::string RecordedCodes(const GameState& g);

}  // namespace kelmora
