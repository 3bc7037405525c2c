// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// Qt can take a box that has closed as the active window, and every key would then go to the
// hidden box:
// - a window manager that gave the main window the keyboard while the box was still shown has no
//   news for Qt once the box closes, and Qt had turned that activation over to the modal box;
// - on X11, an activation asked for a box while it was shown (by the box itself as it shows, or for
//   it when a window it blocks was activated) waits until the box's window is mapped, and is sent
//   by then even though the box has been closed in between. Qt hears its own request and makes the
//   hidden box the active window, while the window manager ignores a request for a window no
//   longer shown and leaves the keyboard where it was.

// Hands the keyboard to the main window, or to the modal box shown over it, if Qt's active window
// is a hidden one.
void TakeKeyboardFromHiddenWindow(QWidget& main);

// The other way round: hiding the active window leaves Qt's widgets without an active window, and
// when the window system then gives the keyboard back to that same window (a box hidden and shown
// again at once, or a window that kept the keyboard while a box came and went) Qt has nothing new
// to report, so its widgets stay without one: no key, access key or shortcut would work, and a
// screen reader finds no active window. Tells the widgets which window has the keyboard, unless a
// modal box other than that window is open, or a menu (whose window has the keyboard while it is
// open, and is never the active window).
void CatchUpWithKeyboardWindow();

// Does so (and catches up with the keyboard window) whenever Qt's active window changes or the
// widgets lose theirs; and catches up as a menu closes, since the widgets take no activation while
// one is open.
void KeepHiddenWindowsInactive(QWidget& main);

}  // namespace kelmora
