// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kelmora {

// Every number of the game is a signed 16-bit integer. Flags use -1 for true and 0 for false, so
// that the bitwise complement of a flag is its negation.
using Int16 = std::int16_t;

inline constexpr Int16 kTrue = -1;
inline constexpr Int16 kFalse = 0;

// Players, and the content of a cell.
inline constexpr Int16 kHuman = 0;
inline constexpr Int16 kComputer = 1;
inline constexpr Int16 kEmpty = -1;

// Computer levels.
inline constexpr Int16 kBeginner = 0;
inline constexpr Int16 kIntermediate = 1;
inline constexpr Int16 kExpert = 2;

// The levels' names, as the caption and the options dialog show them.
constexpr const char* LevelName(Int16 level) {
    constexpr const char* kNames[] = {"Beginner", "Intermediate", "Expert"};
    return kNames[level];
}

// Every array is sized for the largest board, whatever the settings.
inline constexpr int kMaxColumns = 10;
inline constexpr int kMaxRows = 10;

// Ranges of the settings.
inline constexpr Int16 kMinBoardSize = 3;
inline constexpr Int16 kMaxBoardSize = 10;
inline constexpr Int16 kMinWinNumber = 3;
inline constexpr Int16 kMaxWinNumber = 10;
inline constexpr Int16 kMinAniSpeed = 1;
inline constexpr Int16 kMaxAniSpeed = 4;

// The six settings that shape a game. They start at 0 and take their defaults when the main
// window loads (SetDefaultSettings).
struct Settings {
    Int16 Rows = 0;               // 3..10
    Int16 Columns = 0;            // 3..10
    Int16 HumanWinNumber = 0;     // 3..10: pieces in a line that win for the human
    Int16 ComputerWinNumber = 0;  // 3..10: pieces in a line that win for the computer
    Int16 Level = 0;              // kBeginner, kIntermediate or kExpert
    Int16 AniSpeed = 0;           // 1..3 pixels per drop tick; 4 lands a piece in one tick
};

// Sets the defaults, in the order the main window's load sets them.
inline void SetDefaultSettings(Settings& s) {
    s.AniSpeed = 2;
    s.Columns = 8;
    s.Rows = 6;
    s.ComputerWinNumber = 4;
    s.HumanWinNumber = 4;
    s.Level = kBeginner;
}

}  // namespace kelmora
