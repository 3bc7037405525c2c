// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <string>

namespace kelmora {

// The kelmora program as it is built, run on the offscreen platform with the stand-in player
// loaded into it (player_agent.cpp), which clicks the start box's OK, opens the help with F1 and
// reports on standard output. SIGTERM, SIGINT and SIGHUP reach it as by default and unblocked,
// whatever the test was started with (a shell's background job ignores SIGINT). Killed when the
// object goes, should it still run.
class PlayedProgram {
  public:
    // Starts it in the environment, to which the player's variables are added.
    explicit PlayedProgram(QProcessEnvironment environment);
    ~PlayedProgram();
    PlayedProgram(const PlayedProgram&) = delete;
    PlayedProgram& operator=(const PlayedProgram&) = delete;

    bool Started() const { return started_; }
    // Waits until the program has written the line to its standard output.
    bool AwaitLine(const QByteArray& line);
    // Sends the signal to the program and waits until it has ended.
    bool EndBySignal(int signalNumber);

    QProcess::ExitStatus ExitStatus() const { return process_.exitStatus(); }
    int ExitCode() const { return process_.exitCode(); }
    // What the program wrote so far, for failure messages.
    std::string Written();

  private:
    QProcess process_;
    bool started_ = false;
    QByteArray output_;
    QByteArray errors_;
};

}  // namespace kelmora
