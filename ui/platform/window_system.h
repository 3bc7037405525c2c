// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kelmora {

// Which window system the program shows its windows on, whether it is there, and how the program
// ends when it goes away. All of it is done before and around the making of the QApplication.

// Chooses the platform for Qt unless the user has (QT_QPA_PLATFORM): X11 wherever an X server
// is named (DISPLAY), also in a Wayland session, where it is XWayland; native Wayland only where
// there is no X server. The reasons are in docs/window-system.md.
void ChooseWindowSystem();

// What is missing to show the windows on the chosen platform, as words for the user (no display
// named, none reachable, the platform's Qt plugin not installed); empty when nothing is known to
// be missing.
QString MissingWindowSystem();

// Turns the window system's failures into one line on standard error and an exit status of the
// program's own, in place of Qt's messages and abort:
//   1  no window system could be reached at start-up (Qt could not make its platform);
//   2  the connection to the X server or the Wayland compositor was lost;
//   3  the Wayland compositor ended the connection for a protocol error.
// Qt's messages while the QApplication is made are held back and passed on only when it has been
// made. There is at most one at a time.
class WindowSystemFailures {
  public:
    static constexpr int kNoWindowSystem = 1;
    static constexpr int kConnectionLost = 2;
    static constexpr int kProtocolError = 3;

    WindowSystemFailures();
    ~WindowSystemFailures();
    WindowSystemFailures(const WindowSystemFailures&) = delete;
    WindowSystemFailures& operator=(const WindowSystemFailures&) = delete;

    // The QApplication has been made: passes on the messages held back.
    void StartedUp();
};

}  // namespace kelmora
