// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the computer's decision: whole turns on fixed positions, and one window scan.
#include <benchmark/benchmark.h>

#include "game/computer_turn.h"
#include "game/position_line.h"
#include "game/window_scan.h"
#include "positions.h"

namespace kelmora {
namespace {

probe::Position Parse(benchmark::State& state, const char* line) {
    const probe::ParseResult r = probe::ParsePositionLine(line);
    if (!r.ok) state.SkipWithError(r.error.c_str());
    return r.position;
}

void ComputerTurnOn(benchmark::State& state, const char* line) {
    probe::Position p = Parse(state, line);
    TurnWork work;
    const GameState start = p.state;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputerTurn(p.settings, p.state, work));
        benchmark::ClobberMemory();
    }
    // The position holds no win, so every turn started from the same board.
    if (p.state.WinCount != 0 || p.state.Board != start.Board ||
        p.state.ColHeight != start.ColHeight) {
        state.SkipWithError("the turn did not leave the position as it found it");
    }
}
BENCHMARK_CAPTURE(ComputerTurnOn, FirstMoveDefaultBoard, bench::kFirstMove);
BENCHMARK_CAPTURE(ComputerTurnOn, Expert10x10MidGame20, bench::kExpertMidGame20);
BENCHMARK_CAPTURE(ComputerTurnOn, Expert10x10MidGame30, bench::kExpertMidGame30);
BENCHMARK_CAPTURE(ComputerTurnOn, Expert10x10MidGame40, bench::kExpertMidGame40);

// One horizontal scan for the computer through the landing cell of column 4.
void ScanWindowsOnce(benchmark::State& state) {
    probe::Position p = Parse(state, bench::kExpertMidGame30);
    Tallies tallies;
    for (auto _ : state) {
        ScanWindows(p.settings, p.state, tallies, 4, 0, kComputer, kHuman, 4, 0, 1);
        benchmark::DoNotOptimize(tallies);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScanWindowsOnce);

}  // namespace
}  // namespace kelmora
