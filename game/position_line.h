// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "game/computer_turn.h"
#include "game/game_state.h"
#include "game/settings.h"

namespace kelmora::probe {

// A position written as a line of text: the form in which kelmora-probe reads positions, one per
// line, and in which the tests write them:
//
//     ROWS COLS HWIN CWIN LEVEL | C0 C1 ... C(COLS-1)
//     6    8    4    4    0     | c  hh ch . c . . h
//
// Each Ci lists column i's pieces from the bottom up, h for the human and c for the computer, or
// is . for an empty column. It is the position in which the human's piece has just landed:
// WinCount 0, Player 1.
struct Position {
    Settings settings;
    GameState state;
};

struct ParseResult {
    bool ok = false;
    Position position;
    std::string error;  // what is wrong, when not ok
};

// Longer input lines are refused without being parsed; no real position comes near it.
inline constexpr std::size_t kMaxLineLength = 200;

// Blank lines and lines starting with # carry no position.
bool IsSkippedLine(std::string_view line);

ParseResult ParsePositionLine(std::string_view line);

// Reads one line (the newline and a carriage return before it dropped) into `line`, at most its
// first kMaxLineLength characters: the rest of a longer line is read and thrown away. `overlong`
// is then set, unless the line is blank or a comment (see IsSkippedLine), which is skipped
// whatever its length; what is kept of it still reads as one. Returns false at the end of the
// input when nothing was read.
bool ReadLine(std::istream& in, std::string& line, bool& overlong);

// The tool's answer for a turn: "HumanWon" and every code of WinCells, "ComputerMove", the column
// and every code of WinCells, or "NoMove"; items separated by one blank.
std::string FormatOutcome(const TurnOutcome& outcome, const GameState& state);

}  // namespace kelmora::probe
