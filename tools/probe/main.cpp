// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelmora-probe: runs the computer's turn on positions read from standard input, one per line,
// and prints its outcome for each (see position_line.h for both formats). A bad line is reported
// on standard error as "line N: ..." and skipped; the exit status is 1 if any line was bad. When
// the answers cannot be written (a full disk, a closed output), that is reported on standard
// error, the input is left unread and the exit status is 2.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "game/computer_turn.h"
#include "game/position_line.h"

namespace {

constexpr int kBadLines = 1;
constexpr int kWriteFailed = 2;

int ReportWriteFailure(int error) {
    std::cerr << "kelmora-probe: cannot write the answers";
    if (error != 0) std::cerr << ": " << std::strerror(error);
    std::cerr << '\n';
    return kWriteFailed;
}

}  // namespace

int main() {
    using namespace kelmora;
    std::ios::sync_with_stdio(false);

    static TurnWork work;
    std::string line;
    bool overlong = false;
    bool anyBad = false;
    errno = 0;
    for (long number = 1; probe::ReadLine(std::cin, line, overlong); ++number) {
        if (!overlong && probe::IsSkippedLine(line)) continue;
        probe::ParseResult parsed;
        if (overlong) {
            parsed.error =
                "line longer than " + std::to_string(probe::kMaxLineLength) + " characters";
        } else {
            parsed = probe::ParsePositionLine(line);
        }
        if (!parsed.ok) {
            std::cerr << "line " << number << ": " << parsed.error << '\n';
            anyBad = true;
            continue;
        }
        probe::Position& p = parsed.position;
        const TurnOutcome outcome = ComputerTurn(p.settings, p.state, work);
        // The answers are buffered: a write that failed shows here some lines later, or at the
        // final flush.
        if (!(std::cout << probe::FormatOutcome(outcome, p.state) << '\n')) {
            return ReportWriteFailure(errno);
        }
    }
    if (!std::cout.flush()) return ReportWriteFailure(errno);
    return anyBad ? kBadLines : 0;
}
