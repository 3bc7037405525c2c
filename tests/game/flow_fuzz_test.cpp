// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many games with random settings and random events, each event one that the current state
// enables (pointer input only while the band takes it, panel clicks only while the panels are
// enabled, ticks only while the drop timer runs) or one that is always possible (New, minimizing
// and restoring the window, a change of speed). After every event the board must be sound and
// the enabled inputs and running timers must be a state that the event can lead to.
//
// The run is fixed by a seed, printed with any failure; KELMORA_FUZZ_SEED=<n> replays it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "flow_harness.h"

namespace kelmora::testing {
namespace {

// Plays random games against one GameFlow through the harness fakes and stops at the first event
// that breaks a rule. For each event PlayGame classifies the state; Step picks an input, works out
// from the values before it what must follow, and records the permitted next states with Expect.
// CheckBoard then tests the cells, and CheckState compares the new state with the permitted ones
// and tests what holds in it. That order matters: CheckState reads cells through column heights
// that CheckBoard has already bounded. The random draws come from a single generator that runs on
// from game to game, so adding or removing one draw changes everything after it.
constexpr std::uint64_t kDefaultSeed = 20261213;
constexpr int kGames = 300;
// Reaching this limit is a failure, not a normal stop. For scale, filling a 10 by 10 board at
// speed 1 takes 10 * (357 + 321 + ... + 33) = 19500 ticks.
constexpr int kMaxEventsPerGame = 60000;
constexpr int kMaxNewPerGame = 2;

std::uint64_t FuzzSeed() {
    // Text that does not start with a number gives seed 0, not the default; only an unset variable
    // selects kDefaultSeed.
    const char* text = std::getenv("KELMORA_FUZZ_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

// The column that a pointer position gives: rounded half to even, then divided by 36
// truncating towards zero; -1 off the board's columns.
int ColumnOf(double x, int columns) {
    const double rounded = std::nearbyint(x);
    // Written as a negated "less than" so that NaN is rejected too, and so that the cast to long
    // below stays in range.
    if (!(std::fabs(rounded) < 1e6)) return -1;
    // 35.5 rounds to 36 and gives column 1, while 34.5 rounds to 34 and gives column 0. Truncation
    // also puts -35 to -1 in column 0; -36 is the first whole position to the left that gives -1.
    const long c = static_cast<long>(rounded) / 36;
    return c >= 0 && c < columns ? static_cast<int>(c) : -1;
}

bool IsEnding(FlowState s) {
    return s == FlowState::HumanWon || s == FlowState::ComputerWon || s == FlowState::BoardFull;
}

// One harness serves all the games, so what NewGame does not reset, such as the fake window's
// minimized flag, carries over from one game into the next.
class Fuzzer {
  public:
    explicit Fuzzer(std::uint64_t seed) : rng_(seed) {}

    // Plays one game to its end; an empty string, or what went wrong.
    std::string PlayGame(FlowState& ending, int& events) {
        // The size has to be chosen before NewGame, since the checks measure the board against the
        // current settings.
        ChooseSettings(true);
        h_.flow.NewGame();
        newGames_ = 0;
        for (events = 0; events < kMaxEventsPerGame; ++events) {
            const FlowState before = h_.Classify();
            if (IsEnding(before)) {
                ending = before;
                return AfterEnding(before);
            }
            // Cleared so that a failure message, and the tests for "tick" in CheckState, refer to
            // this event alone.
            event_.clear();
            std::string error = Step(before);
            if (error.empty()) error = CheckBoard();
            if (error.empty()) error = CheckState();
            if (!error.empty())
                return "event " + std::to_string(events) + " (" + event_ + "): " + error;
        }
        return "no ending after " + std::to_string(kMaxEventsPerGame) + " events";
    }

  private:
    // After an ending only the menus respond: a few changes of speed and of the window's state
    // must leave the game as it ended.
    std::string AfterEnding(FlowState ending) {
        // A copy, not a reference: the comparison below needs the board as it was at the ending.
        const GameState ended = h_.state;
        for (int i = 0; i < 3; ++i) {
            if (Chance(0.5)) {
                ChooseSpeed();
            } else {
                h_.display.minimized = !h_.display.minimized;
                // Called when minimizing as well as when restoring, since either may resize the
                // window. With no drop paused, neither may start anything.
                h_.flow.WindowRestored();
            }
            if (h_.Classify() != ending) return std::string("left ") + Name(ending);
            if (h_.state.Board != ended.Board || h_.state.ColHeight != ended.ColHeight) {
                return std::string("the board changed after ") + Name(ending);
            }
        }
        return {};
    }

    // Both ends are included here, whereas Real leaves out its upper end. The library's
    // distributions are not specified bit for bit, so a seed may play different games with another
    // standard library.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    bool Chance(double p) { return Real(0, 1) < p; }

    // Without size, Rows and Columns stay as they are, and the caller need not start a new game.
    void ChooseSettings(bool size) {
        if (size) {
            h_.settings.Rows = static_cast<Int16>(Uniform(3, 10));
            h_.settings.Columns = static_cast<Int16>(Uniform(3, 10));
        }
        h_.settings.HumanWinNumber = static_cast<Int16>(Uniform(3, 10));
        h_.settings.ComputerWinNumber = static_cast<Int16>(Uniform(3, 10));
        h_.settings.Level = static_cast<Int16>(Uniform(0, 2));
        ChooseSpeed();
    }
    // Mostly the faster speeds, to keep the number of ticks down.
    void ChooseSpeed() {
        // Of the eight entries, speed 4 has half the chances, speed 3 a quarter, and speeds 1 and
        // 2 an eighth each. The index range below must match the length of this list.
        static constexpr Int16 kSpeeds[] = {1, 2, 3, 3, 4, 4, 4, 4};
        h_.settings.AniSpeed = kSpeeds[Uniform(0, 7)];
    }

    // Events that are possible in every state; false when none was chosen.
    bool AlwaysPossible(double scale) {
        // The cap is tested first, so that restarts cannot keep a game from ending; once it is
        // reached no random number is drawn here.
        if (newGames_ < kMaxNewPerGame && Chance(0.002 * scale)) {
            ++newGames_;
            event_ = "New";
            h_.flow.NewGame();
            return Expect({FlowState::WaitingForStarter});
        }
        if (Chance(0.01 * scale)) {
            event_ = "speed";
            ChooseSpeed();
            return Expect({before_});
        }
        if (Chance(0.01 * scale)) {
            const bool minimize = !h_.display.minimized;
            h_.display.minimized = minimize;
            // Restoring resizes the window; minimizing may or may not.
            const bool resized = !minimize || Chance(0.5);
            event_ = std::string(minimize ? "minimize" : "restore") + (resized ? " + resize" : "");
            if (resized) h_.flow.WindowRestored();
            // Only the resize resumes a paused drop. Since restoring always resizes, a pause ends
            // here unless New ends it first.
            if (resized && before_ == FlowState::PausedWhileMinimized) {
                return Expect({FlowState::PieceFalling});
            }
            // Minimizing during a fall leaves the state at PieceFalling, because the timer is
            // stopped only by the next tick.
            return Expect({before_});
        }
        return false;
    }

    std::string Step(FlowState before) {
        before_ = before;
        allowed_.clear();
        switch (before) {
            case FlowState::WaitingForStarter:
                if (AlwaysPossible(5)) break;
                if (Chance(0.2)) {
                    // The options dialog: a new size takes a new game.
                    const bool size = Chance(0.5);
                    event_ = size ? "options with size" : "options";
                    ChooseSettings(size);
                    // Not counted in newGames_, which limits only the New event.
                    if (size) h_.flow.NewGame();
                    Expect({FlowState::WaitingForStarter});
                } else if (Chance(0.5)) {
                    event_ = "human begins";
                    h_.flow.StarterChosen(StartPanel::Human);
                    Expect({FlowState::HumanToMove});
                } else {
                    event_ = "computer begins";
                    // Drops any values left from an earlier start, so that this one draws from the
                    // two queued next, which the seed also fixes.
                    h_.random.Clear();
                    h_.random.Queue({Real(0, 1), Real(0, 1)});
                    h_.flow.StarterChosen(StartPanel::Computer);
                    Expect({FlowState::PieceFalling});
                }
                break;
            case FlowState::HumanToMove: {
                if (AlwaysPossible(5)) break;
                const double width = h_.settings.Columns * 36.0;
                // One time in twenty the pointer may miss the board. Otherwise x stays below width
                // - 1, so rounding cannot carry it off the right edge: with 3 columns, 107.5 would
                // round to 108, which is column 3 and off the board.
                const double x = Chance(0.05) ? Real(-60, width + 60) : Real(0, width - 1);
                const int col = ColumnOf(x, h_.settings.Columns);
                const Int16 curColBefore = h_.state.CurCol;
                if (Chance(0.35)) {
                    event_ = "press at " + std::to_string(x);
                    // Must be worked out before the press: a piece that takes the last free cell
                    // makes the column full, and the same question asked afterwards would wrongly
                    // expect no drop.
                    const bool drops = col >= 0 && !IsColumnFull(h_.state, h_.settings, col);
                    h_.flow.PointerPressed(x);
                    Expect({drops ? FlowState::PieceFalling : FlowState::HumanToMove});
                    // A press on a full column still moves CurCol although nothing drops; a press
                    // off the board leaves it alone.
                    if (h_.state.CurCol != (col >= 0 ? col : curColBefore)) {
                        return "CurCol does not follow the press";
                    }
                } else {
                    event_ = "move to " + std::to_string(x);
                    const Int16 markerBefore = h_.state.MarkerCol;
                    h_.flow.PointerMoved(x);
                    Expect({FlowState::HumanToMove});
                    if (h_.state.CurCol != (col >= 0 ? col : curColBefore)) {
                        return "CurCol does not follow the pointer";
                    }
                    // CurCol follows the pointer onto a full column but the marker does not. With
                    // the marker over 3 and column 5 full, moving to 5 gives CurCol 5 and
                    // MarkerCol 3.
                    const bool redraw = col >= 0 && col != markerBefore &&
                                        !IsColumnFull(h_.state, h_.settings, col);
                    if (h_.state.MarkerCol != (redraw ? col : markerBefore)) {
                        return "the marker is over the wrong column";
                    }
                }
                break;
            }
            case FlowState::PieceFalling: {
                if (AlwaysPossible(1)) break;
                event_ = "tick";
                const Int16 player = h_.state.Player;
                h_.Tick();
                // Two signs of a landing, because a tick that lands a piece may also hand the turn
                // over and start the reply. Player is therefore saved before the tick.
                const bool landed = h_.display.steps.back().landed || h_.state.Player != player;
                if (!landed) {
                    // Only a tick that leaves the piece in the air pauses. If a human's piece
                    // lands while the window is minimized, the reply starts falling and pauses at
                    // its own first tick.
                    Expect({h_.display.minimized ? FlowState::PausedWhileMinimized
                                                 : FlowState::PieceFalling});
                } else if (player == kHuman) {
                    Expect({FlowState::HumanWon, FlowState::PieceFalling, FlowState::BoardFull});
                } else {
                    Expect({FlowState::ComputerWon, FlowState::HumanToMove, FlowState::BoardFull});
                }
                break;
            }
            case FlowState::PausedWhileMinimized:
                if (!AlwaysPossible(10)) {
                    event_ = "nothing";
                    Expect({before});
                }
                break;
            // Endings do not get here, as PlayGame returns on them first; an Inconsistent state
            // does.
            default:
                return std::string("unexpected state ") + Name(before);
        }
        if (allowed_.empty()) return "no event chosen";
        return {};
    }

    // Replaces the previous list and checks nothing itself; CheckState does that after the event.
    // The constant true lets AlwaysPossible return it as "an event was chosen".
    bool Expect(std::initializer_list<FlowState> states) {
        allowed_.assign(states);
        return true;
    }

    std::string CheckBoard() const {
        const Settings& s = h_.settings;
        const GameState& g = h_.state;
        int pieces[2] = {0, 0};
        for (int c = 0; c < kMaxColumns; ++c) {
            const int height = g.ColHeight[c];
            const bool inPlay = c < s.Columns;
            // Columns beyond the chosen size must stay empty, so their greatest height is 0.
            if (height < 0 || height > (inPlay ? s.Rows : 0)) {
                return "height " + std::to_string(height) + " in column " + std::to_string(c);
            }
            for (int r = 0; r < kMaxRows; ++r) {
                const Int16 cell = g.Board[c][r];
                // Pieces fill a column from row 0 without gaps: at height 2, rows 0 and 1 are
                // taken and every row above is empty.
                if ((cell != kEmpty) != (r < height) || cell < kEmpty || cell > kComputer) {
                    return "cell (" + std::to_string(c) + "," + std::to_string(r) + ") holds " +
                           std::to_string(cell) + " with height " + std::to_string(height);
                }
                // The range test above must come first, since the cell value is used as an index;
                // this relies on the two players being 0 and 1.
                if (cell != kEmpty) ++pieces[cell];
            }
        }
        // The players alternate and either may begin, so the counts are equal or one apart. A
        // falling piece counts already, because it is put on the board when its drop starts.
        if (std::abs(pieces[0] - pieces[1]) > 1) return "the players' piece counts drift apart";
        return {};
    }

    std::string CheckState() const {
        const FlowState now = h_.Classify();
        if (now == FlowState::Inconsistent) return "the enabled inputs and timers match no state";
        bool allowed = false;
        for (FlowState s : allowed_) allowed = allowed || s == now;
        if (!allowed) return std::string("led to ") + Name(now) + " from " + Name(before_);
        const Settings& s = h_.settings;
        const GameState& g = h_.state;
        switch (now) {
            case FlowState::WaitingForStarter:
                for (int c = 0; c < kMaxColumns; ++c) {
                    if (g.ColHeight[c] != 0) return "a piece while waiting for the starter";
                }
                break;
            case FlowState::HumanToMove:
                if (g.Player != kHuman) return "the human to move, but Player is not";
                if (IsColumnFull(g, s, g.MarkerCol)) return "the marker stands over a full column";
                if (h_.display.markerCol != g.MarkerCol || h_.display.markerPlayer != kHuman) {
                    return "the marker drawn is not the human's over MarkerCol";
                }
                break;
            case FlowState::PieceFalling:
            case FlowState::PausedWhileMinimized: {
                const int col = g.CurCol;
                if (col < 0 || col >= s.Columns) return "a piece falls outside the board";
                // The falling piece is the topmost one in CurCol, so its row is one below the
                // column's height.
                const int row = g.ColHeight[col] - 1;
                if (row < 0 || g.Board[col][row] != g.Player)
                    return "the falling piece is not on the board";
                if (GameFlowTestAccess::DropX(h_.flow) != col * 36 + 5)
                    return "DropX " + std::to_string(GameFlowTestAccess::DropX(h_.flow));
                // With 6 rows, row 0 gives 6 * 36 + 5 = 221 and row 5 gives 41. The target itself
                // is excluded for DropY below, since a piece that has reached it has landed.
                if (GameFlowTestAccess::DropTargetY(h_.flow) != (s.Rows - row) * 36 + 5)
                    return "DropTargetY " +
                           std::to_string(GameFlowTestAccess::DropTargetY(h_.flow));
                if (GameFlowTestAccess::DropY(h_.flow) < 8 ||
                    GameFlowTestAccess::DropY(h_.flow) >= GameFlowTestAccess::DropTargetY(h_.flow))
                    return "DropY " + std::to_string(GameFlowTestAccess::DropY(h_.flow));
                // The step this tick drew, unless it landed a piece and another one is falling.
                if (event_ == "tick" && h_.display.steps.back().column == col &&
                    h_.display.steps.back().player == g.Player &&
                    h_.display.steps.back().landingRow != row) {
                    return "the drop step names landing row " +
                           std::to_string(h_.display.steps.back().landingRow);
                }
                // Matching column and player sets aside the last step of the opponent's piece,
                // which may rightly say that it landed just before this one began to fall.
                if (event_ == "tick" && h_.display.steps.back().column == col &&
                    h_.display.steps.back().player == g.Player && h_.display.steps.back().landed) {
                    return "a step of the piece still falling says it landed";
                }
                break;
            }
            case FlowState::HumanWon:
            case FlowState::ComputerWon: {
                const Int16 winner = now == FlowState::HumanWon ? kHuman : kComputer;
                if (g.WinCount < 1) return "a win without winning cells";
                // The display must hold the first WinCount codes in the same order; entries of
                // WinCells past that count are ignored.
                if (!std::equal(h_.display.winCells.begin(), h_.display.winCells.end(),
                                g.WinCells.begin(), g.WinCells.begin() + g.WinCount) ||
                    h_.display.winCells.size() != static_cast<std::size_t>(g.WinCount)) {
                    return "the win display was not given WinCells";
                }
                for (int i = 0; i < g.WinCount; ++i) {
                    const Int16 code = g.WinCells[i];
                    const int col = CellCodeColumn(code);
                    // Decoding a row needs the Rows the game was played with, which stays
                    // unchanged after an ending. The bounds are tested before the board is read.
                    const int row = CellCodeRow(code, s.Rows);
                    if (col >= s.Columns || row < 0 || row >= s.Rows ||
                        g.Board[col][row] != winner) {
                        return "winning cell " + std::to_string(code) + " is not the winner's";
                    }
                }
                break;
            }
            case FlowState::BoardFull:
                if (g.WinCount != 0) return "a full board with winning cells";
                break;
            default:
                break;
        }
        return {};
    }

    std::mt19937_64 rng_;
    FlowHarness h_;
    int newGames_ = 0;
    FlowState before_ = FlowState::WaitingForStarter;
    std::vector<FlowState> allowed_;
    // More than message text: CheckState compares it with "tick", so that word must stay the same
    // in both places.
    std::string event_;
};

TEST(FlowFuzz, RandomGamesKeepTheBoardSoundAndEndProperly) {
    const std::uint64_t seed = FuzzSeed();
    // Shared by all games, so a failure in game 120 is reached again only by replaying the run
    // from game 0.
    Fuzzer fuzzer(seed);
    int endings[3] = {0, 0, 0};
    long totalEvents = 0;
    for (int game = 0; game < kGames; ++game) {
        FlowState ending = FlowState::Inconsistent;
        int events = 0;
        const std::string error = fuzzer.PlayGame(ending, events);
        totalEvents += events;
        if (!error.empty()) {
            FAIL() << "seed " << seed << ", game " << game << ", " << error
                   << " (replay with KELMORA_FUZZ_SEED=" << seed << ")";
        }
        // PlayGame sets the ending whenever it reports no error, so the last slot counts full
        // boards only.
        ++endings[ending == FlowState::HumanWon ? 0 : ending == FlowState::ComputerWon ? 1 : 2];
    }
    // Every ending turns up in a run of this size.
    EXPECT_GT(endings[0], 0) << "seed " << seed;
    EXPECT_GT(endings[1], 0) << "seed " << seed;
    EXPECT_GT(endings[2], 0) << "seed " << seed;
    // The cast cannot overflow an int of 32 bits: 300 games of at most 60000 events make 18
    // million.
    RecordProperty("events", static_cast<int>(totalEvents));
    std::cout << "seed " << seed << ": " << endings[0] << " human wins, " << endings[1]
              << " computer wins, " << endings[2] << " full boards in " << totalEvents
              << " events\n";
}

}  // namespace
}  // namespace kelmora::testing
