// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "played_program.h"

#include <signal.h>
#include <sys/types.h>
#include <QDeadlineTimer>
#include <csignal>

namespace kelmora {

namespace {

// Runs the program as a child process with the player plugin's variables set, and gathers what it
// writes. The constructor starts it, AwaitLine reads until a given line has come, EndBySignal ends
// it, and Written returns all the text so far for a failure message. AwaitLine and Written add to
// the same output buffer, so what one has read the other still sees.
constexpr int kWaitMs = 120000;

// Run in the started program before it begins.
void DefaultSignalHandling() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
    // A blocked signal mask is kept across exec just as ignored signals are, so resetting the
    // handlers alone would not be enough.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

PlayedProgram::PlayedProgram(QProcessEnvironment environment) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KELMORA_AGENT_PLUGIN_DIR));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kelmoraplayer"));
    process_.setProgram(QStringLiteral(KELMORA_PROGRAM));
    process_.setProcessEnvironment(environment);
    process_.setChildProcessModifier(DefaultSignalHandling);
    process_.start();
    started_ = process_.waitForStarted(kWaitMs);
}

PlayedProgram::~PlayedProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(kWaitMs);
}

bool PlayedProgram::AwaitLine(const QByteArray& line) {
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        // Reading comes before the state check, so a line written just before the program ended is
        // still found when this is called after EndBySignal.
        output_ += process_.readAllStandardOutput();
        if (output_.contains(line + '\n')) return true;
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
}

bool PlayedProgram::EndBySignal(int signalNumber) {
    if (::kill(static_cast<pid_t>(process_.processId()), signalNumber) != 0) return false;
    return process_.waitForFinished(kWaitMs);
}

std::string PlayedProgram::Written() {
    output_ += process_.readAllStandardOutput();
    errors_ += process_.readAllStandardError();
    return "standard output:\n" + output_.toStdString() + "standard error:\n" +
           errors_.toStdString();
}

}  // namespace kelmora
