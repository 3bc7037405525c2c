// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

namespace kelmora {

// Brings SIGTERM, SIGINT and SIGHUP (logout, shutdown, kill, Ctrl+C in a terminal) into the
// event loop as the Qt signal received(), so that the program can end as it ends by Exit.
//
// The signal handler only writes the signal's number into one end of a socket pair; a socket
// notifier on the other end reads it in the event loop. A signal that the program was started
// with ignored (as nohup does with SIGHUP) stays ignored. While the object lives the three
// signals are its own; when it is destroyed their former handling comes back. There is at most
// one at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

  signals:
    // One of the three signals arrived; signalNumber is SIGTERM, SIGINT or SIGHUP.
    void received(int signalNumber);

  private:
    void ReadPending();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kelmora
