// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kelmora {

// What the program's arguments ask for. It is decided before Qt starts, so that --help and
// --version need no display.
struct CommandLineAnswer {
    bool startGame = true;   // no arguments: the game starts as ever
    int exitStatus = 0;      // otherwise the program ends at once with this status...
    std::string output;      // ...after writing this to standard output
    std::string error;       // and this to standard error
};

// argv[0] is the program's name; "--help" and "--version" may stand alone after it, and anything
// else is refused with status 2.
CommandLineAnswer ReadCommandLine(int argc, const char* const* argv);

}  // namespace kelmora
