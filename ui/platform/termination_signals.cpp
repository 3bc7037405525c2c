// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace kelmora {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The socket end the handler writes to; -1 while no object lives.
volatile std::sig_atomic_t writeEnd = -1;

// The handling each signal had before, and whether it was replaced.
std::array<struct sigaction, kSignals.size()> formerActions{};
std::array<bool, kSignals.size()> replaced{};

// Runs at any point of the program, in any thread: it may only write.
void OnTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Should the socket be full, signals are waiting to be read already and one more changes
    // nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(writeEnd < 0);
    int ends[2];
    // Both ends never block: the handler must not wait, and the reader stops at the last byte.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("kelmora: cannot watch for termination signals");
        return;
    }
    writeEnd = ends[0];
    readEnd_ = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kSignals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        replaced[i] = ::sigaction(kSignals[i], &action, &formerActions[i]) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (replaced[i]) ::sigaction(kSignals[i], &formerActions[i], nullptr);
        replaced[i] = false;
    }
    if (readEnd_ < 0) return;
    delete notifier_;
    const int ends[] = {writeEnd, readEnd_};
    writeEnd = -1;
    for (const int end : ends) ::close(end);
}

void TerminationSignals::ReadPending() {
    unsigned char numbers[16];
    ssize_t count;
    while ((count = ::read(readEnd_, numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) emit received(numbers[i]);
    }
}

}  // namespace kelmora
