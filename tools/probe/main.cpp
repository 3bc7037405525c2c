// kelmora-probe: runs the computer's turn on positions read from standard input, one per line,
// and prints its outcome for each (see position_line.h for both formats). A bad line is reported
// on standard error as "line N: ..." and skipped; the exit status is 1 if any line was bad.
#include <iostream>
#include <string>

#include "computer_turn.h"
#include "position_line.h"

int main() {
    using namespace kelmora;
    std::ios::sync_with_stdio(false);

    static TurnWork work;
    std::string line;
    bool overlong = false;
    bool anyBad = false;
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
        std::cout << probe::FormatOutcome(outcome, p.state) << '\n';
    }
    std::cout.flush();
    return anyBad ? 1 : 0;
}
