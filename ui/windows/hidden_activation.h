// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// Hands the keyboard back to the main window, or to the modal box shown over it, whenever Qt takes
// a hidden window as the active one.
//
// On X11 that happens to a box closed quickly: an activation asked for it while it was shown
// (by the box itself as it shows, or for it when a window it blocks was activated) waits until
// the box's window is mapped, and is sent by then even though the box has been closed in between.
// Qt hears its own request and makes the hidden box the active window, while the window manager
// ignores a request for a window no longer shown and leaves the keyboard where it was. Every key
// would then go to the hidden box.
void KeepHiddenWindowsInactive(QWidget& main);

}  // namespace kelmora
