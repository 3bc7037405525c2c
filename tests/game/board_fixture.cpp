// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include <gtest/gtest.h>

namespace kelmora {

// A parse failure is reported without stopping the test: the position is still returned, so the
// caller carries on with whatever the parser left in it.
probe::Position Position(std::string_view line) {
    probe::ParseResult parsed = probe::ParsePositionLine(line);
    if (!parsed.ok) ADD_FAILURE() << "bad position \"" << line << "\": " << parsed.error;
    return parsed.position;
}

// The turn changes p.state and w in place, so a test can inspect both afterwards. The outcome is
// formatted after the turn because the text also draws on the updated state.
std::string Play(probe::Position& p, TurnWork& w) {
    const TurnOutcome outcome = ComputerTurn(p.settings, p.state, w);
    return probe::FormatOutcome(outcome, p.state);
}

std::string Play(std::string_view line) {
    probe::Position p = Position(line);
    TurnWork w;
    return Play(p, w);
}

// columns must not exceed kMaxColumns; flags past it are ignored.
std::string FlaggedColumns(const Int16 (&flags)[kMaxColumns], int columns) {
    std::string text;
    for (int c = 0; c < columns; ++c) {
        if (flags[c] == kTrue) text += (text.empty() ? "" : " ") + std::to_string(c);
    }
    return text.empty() ? "-" : text;
}

std::string NonZeroTallies(const Tallies& t) {
    std::string text;
    // A col of -1 marks a tally without a column: k 3, value 1 gives "HumanTally(3)=1".
    const auto add = [&text](const char* name, int k, int col, int value) {
        if (value == 0) return;
        if (!text.empty()) text += ' ';
        text += name;
        text += "(" + std::to_string(k) + (col >= 0 ? "," + std::to_string(col) : "") +
                ")=" + std::to_string(value);
    };
    // Winning numbers run up to and including kMaxWinNumber, and columns beyond the position's own
    // are listed too.
    for (int k = 0; k <= kMaxWinNumber; ++k) {
        for (int c = 0; c < kMaxColumns; ++c) add("CompBefore", k, c, t.CompBefore[k][c]);
    }
    for (int k = 0; k <= kMaxWinNumber; ++k) {
        for (int c = 0; c < kMaxColumns; ++c) add("CompAfter", k, c, t.CompAfter[k][c]);
    }
    for (int k = 0; k <= kMaxWinNumber; ++k) add("HumanTally", k, -1, t.HumanTally[k]);
    for (int k = 0; k <= kMaxWinNumber; ++k) {
        for (int c = 0; c < kMaxColumns; ++c) add("FollowUp", k, c, t.FollowUp[k][c]);
    }
    return text.empty() ? "-" : text;
}

// Codes keep their recorded order and repeats; a WinCount of 0 gives an empty string, not "-".
std::string RecordedCodes(const GameState& g) {
    std::string text;
    for (int i = 0; i < g.WinCount; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(g.WinCells[i]);
    }
    return text;
}

}  // namespace kelmora
