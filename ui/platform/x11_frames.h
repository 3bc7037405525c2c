// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

namespace kelmora {

// What the program asks of an X11 window manager beyond what Qt's window flags can say, and what
// it learns from it. Everywhere else (another platform, or X11 with no window manager running)
// these do nothing and answer "no".

// Whether the windows get frames from a window manager: an X11 window manager that announces
// itself to other programs (_NET_SUPPORTING_WM_CHECK) is running.
bool WindowManagerDrawsFrames();

// Before the window is shown: a border and nothing else (no title bar, no buttons, and no moving,
// resizing or closing by the user).
void RequestBorderOnlyFrame(QWidget& window);

// Right after the window has been shown: no entry in the task bar or the pager. (A window's
// state is forgotten whenever it is hidden, so this is asked again at every showing.)
void KeepOutOfTaskBar(QWidget& window);

// The answer to AskFrameExtents: the frame's width on each side, or nothing.
using FrameAnswer = std::function<void(std::optional<QMargins>)>;

// The frame the window manager puts around the window, also before the window is first shown:
// what it has reported, or else what it answers when asked. The answer comes as an event of the
// window system, and `answered` is called with it from the event loop; with nothing when there is
// no window manager, or it has not answered within waitMs. Where the frame is known already (or
// there is nothing to ask) `answered` is called before this returns. It is never called once the
// window is gone.
void AskFrameExtents(QWidget& window, int waitMs, FrameAnswer answered);

// The frame the window manager has reported for the window (_NET_FRAME_EXTENTS), without asking
// or waiting: once a window manager manages the window, before it maps it, this is what it really
// draws around it. Before that some window managers answer a request with a guess (mutter allows
// for a title bar that it then does not draw). Nothing when nothing is reported.
std::optional<QMargins> DrawnFrame(QWidget& window);

}  // namespace kelmora
