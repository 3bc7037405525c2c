// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace kelmora {

// Told the frame that the window manager really draws around a window, once it is known.
using FrameDrawnHandler = std::function<void(const QMargins& frame)>;

// Centres a window on its screen by its outer size, frame included:
//
//   left = (screen width - outer width) / 2,   top = (screen height - outer height) / 2
//
// The frame is the one the window manager gives the window; before the window is first shown
// the window manager is asked for it, so that the window appears in its place at once, and the
// window is placed when the answer comes, in the event loop. `placed` is called once the window
// has its place: before this returns where nothing had to be asked. A window that has a parent
// must have its window system's window made already (QWidget::create).
//
// Some window managers answer that question with a guess (mutter allows for a title bar that it
// does not draw around a border-only window). So when a window centred before it was shown first
// comes on the screen, the frame that the window manager has put around it is looked at: frameDrawn
// (if any) is told it, and where that frame, or the window's size, differs from what the centring
// counted, the window is centred again by them.
void CentreOnScreen(QWidget& window, std::function<void()> placed = {},
                    FrameDrawnHandler frameDrawn = {});

// The window's place for a frame: centred on its screen by its outer size.
void CentreOnScreenWithFrame(QWidget& window, const QMargins& frame);

}  // namespace kelmora
