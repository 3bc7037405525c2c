// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/position_line.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace kelmora::probe {
namespace {

// Turns a line of text into a checked position, and a turn's outcome back into text. ReadLine
// fetches a line of bounded length, IsSkippedLine tells whether it carries a position, and
// ParsePositionLine splits it at the bar. The numbers are read before the columns, because they
// set how many columns must follow and how high each may be. The parsing helpers return a message
// on failure and an empty string on success, and the first failure ends the parse.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits at blanks and tabs. Every other character stays in a token.
std::vector<std::string_view> Tokens(std::string_view text) {
    // The tokens are views into `text`, so the characters behind it must outlive them.
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // Trailing blanks would otherwise leave an empty token: "6 8 " gives two tokens, not
        // three.
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// A token as it may be shown in a message: bytes that are not printable appear as \xHH, and a
// long token is cut short.
std::string Shown(std::string_view token) {
    constexpr std::size_t kMostShown = 20;
    std::string shown;
    for (std::size_t i = 0; i < token.size() && i < kMostShown; ++i) {
        // Without the unsigned step a byte such as 0xe9 could be negative where char is signed,
        // and would print as more than two hex digits.
        const auto byte = static_cast<unsigned char>(token[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += static_cast<char>(byte);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            shown += hex;
        }
    }
    if (token.size() > kMostShown) shown += "...";
    return shown;
}

struct Field {
    const char* name;
    Int16 low;
    Int16 high;
    Int16 Settings::*member;
};

// The order is that of the numbers in the line, since ParseSettings pairs token i with entry i.
// AniSpeed has no entry and keeps its default.
constexpr Field kFields[] = {
    {"ROWS", kMinBoardSize, kMaxBoardSize, &Settings::Rows},
    {"COLS", kMinBoardSize, kMaxBoardSize, &Settings::Columns},
    {"HWIN", kMinWinNumber, kMaxWinNumber, &Settings::HumanWinNumber},
    {"CWIN", kMinWinNumber, kMaxWinNumber, &Settings::ComputerWinNumber},
    {"LEVEL", kBeginner, kExpert, &Settings::Level},
};

// Reads the five numbers before the bar into the settings; returns what is wrong, or "".
std::string ParseSettings(std::string_view text, Settings& settings) {
    const auto tokens = Tokens(text);
    constexpr std::size_t kCount = std::size(kFields);
    if (tokens.size() != kCount) {
        return "expected 5 numbers before '|' (ROWS COLS HWIN CWIN LEVEL), found " +
               std::to_string(tokens.size());
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        const Field& field = kFields[i];
        const std::string_view token = tokens[i];
        int value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars stops at the first character it cannot use, so "6x" leaves `end` short of the
        // token's end and is refused.
        if (end != token.data() + token.size() || ec == std::errc::invalid_argument) {
            return std::string(field.name) + ": '" + Shown(token) + "' is not a number";
        }
        // On overflow `value` stays 0, which would pass as a valid LEVEL, so the error code is
        // tested too. The range is checked on the int, before narrowing: 65542 would become 6 as
        // an Int16.
        if (ec == std::errc::result_out_of_range || value < field.low || value > field.high) {
            return std::string(field.name) + " " + Shown(token) + " out of range " +
                   std::to_string(field.low) + ".." + std::to_string(field.high);
        }
        settings.*field.member = static_cast<Int16>(value);
    }
    return "";
}

// Enters column `col` from its token; returns what is wrong, or "".
std::string ParseColumn(std::string_view token, int col, const Settings& settings,
                        GameState& state) {
    const std::string where = "column " + std::to_string(col) + ": ";
    if (token == ".") return "";
    for (const char c : token) {
        if (c == '.') return where + "'.' stands for an empty column and cannot go with pieces";
        if (c != 'h' && c != 'c') {
            return where + "unknown character '" + Shown(std::string_view(&c, 1)) + "'";
        }
    }
    // This bound keeps the writes below inside the column, as Rows is at most 10 by now.
    if (token.size() > static_cast<std::size_t>(settings.Rows)) {
        return where + std::to_string(token.size()) + " pieces, more than ROWS " +
               std::to_string(settings.Rows);
    }
    // The first character is the bottom piece: "ch" puts the computer in row 0 and the human in
    // row 1, for a height of 2.
    for (std::size_t row = 0; row < token.size(); ++row) {
        state.Board[col][row] = token[row] == 'h' ? kHuman : kComputer;
    }
    state.ColHeight[col] = static_cast<Int16>(token.size());
    return "";
}

}  // namespace

bool IsSkippedLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    return i == line.size() || line[i] == '#';
}

ParseResult ParsePositionLine(std::string_view line) {
    ParseResult result;
    if (line.size() > kMaxLineLength) {
        result.error = "line longer than " + std::to_string(kMaxLineLength) + " characters";
        return result;
    }
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) {
        result.error = "missing '|' between the numbers and the columns";
        return result;
    }

