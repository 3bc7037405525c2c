// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/computer_turn.h"

namespace kelmora {
namespace {

// The four directions of the scans, as (RowStep, ColStep), in the order every caller uses.
constexpr Int16 kDirections[4][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
// The three directions that a human reply on top of a computer piece can complete: the vertical
// through it holds the computer's piece below.
constexpr Int16 kReplyDirections[3][2] = {{0, 1}, {-1, 1}, {-1, -1}};

class Turn {
  public:
    Turn(const Settings& s, GameState& g, TurnWork& w) : s_(s), g_(g), w_(w), t_(w.tallies) {}

    TurnOutcome Run() {
        if (HumanHasWon()) return {TurnResult::HumanWon, -1};
        if (Phase1WinNow()) return {TurnResult::ComputerMove, g_.CurCol};
        if (g_.CurCol == -1) Phase2BlockHumanWin();
        if (g_.CurCol == -1) Phase3StopDoubleThreat();
        if (g_.CurCol == -1 && s_.Level == kExpert) Phase4PreemptSingleThreat();
        if (g_.CurCol == -1) Phase5LongestOwnWindow();
        return Phase6Fallbacks();
    }

  private:
    bool HasRoom(int c) const { return g_.ColHeight[c] <= s_.Rows - 1; }

    void ScanComputer(int c, Int16 tallySel) {
        for (const auto& d : kDirections) {
            ScanWindows(s_, g_, t_, s_.ComputerWinNumber, tallySel, kComputer, kHuman,
                        static_cast<Int16>(c), d[0], d[1]);
        }
    }

    void ScanHuman(int c, Int16 tallySel) {
        for (const auto& d : kDirections) {
            ScanWindows(s_, g_, t_, s_.HumanWinNumber, tallySel, kHuman, kComputer,
                        static_cast<Int16>(c), d[0], d[1]);
        }
    }

    void ClearHumanTally() {
        for (int k = 1; k <= kMaxWinNumber; ++k) t_.HumanTally[k] = 0;
    }

    // The greatest count with a window in HumanTally, 0 if none.
    Int16 BestHumanCount() const {
        for (Int16 k = kMaxWinNumber; k >= 1; --k) {
            if (t_.HumanTally[k] > 0) return k;
        }
        return 0;
    }

    // Step 0. Lowering every height by one makes each column's top piece its reference cell
    // (an empty column goes to -1 and is skipped). The heights are raised again either way, so
    // Board and ColHeight agree whatever the outcome.
    bool HumanHasWon() {
        for (int c = 0; c < kMaxColumns; ++c) --g_.ColHeight[c];
        g_.RecordWins = kTrue;
        for (int c = 0; c < s_.Columns; ++c) {
            if (g_.ColHeight[c] >= 0) ScanHuman(c, 0);
        }
        for (int c = 0; c < kMaxColumns; ++c) ++g_.ColHeight[c];
        return g_.WinCount > 0;
    }

    // Phase 1: win at once in the first column where a computer piece completes a line; fill the
    // computer's tallies of every column and mark the columns where a human reply on top would
    // complete a line (or, from Intermediate on, leave two complete windows within reach).
    bool Phase1WinNow() {
        g_.CurCol = -1;
        for (int c = 0; c < s_.Columns; ++c) {
            const Int16 h = g_.ColHeight[c];
            w_.SingleThreat[c] = kFalse;
            w_.Forbidden[c] = kFalse;
            for (int k = 1; k <= kMaxWinNumber; ++k) {
                t_.CompAfter[k][c] = 0;
                t_.CompBefore[k][c] = 0;
                t_.HumanTally[k] = 0;
            }
            ScanComputer(c, 0);
            if (!HasRoom(c)) continue;

            g_.Board[c][h] = kComputer;
            g_.RecordWins = kTrue;
            ScanComputer(c, 1);
            g_.RecordWins = kFalse;
            if (g_.WinCount > 0) {
                // The winning probe stays: the drop enters the same piece into the same cell.
                g_.CurCol = static_cast<Int16>(c);
                return true;
            }
            if (h < s_.Rows - 1) TestHumanReply(c, h);
            g_.Board[c][h] = kEmpty;
        }
        return false;
    }

    // The human's reply at (c, h + 1), on top of the computer's probe at (c, h).
    void TestHumanReply(int c, Int16 h) {
        g_.ColHeight[c] = static_cast<Int16>(h + 1);
        g_.Board[c][h + 1] = kHuman;
        for (const auto& d : kReplyDirections) {
            ScanWindows(s_, g_, t_, s_.HumanWinNumber, 0, kHuman, kComputer, static_cast<Int16>(c),
                        d[0], d[1]);
        }
        w_.HumanBest[c] = BestHumanCount();
        if (w_.HumanBest[c] >= s_.HumanWinNumber) w_.Forbidden[c] = kTrue;

        if (s_.Level >= kIntermediate && s_.HumanWinNumber == w_.HumanBest[c] + 1) {
            // A second human piece anywhere, the reply still standing. HumanTally sums over all
            // second pieces, so two complete windows may come from one column or from two.
            ClearHumanTally();
            g_.ColHeight[c] = static_cast<Int16>(h + 2);
            for (int v = 0; v < s_.Columns; ++v) {
                if (!HasRoom(v)) continue;
                const Int16 hv = g_.ColHeight[v];
                g_.Board[v][hv] = kHuman;
                ScanHuman(v, 0);
                g_.Board[v][hv] = kEmpty;
                for (int j = kMaxWinNumber; j >= 1; --j) {
                    if (t_.HumanTally[j] > 1 && j >= s_.HumanWinNumber) w_.Forbidden[c] = kTrue;
                }
            }
            g_.ColHeight[c] = static_cast<Int16>(h + 1);
        }
        g_.Board[c][h + 1] = kEmpty;
        g_.ColHeight[c] = h;
    }

    // Phase 2: block the first column where a human piece would complete a line, Forbidden or
    // not. Sets HumanBest of every column for phase 3.
    void Phase2BlockHumanWin() {
        for (int c = 0; c < s_.Columns; ++c) {
            ClearHumanTally();
            w_.HumanBest[c] = 0;
            if (!HasRoom(c)) continue;
            const Int16 h = g_.ColHeight[c];
            g_.Board[c][h] = kHuman;
            ScanHuman(c, 0);
            w_.HumanBest[c] = BestHumanCount();
            g_.Board[c][h] = kEmpty;
            if (w_.HumanBest[c] >= s_.HumanWinNumber) {
                g_.CurCol = static_cast<Int16>(c);
                return;
            }
        }
    }

    // Phase 3: where a human piece would leave a window one short of a line, count the columns
    // in which a second human piece would then complete a line. Two or more is a double threat
    // the computer takes away by playing there itself; exactly one marks a single threat.
    void Phase3StopDoubleThreat() {
        for (int c = 0; c < s_.Columns; ++c) {
            if (s_.HumanWinNumber != w_.HumanBest[c] + 1) continue;
            const Int16 h = g_.ColHeight[c];
            g_.Board[c][h] = kHuman;
            g_.ColHeight[c] = static_cast<Int16>(h + 1);
            for (int v = 0; v < s_.Columns; ++v) {
                for (int k = 1; k <= kMaxWinNumber; ++k) t_.FollowUp[k][v] = 0;
                if (!HasRoom(v)) continue;
                const Int16 hv = g_.ColHeight[v];
                g_.Board[v][hv] = kHuman;
                ScanHuman(v, 1);
                g_.Board[v][hv] = kEmpty;
            }
            g_.ColHeight[c] = h;
            g_.Board[c][h] = kEmpty;

            int completing = 0;
            for (int v = 0; v < s_.Columns; ++v) {
                for (int k = kMaxWinNumber; k >= s_.HumanWinNumber; --k) {
                    if (t_.FollowUp[k][v] > 0) {
                        ++completing;
                        break;
                    }
                }
            }
            if (completing == 1) w_.SingleThreat[c] = kTrue;
            if (completing >= 2 && w_.Forbidden[c] == kFalse) {
                g_.CurCol = static_cast<Int16>(c);
                return;
            }
        }
    }

    // Phase 4 (Expert): take away a single threat; of several, the highest column.
    void Phase4PreemptSingleThreat() {
        for (int c = 0; c < s_.Columns; ++c) {
            if (w_.SingleThreat[c] == kTrue && w_.Forbidden[c] == kFalse) {
                g_.CurCol = static_cast<Int16>(c);
            }
        }
    }

    // Phase 5: the column whose piece raises the number of the computer's windows at the greatest
    // count; among equals the one with most such windows, then the first.
    void Phase5LongestOwnWindow() {
        Int16 best = 0;
        Int16 most = 0;
        for (int c = 0; c < s_.Columns; ++c) {
            if (w_.Forbidden[c] != kFalse) continue;
            for (int k = s_.ComputerWinNumber; k >= 1; --k) {
                const Int16 after = t_.CompAfter[k][c];
                if (after <= t_.CompBefore[k][c]) continue;
                if (k == best && after > most) {
                    g_.CurCol = static_cast<Int16>(c);
                    most = after;
                }
                if (k > best) {
                    best = static_cast<Int16>(k);
                    g_.CurCol = static_cast<Int16>(c);
                    most = after;
                }
            }
        }
    }

    // Phase 6: column 0 when nothing was chosen; if that is full, the first column with room that
    // is not Forbidden, else the first with room.
    TurnOutcome Phase6Fallbacks() {
        if (g_.CurCol == -1) g_.CurCol = 0;
        if (!HasRoom(g_.CurCol)) {
            g_.CurCol = -1;
            for (int c = 0; c < s_.Columns && g_.CurCol == -1; ++c) {
                if (HasRoom(c) && w_.Forbidden[c] == kFalse) g_.CurCol = static_cast<Int16>(c);
            }
            for (int c = 0; c < s_.Columns && g_.CurCol == -1; ++c) {
                if (HasRoom(c)) g_.CurCol = static_cast<Int16>(c);
            }
            if (g_.CurCol == -1) return {TurnResult::NoMove, -1};
        }
        return {TurnResult::ComputerMove, g_.CurCol};
    }

    const Settings& s_;
    GameState& g_;
    TurnWork& w_;
    Tallies& t_;
};

}  // namespace

TurnOutcome ComputerTurn(const Settings& s, GameState& g, TurnWork& w) {
    return Turn(s, g, w).Run();
}

}  // namespace kelmora
