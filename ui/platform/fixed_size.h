// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// Keeps a window of a fixed size out of the maximized and full-screen states. Qt's window flags
// and size limits already ask the window manager not to offer them, but not every one listens
// (weston's, for X11 windows, maximizes on request); such a request is undone at once. Natively
// on Wayland, where the compositor decides, the window follows the larger state at the
// compositor's size until it is undone.
void KeepOutOfMaximized(QWidget& window);

}  // namespace kelmora