    Position& p = result.position;
    SetDefaultSettings(p.settings);
    result.error = ParseSettings(line.substr(0, bar), p.settings);
    if (!result.error.empty()) return result;

    // A new GameState holds zeros, and 0 is kHuman, so without the reset every unfilled cell would
    // count as a human piece.
    ResetBoard(p.state);
    p.state.Player = kComputer;
    p.state.CurCol = -1;
    p.state.RecordWins = kFalse;
    const auto columns = Tokens(line.substr(bar + 1));
    if (columns.size() != static_cast<std::size_t>(p.settings.Columns)) {
        result.error = "expected " + std::to_string(p.settings.Columns) +
                       " columns after '|', found " + std::to_string(columns.size());
        return result;
    }
    for (int col = 0; col < p.settings.Columns; ++col) {
        result.error = ParseColumn(columns[col], col, p.settings, p.state);
        if (!result.error.empty()) return result;
    }
    result.ok = true;
    return result;
}

bool ReadLine(std::istream& in, std::string& line, bool& overlong) {
    line.clear();
    overlong = false;
    bool any = false;
    bool tooLong = false;
    int first = -1;       // the line's first character other than a blank, -1 while none
    bool heldCr = false;  // a carriage return, dropped if the line ends right after it
    // `first` is noted even when the character no longer fits, so a '#' after 250 blanks still
    // marks a comment.
    const auto keep = [&](char ch) {
        if (first < 0 && !IsBlank(ch)) first = static_cast<unsigned char>(ch);
        if (line.size() < kMaxLineLength) {
            line += ch;
        } else {
            tooLong = true;
        }
    };
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        any = true;
        if (c == '\n') break;
        // A held carriage return proves to be inside the line once another character follows:
        // "a\rb" keeps it, "ab\r\n" gives "ab".
        if (heldCr) keep('\r');
        heldCr = c == '\r';
        if (!heldCr) keep(static_cast<char>(c));
    }
    // Blank and comment lines are skipped whatever their length; only a position can be too
    // long. What was kept of a long skipped line still reads as blank or as a comment.
    const bool skipped = first < 0 || first == '#';
    // Callers need to test this before IsSkippedLine: a position behind 250 blanks leaves only
    // blanks in `line`.
    overlong = tooLong && !skipped;
    return any;
}

std::string FormatOutcome(const TurnOutcome& outcome, const GameState& state) {
    std::string text;
    switch (outcome.result) {
        case TurnResult::HumanWon:
            text = "HumanWon";
            break;
        case TurnResult::ComputerMove:
            text = "ComputerMove " + std::to_string(outcome.column);
            break;
        case TurnResult::NoMove:
            return "NoMove";
    }
    // Four human pieces at the left of the bottom row, with 6 rows, give "HumanWon 40 41 42 43".
    for (int i = 0; i < state.WinCount; ++i) text += " " + std::to_string(state.WinCells[i]);
    return text;
}

}  // namespace kelmora::probe
