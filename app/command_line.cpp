// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <string_view>
#include <utility>

namespace kelmora {
namespace {

// Maps the argument list to one of three answers, start the game, print a text or refuse, and
// writes nothing itself: the caller prints the texts and exits.
constexpr std::string_view kUsage =
    "Usage: kelmora [--help | --version]\n"
    "Kelmora: drop pieces into an upright grid and line them up before the computer does.\n"
    "Without arguments it opens the game's window, which needs a desktop session.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

CommandLineAnswer Refused(std::string_view argument) {
    CommandLineAnswer answer;
    answer.startGame = false;
    answer.exitStatus = 2;
    answer.error = "kelmora: unexpected argument '" + std::string(argument) +
                   "' (kelmora --help lists the arguments)\n";
    return answer;
}

// Leaves exitStatus at its default 0, so help and version count as success.
CommandLineAnswer Printed(std::string text) {
    CommandLineAnswer answer;
    answer.startGame = false;
    answer.output = std::move(text);
    return answer;
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv) {
    // Also covers an argc of 0, so argv[1] is read only when it exists.
    if (argc <= 1) return {};
    const std::string_view argument = argv[1];
    if (argument != "--help" && argument != "--version") return Refused(argument);
    // The second argument is the one named: "--help --version" is refused for '--version'.
    if (argc > 2) return Refused(argv[2]);
    if (argument == "--help") return Printed(std::string(kUsage));
    // KELMORA_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return Printed("kelmora " KELMORA_VERSION "\n");
}

}  // namespace kelmora
