// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "board_fixture.h"
#include "game/position_line.h"

namespace kelmora {
namespace {

// Checks the path from a line of text to a playable position: reading with a length limit,
// skipping blanks and comments, parsing, and the message for a bad line. Fixed lines with known
// results cover each step first. At the end thousands of mutated lines go through the parser, and
// those it accepts are checked for consistency and then played for one computer turn.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The numbers differ so that a mix-up shows: 6 rows against 8 columns, 3 to win for the human
// against 5 for the computer. Column 2 is "ch", so the computer's piece lies in row 0, the human's
// in row 1, and the height is 2.
TEST(PositionLine, ReadsSettingsAndColumnsFromTheBottomUp) {
    const probe::ParseResult r = probe::ParsePositionLine("6 8 3 5 2 | c hh ch . c . . h");
    ASSERT_TRUE(r.ok) << r.error;
    const Settings& s = r.position.settings;
    EXPECT_EQ(s.Rows, 6);
    EXPECT_EQ(s.Columns, 8);
    EXPECT_EQ(s.HumanWinNumber, 3);
    EXPECT_EQ(s.ComputerWinNumber, 5);
    EXPECT_EQ(s.Level, kExpert);
    const GameState& g = r.position.state;
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // template arguments and the braces.
    EXPECT_EQ(g.ColHeight, (std::array<Int16, kMaxColumns>{1, 2, 2, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(g.Board[2][0], kComputer);
    EXPECT_EQ(g.Board[2][1], kHuman);
    EXPECT_EQ(g.Board[2][2], kEmpty);
    EXPECT_EQ(g.Board[3][0], kEmpty);
    EXPECT_EQ(g.Board[8][0], kEmpty);  // beyond the board's columns
    EXPECT_EQ(g.WinCount, 0);
    EXPECT_EQ(g.Player, kComputer);
}

TEST(PositionLine, AcceptsTabsAndRunsOfBlanksAndABarWithoutBlanks) {
    EXPECT_TRUE(probe::ParsePositionLine("3 3 3 3 0|h . c").ok);
    EXPECT_TRUE(probe::ParsePositionLine("  3\t3 3  3 0 |\th  .   c  ").ok);
}

TEST(PositionLine, SkipsBlankAndCommentLines) {
    EXPECT_TRUE(probe::IsSkippedLine(""));
    EXPECT_TRUE(probe::IsSkippedLine(" \t "));
    EXPECT_TRUE(probe::IsSkippedLine("# 6 8 4 4 0 | . . . . . . . ."));
    EXPECT_TRUE(probe::IsSkippedLine("  # indented"));
    EXPECT_FALSE(probe::IsSkippedLine("6 8 4 4 0 | . . . . . . . ."));
}

struct BadLine {
    // A std::string rather than a const char* because one case holds a NUL byte. That case also
    // passes its length, 17; built from the bare literal, the string would end after "6 ".
    std::string line;
    const char* error;
};

// Messages are compared in full, so a change of wording has to be made here too. Columns count
// from 0, and only the first '|' separates: a second one is an unknown character in its column.
// "-1" and a 20-digit number are numbers out of range, while "+4" and "0x" are not numbers at all.
TEST(PositionLine, NamesWhatIsWrongWithABadLine) {
    const BadLine cases[] = {
        {"6 8 4 4 0 . . . . . . . .", "missing '|' between the numbers and the columns"},
        {"garbage", "missing '|' between the numbers and the columns"},
        {"6 8 4 4 | . . . . . . . .",
         "expected 5 numbers before '|' (ROWS COLS HWIN CWIN LEVEL), found 4"},
        {"6 8 4 4 0 1 | . . . . . . . .",
         "expected 5 numbers before '|' (ROWS COLS HWIN CWIN LEVEL), found 6"},
        {"| . . .", "expected 5 numbers before '|' (ROWS COLS HWIN CWIN LEVEL), found 0"},
        {"2 8 4 4 0 | . . . . . . . .", "ROWS 2 out of range 3..10"},
        {"6 11 4 4 0 | . . . . . . . . . . .", "COLS 11 out of range 3..10"},
        {"6 8 2 4 0 | . . . . . . . .", "HWIN 2 out of range 3..10"},
        {"6 8 4 11 0 | . . . . . . . .", "CWIN 11 out of range 3..10"},
        {"6 8 4 4 3 | . . . . . . . .", "LEVEL 3 out of range 0..2"},
        {"6 8 4 4 -1 | . . . . . . . .", "LEVEL -1 out of range 0..2"},
        {"6 8 4 4 99999999999999999999 | . . . . . . . .",
         "LEVEL 99999999999999999999 out of range 0..2"},
        {"6 x 4 4 0 | . . . . . . . .", "COLS: 'x' is not a number"},
        {"6 8 4 4 0x | . . . . . . . .", "LEVEL: '0x' is not a number"},
        {"6 8 +4 4 0 | . . . . . . . .", "HWIN: '+4' is not a number"},
        {std::string("6 \0 4 4 0 | . . .", 17), "COLS: '\\x00' is not a number"},
        {"6 8 4 4 0 | . . . . . . .", "expected 8 columns after '|', found 7"},
        {"6 8 4 4 0 | . . . . . . . . h", "expected 8 columns after '|', found 9"},
        {"6 8 4 4 0 |", "expected 8 columns after '|', found 0"},
        {"6 8 4 4 0 | . hhhhhhh . . . . . .", "column 1: 7 pieces, more than ROWS 6"},
        {"6 8 4 4 0 | . . hx . . . . .", "column 2: unknown character 'x'"},
        {"6 8 4 4 0 | . . . H . . . .", "column 3: unknown character 'H'"},
        {"6 8 4 4 0 | . . . . | . . .", "column 4: unknown character '|'"},
        {"6 8 4 4 0 | . . . . . \x1b . .", "column 5: unknown character '\\x1b'"},
        {"6 8 4 4 0 | . . . . . . \xc3\xa9 .", "column 6: unknown character '\\xc3'"},
        {"6 8 4 4 0 | h. . . . . . . .",
         "column 0: '.' stands for an empty column and cannot go with pieces"},
        {"6 8 4 4 0 | .. . . . . . . .",
         "column 0: '.' stands for an empty column and cannot go with pieces"},
        {"6 8 4 4 0 | . . . . . . . . " + std::string(200, ' '), "line longer than 200 characters"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const probe::ParseResult r = probe::ParsePositionLine(c.line);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(PositionLine, ReadLineCutsOverlongLinesAndDropsCarriageReturns) {
    std::istringstream in("6 8 4 4 0 | . . . . . . . .\r\n" + std::string(100000, '9') + "\n" +
                          std::string(200, 'x') + "\n\nlast");
    std::string line;
    // Starts as true so that the first check proves ReadLine clears the flag itself.
    bool overlong = true;
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    EXPECT_EQ(line, "6 8 4 4 0 | . . . . . . . .");
    EXPECT_FALSE(overlong);
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    EXPECT_TRUE(overlong);
    // Only a bounded part of the 100000 characters is kept. The next read must still begin at the
    // following line, which has exactly 200 characters and so is not overlong.
    EXPECT_LE(line.size(), probe::kMaxLineLength + 1);
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    EXPECT_FALSE(overlong);
    EXPECT_EQ(line.size(), 200u);
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    // The last line counts even without a newline; only the read after it reports the end.
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(probe::ReadLine(in, line, overlong));
}

// What a line comes to through ReadLine and IsSkippedLine, as kelmora-probe takes it: a
// position, a line it skips, or a line it refuses as too long.
enum class Taken { Position, Skipped, Overlong };

struct LongLine {
    const char* name;
    std::string text;
    Taken taken;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LongLine. Failures then show the short name instead of hundreds of characters.
void PrintTo(const LongLine& c, std::ostream* os) {
    *os << c.name;
}

class ReadLineAtTheLengthLimit : public ::testing::TestWithParam<LongLine> {};

TEST_P(ReadLineAtTheLengthLimit, RefusesOnlyPositionsThatAreTooLong) {
    // The second line shows whether ReadLine consumed all of the first one, including what it did
    // not keep.
    std::istringstream in(GetParam().text + "\nnext");
    std::string line;
    bool overlong = false;
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    // The flag is asked first, because an overlong line has been cut and its text no longer tells
    // what it was. Blank lines and comments must come back without the flag, however long they
    // are.
    const Taken taken = overlong                     ? Taken::Overlong
                        : probe::IsSkippedLine(line) ? Taken::Skipped
                                                     : Taken::Position;
    EXPECT_EQ(taken, GetParam().taken);
    EXPECT_LE(line.size(), probe::kMaxLineLength);
    // The rest of the line is gone, whatever it was.
    ASSERT_TRUE(probe::ReadLine(in, line, overlong));
    EXPECT_EQ(line, "next");
}

// The limit applies to text that would be a position: 250 blanks before a comment are skipped, but
// before an "x" they make the line too long. Trailing blanks count as well, 27 + 200 = 227
// characters, while a carriage return after 200 does not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLineAtTheLengthLimit,
    ::testing::Values(
        LongLine{"BlankLineOf300", std::string(300, ' '), Taken::Skipped},
        LongLine{"BlanksAndTabsWithCarriageReturn", Repeated(" \t", 500) + "\r", Taken::Skipped},
        LongLine{"CommentOf300", "#" + std::string(299, 'x'), Taken::Skipped},
        LongLine{"CommentAfter250Blanks", std::string(250, ' ') + "# note", Taken::Skipped},
        LongLine{"TextAfter250Blanks", std::string(250, ' ') + "x", Taken::Overlong},
        LongLine{"PositionWith200TrailingBlanks",
                 "6 8 4 4 0 | . . . . . . . ." + std::string(200, ' '), Taken::Overlong},
        LongLine{"TextOf200WithCarriageReturn", std::string(200, 'x') + "\r", Taken::Position},
        LongLine{"TextOf201", std::string(201, 'x'), Taken::Overlong}),
    [](const ::testing::TestParamInfo<LongLine>& caseInfo) {
        // The names become part of the test names, so they must be unique and made of letters,
        // digits and underscores only.
        return std::string(caseInfo.param.name);
    });

// Random bytes, and valid lines with bytes changed, dropped or repeated: parsing never fails
// other than by an error message, and every position it accepts holds to the board's invariants
// and gets a computer turn that leaves Board and ColHeight as they were (but for a winning probe).
TEST(PositionLine, HostileLinesNeverBreakParsingOrTheTurn) {
    // The fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const std::string valid[] = {
        "6 8 4 4 0 | c hh ch . c . . h",
        "10 10 4 4 2 | h h cchc ch hch h h chh cc cc",
        "3 3 3 3 1 | hc ch .",
    };
    const std::string alphabet = "0123456789 |.hc\t-#x\n\r";
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string line = valid[random() % std::size(valid)];
        switch (random() % 4) {
            case 0:  // random bytes
                // Lengths run from 0 to 79, so the empty line occurs too. The other cases edit a
                // non-empty valid line, which keeps their "% line.size()" from dividing by zero.
                line.assign(random() % 80, ' ');
                for (char& c : line) c = static_cast<char>(random() % 256);
                break;
            case 1:  // characters changed
                for (int i = 0, n = 1 + random() % 4; i < n; ++i) {
                    line[random() % line.size()] = alphabet[random() % alphabet.size()];
                }
                break;
            case 2:  // a stretch dropped
                // The length may be 0, here and in the repeat below, so some lines reach the
                // parser unchanged.
                line.erase(random() % line.size(), random() % 6);
                break;
            default: {  // a stretch repeated
                const std::size_t at = random() % line.size();
                line.insert(at, line.substr(at, random() % 8));
                break;
            }
        }
        const probe::ParseResult r = probe::ParsePositionLine(line);
        if (!r.ok) {
            EXPECT_FALSE(r.error.empty()) << line;
            continue;
        }
        ++accepted;
        probe::Position p = r.position;
        const Settings& s = p.settings;
        // These are ASSERTs because a position that breaks the bounds must not go on to the turn,
        // nor its heights be used as indexes below.
        ASSERT_TRUE(s.Rows >= 3 && s.Rows <= 10 && s.Columns >= 3 && s.Columns <= 10) << line;
        for (int c = 0; c < kMaxColumns; ++c) {
            ASSERT_TRUE(p.state.ColHeight[c] >= 0 && p.state.ColHeight[c] <= s.Rows) << line;
            if (c >= s.Columns) {
                ASSERT_EQ(p.state.ColHeight[c], 0) << line;
            }
            for (int row = 0; row < kMaxRows; ++row) {
                // Occupied exactly below the height means no gaps and nothing floating: with
                // height 2, rows 0 and 1 hold pieces and the rest are empty. Columns beyond the
                // board have height 0, so they must be empty throughout.
                ASSERT_EQ(p.state.Board[c][row] != kEmpty, row < p.state.ColHeight[c]) << line;
            }
        }
        TurnWork w;
        const GameState before = p.state;
        const std::string outcome = Play(p, w);
        auto expected = before.Board;
        // A winning computer move leaves its piece on the board without raising the height: in a
        // column of height 3 it stands in row 3. WinCount alone is not enough, since it does not
        // say who won; the outcome text does.
        if (p.state.WinCount > 0 && outcome.starts_with("ComputerMove")) {
            expected[p.state.CurCol][before.ColHeight[p.state.CurCol]] = kComputer;
        }
        ASSERT_EQ(p.state.Board, expected) << line;
        ASSERT_EQ(p.state.ColHeight, before.ColHeight) << line;
    }
    EXPECT_GT(accepted, 100);  // the mutations leave enough valid positions to play
}

}  // namespace
}  // namespace kelmora
